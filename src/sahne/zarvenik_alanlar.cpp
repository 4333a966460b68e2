// Battle scene construction, field defaults, fields by name and the lookup of the main scene's nodes.
#include "sahne/duzen_modulu.hpp"
#include "motor/console.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "sahne/zarvenik.hpp"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace oyun {

motor::Dictionary varsayilan_oyuncu_teknolojileri()
{
    return motor::Dictionary{{"can", 0},
                             {"hasar", 0},
                             {"zirh", 0},
                             {"devriye_odul", 0},
                             {"baslangic_enerjisi", 0},
                             {"tur_basi_enerji", 0}};
}

motor::Dictionary varsayilan_klan_teknolojileri()
{
    return motor::Dictionary{{"uye_kapasitesi", 0},        {"casusluk", 0},
                             {"tekno_maliyet_azaltma", 0}, {"tekno_sure_azaltma", 0},
                             {"klan_savunma_gucu", 0},     {"klan_savunma_saldirisi", 0},
                             {"klan_hucum_saldirisi", 0},  {"klan_hucum_savunmasi", 0},
                             {"max_enerji_kullanimi", 0},  {"klan_baslangic_enerjisi", 0}};
}

motor::Dictionary varsayilan_yerel_mesaj_gecmisi()
{
    return motor::Dictionary{
        {"genel", motor::Array{"Sistem: Genel sohbet kanalına hoş geldin."}},
        {"irk", motor::Array{"Sistem: Bu kanal yalnızca aynı ırktaki oyuncular içindir."}},
        {"klan", motor::Array{"Sistem: Klan üyelerinin mesajları burada görünecek."}},
        {"kisisel", motor::Array{"Sistem: Bir oyuncu seçtiğinde kişisel konuşmalar burada görünecek."}},
    };
}

std::string varsayilan_profil_yolu()
{
    return motor::user_path("oyuncu_profili.json");
}

// Construction only sets the defaults above: no tree, audio or random source is touched, so the world's
// replay panel can make a bare object.
Zarvenik::Zarvenik() : motor::Control("zarvenik")
{
    set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
}

Zarvenik::~Zarvenik() = default;

// ---- Fields by name ----

