// What the server connection needs of the world node: it takes each accepted state's world view.
#pragma once

#include "motor/variant.hpp"

namespace oyun {

// The online world node (root child "DenemeDunyasi") implements this; {} means "no world" (after a reset).
class DunyaGorunumuAlicisi
{
public:
    virtual ~DunyaGorunumuAlicisi() = default;
    virtual void uygula(const motor::Dictionary& dunya_gorunumu) = 0;
};

} // namespace oyun
