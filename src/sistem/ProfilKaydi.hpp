// Profile store module: loading and saving the player profile file.
#pragma once

#include "duzen_modulu.hpp"
#include "motor/controls.hpp"
#include "motor/variant.hpp"

#include <string>
#include <string_view>

namespace oyun {

class ProfilKaydi : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "sistem/ProfilKaydi";

    explicit ProfilKaydi(Zarvenik& oyun) : DuzenModulu(oyun) {}

    void _yerel_oyuncu_profilini_yukle();
    bool _yerel_oyuncu_profilini_kaydet();
    motor::Array _pozitif_benzersiz_int_dizisi_al(const motor::Variant& kaynak);
    motor::Array _benzersiz_string_dizisi_al(const motor::Variant& kaynak);
};

} // namespace oyun