namespace {

#define ZARVENIK_ERISIM_SAVAS AlanErisimi::Savas
#define ZARVENIK_ERISIM_OKUNUR AlanErisimi::Okunur
#define ZARVENIK_SATIR_P(TUR, AD, VARSAYILAN, ANAHTAR)                                                       \
    IsimliAlan{#AD, AlanErisimi::Profil, ANAHTAR, IsimliAlan::Uye{&Zarvenik::AD}},
#define ZARVENIK_SATIR_A(TUR, AD, VARSAYILAN, ERISIM)                                                        \
    IsimliAlan{#AD, ZARVENIK_ERISIM_##ERISIM, {}, IsimliAlan::Uye{&Zarvenik::AD}},
#define ZARVENIK_SAY(TUR, AD, VARSAYILAN, SON) +1

constexpr IsimliAlan ALANLAR[] = {ZARVENIK_PROFIL_ALANLARI(ZARVENIK_SATIR_P)
                                      ZARVENIK_DIGER_ALANLAR(ZARVENIK_SATIR_A)};
constexpr std::size_t PROFIL_ALAN_SAYISI = 0 ZARVENIK_PROFIL_ALANLARI(ZARVENIK_SAY);

#undef ZARVENIK_SAY
#undef ZARVENIK_SATIR_A
#undef ZARVENIK_SATIR_P
#undef ZARVENIK_ERISIM_OKUNUR
#undef ZARVENIK_ERISIM_SAVAS


bool donustur(const motor::Variant& v, bool& hedef)
{
    if (!v.is_bool())
        return false;
    hedef = v.as_bool();
    return true;
}

bool donustur(const motor::Variant& v, std::int64_t& hedef)
{
    if (v.is_int()) {
        hedef = v.as_int();
        return true;
    }
    if (!v.is_float())
        return false;
    const double f = v.as_float();
    if (!(f >= -0x1p63 && f < 0x1p63))
        return false;                     // NaN and values beyond int64 are refused
    hedef = static_cast<std::int64_t>(f); // the fraction is dropped, as a whole-number field keeps none
    return true;
}

bool donustur(const motor::Variant& v, int& hedef)
{
    std::int64_t genis = 0;
    if (!donustur(v, genis))
        return false;
    hedef = static_cast<int>(
        std::clamp<std::int64_t>(genis, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return true;
}

bool donustur(const motor::Variant& v, double& hedef)
{
    if (!v.is_number())
        return false;
    hedef = v.as_float();
    return true;
}

bool donustur(const motor::Variant& v, std::string& hedef)
{
    if (!v.is_string())
        return false;
    hedef = v.as_string();
    return true;
}

bool donustur(const motor::Variant& v, motor::Dictionary& hedef)
{
    if (!v.is_dictionary())
        return false;
    hedef = motor::json::whole_reals_to_ints(v).as_dictionary();
    return true;
}

bool donustur(const motor::Variant& v, motor::Array& hedef)
{
    if (!v.is_array())
        return false;
    hedef = motor::json::whole_reals_to_ints(v).as_array();
    return true;
}

bool alani_yaz(Zarvenik& sahne, const IsimliAlan& alan, const motor::Variant& deger)
{
    const bool tamam = std::visit([&](auto uye) { return donustur(deger, sahne.*uye); }, alan.uye);
    if (!tamam)
        motor::console_error("Alana uygun olmayan değer yazılmadı: " + std::string(alan.ad) + " = " +
                             deger.to_display_string());
    return tamam;
}

} // namespace

std::span<const IsimliAlan> Zarvenik::isimli_alanlar()
{
    return ALANLAR;
}

std::span<const IsimliAlan> Zarvenik::profil_alanlari()
{
    return std::span<const IsimliAlan>(ALANLAR).first(PROFIL_ALAN_SAYISI);
}

const IsimliAlan* Zarvenik::isimli_alan_bul(std::string_view ad)
{
    static const std::unordered_map<std::string_view, const IsimliAlan*> dizin = [] {
        std::unordered_map<std::string_view, const IsimliAlan*> d;
        for (const IsimliAlan& a : ALANLAR)
            d.emplace(a.ad, &a);
        return d;
    }();
    auto it = dizin.find(ad);
    return it == dizin.end() ? nullptr : it->second;
}

motor::Variant Zarvenik::alan_al(std::string_view ad) const
{
    const IsimliAlan* alan = isimli_alan_bul(ad);
    if (!alan)
        return {};
    return std::visit([this](auto uye) { return motor::Variant(this->*uye); }, alan->uye);
}

bool Zarvenik::alan_yaz(std::string_view ad, const motor::Variant& deger)
{
    const IsimliAlan* alan = isimli_alan_bul(ad);
    if (!alan || alan->erisim != AlanErisimi::Profil) {
        motor::console_error("Profil alanı değil, yazılmadı: " + std::string(ad));
        return false;
    }
    return alani_yaz(*this, *alan, deger);
}

bool Zarvenik::savas_alani_yaz(std::string_view ad, const motor::Variant& deger)
{
    const IsimliAlan* alan = isimli_alan_bul(ad);
    if (!alan || alan->erisim == AlanErisimi::Okunur) {
        motor::console_error("Dışarıdan yazılabilen bir alan değil: " + std::string(ad));
        return false;
    }
    return alani_yaz(*this, *alan, deger);
}

// ---- Entering the tree ----

void Zarvenik::_sahne_dugumlerini_bul()
{
    en_arka_plan = find_child_as<motor::Control>("EN ARKA PLAN");
    tur_butonu = find_child_as<motor::Button>("TUR_BUTONU");
    ust_slot_butonu = find_child_as<motor::Button>("UST_SLOT_BUTONU");
    alt_slot_butonu = find_child_as<motor::Button>("ALT_SLOT_BUTONU");
    savas_alani = find_child_as<motor::Control>("SAVAŞ ALANI");
}

void Zarvenik::_ready()
{
    _sahne_dugumlerini_bul();
    _baslangic();
}

} // namespace oyun
