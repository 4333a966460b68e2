// The base of the battle scene's nine layout modules: a plain object that keeps its scene as `oyun`.
#pragma once

namespace oyun {

class Zarvenik;

// A module keeps no game state of its own: it reads and writes the scene's fields through `oyun`, and reaches
// every public operation (its own too) through the scene's method of that name, so that a scene subclass
// that replaces an operation replaces it for every caller.
class DuzenModulu
{
public:
    explicit DuzenModulu(Zarvenik& sahne) : oyun(sahne) {}
    virtual ~DuzenModulu() = default;
    DuzenModulu(const DuzenModulu&) = delete;
    DuzenModulu& operator=(const DuzenModulu&) = delete;

    Zarvenik& oyun;
};

} // namespace oyun
