// Battle scene construction, field defaults, fields by name and the lookup of the main scene's nodes.
#include "sahne/duzen_modulu.hpp"
#include "motor/console.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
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

// The keys are the four channels that _deneme_mesajlarini_yukle fills. That method replaces the
// whole history, so these greeting lines last only until a world's messages are loaded.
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

// The GRUP word of a list row is pasted onto ZARVENIK_GRUP_, so a row has to say SAVAS or YEREL; a
// word without such a macro fails to compile.
#define ZARVENIK_GRUP_SAVAS AlanGrubu::Savas
#define ZARVENIK_GRUP_YEREL AlanGrubu::Yerel
// The text and the member pointer both come from AD, so the by-name access cannot drift from the
// member's real name. Profile rows also carry ANAHTAR; rows of the next macro leave that slot
// empty.
#define ZARVENIK_SATIR_P(TUR, AD, VARSAYILAN, ANAHTAR)                                                       \
    IsimliAlan{#AD, AlanGrubu::Profil, ANAHTAR, IsimliAlan::Uye{&Zarvenik::AD}},
#define ZARVENIK_SATIR_A(TUR, AD, VARSAYILAN, GRUP)                                                          \
    IsimliAlan{#AD, ZARVENIK_GRUP_##GRUP, {}, IsimliAlan::Uye{&Zarvenik::AD}},
// Adds one per row: a list of three rows expands to 0 +1 +1 +1, which is 3.
#define ZARVENIK_SAY(TUR, AD, VARSAYILAN, SON) +1

// Profile rows must stay in front. profil_alanlari cuts the table after PROFIL_ALAN_SAYISI
// entries, so a row placed before them would push a profile field out of that span.
constexpr IsimliAlan ALANLAR[] = {ZARVENIK_PROFIL_ALANLARI(ZARVENIK_SATIR_P)
                                      ZARVENIK_DIGER_ALANLAR(ZARVENIK_SATIR_A)};
constexpr std::size_t PROFIL_ALAN_SAYISI = 0 ZARVENIK_PROFIL_ALANLARI(ZARVENIK_SAY);

#undef ZARVENIK_SAY
#undef ZARVENIK_SATIR_A
#undef ZARVENIK_SATIR_P
#undef ZARVENIK_GRUP_YEREL
#undef ZARVENIK_GRUP_SAVAS

// The scene's fields without by-name access: nodes, players, the module cache, the soldier list and the
// other typed state. They belong to the local group; the list only lets a refusal say so.
constexpr std::string_view DUGUM_VE_TURLU_ALANLAR[] = {
    "askerler", "duzen_modul_onbellegi", "normal_slot_orijinal_pozisyonlari", "en_arka_plan", "tur_butonu",
    "ust_slot_butonu", "alt_slot_butonu", "savas_alani", "intro_katmani", "bolum_secim_katmani",
    "bolum_label", "ork_diyari_arka_plan", "irk_arkaplan_katmani", "ork_kale_arkaplan",
    "osmanli_portal_arkaplan", "savas_muzigi_oynaticisi", "bekleme_muzigi_oynaticisi",
    "bekleme_irk_sesi_zamanlayicisi", "efekt_oynaticilari", "efekt_akislari", "ork_kale_label",
    "osmanli_portal_label", "enerji_bar_arkaplan", "enerji_bar_doluluk", "enerji_label", "enerji_alt_label",
    "slot_secim_butonlari", "asker_secim_butonlari", "asker_secim_label", "asker_yerlestirme_menusu",
    "surukleme_hayaleti", "aktif_dokunuslar", "surukleme_baslangic_pozisyonu", "cok_oyunculu_test_servisi",
    "sonuc_label", "sonuc_devam_butonu", "kale_duello_rng", "birlik_ansiklopedi_detay"};

const char* grup_adi(AlanGrubu grup)
{
    switch (grup) {
    case AlanGrubu::Profil:
        return "profil";
    case AlanGrubu::Savas:
        return "savaş";
    case AlanGrubu::Yerel:
        return "yerel";
    }
    // Reached only by a value outside the three cases above.
    return "";
}


// The donustur overloads share one contract: on false the target keeps its old value. Here only a
// real bool is taken, so the number 1 is refused for a bool field.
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
    // A double holds both bounds exactly. The upper one is excluded because 2^63 is one more than
    // the largest int64, and casting such a value is undefined behaviour. The test is negated as a
    // whole so that NaN, which fails both comparisons, is refused too.
    if (!(f >= -0x1p63 && f < 0x1p63))
        return false;                     // NaN and values beyond int64 are refused
    hedef = static_cast<std::int64_t>(f); // the fraction is dropped, as a whole-number field keeps none
    return true;
}

// Goes through the int64 overload and then clamps, so with a 32-bit int 5000000000 is stored as
// 2147483647. A real of 1e20 is refused instead of clamped, since the first step already fails on
// it.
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
    // Values inside a dictionary have no field type to steer their conversion, so whole reals are
    // turned into ints here, before the dictionary is stored. The array overload does the same.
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

// The visit hands over a pointer to a member of the field's own type, and that type picks the
// donustur overload. A new type in IsimliAlan::Uye therefore needs an overload of its own.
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
    // Built on the first call and then kept. The pointers stay valid because ALANLAR lives as long
    // as the program. If two rows shared a name, emplace would keep the first.
    static const std::unordered_map<std::string_view, const IsimliAlan*> dizin = [] {
        std::unordered_map<std::string_view, const IsimliAlan*> d;
        for (const IsimliAlan& a : ALANLAR)
            d.emplace(a.ad, &a);
        return d;
    }();
    auto it = dizin.find(ad);
    return it == dizin.end() ? nullptr : it->second;
}

// Reading ignores the groups, so a local field in the table can be read although it cannot be
// written by name. A name the table does not hold gives an empty Variant.
motor::Variant Zarvenik::alan_al(std::string_view ad) const
{
    const IsimliAlan* alan = isimli_alan_bul(ad);
    if (!alan)
        return {};
    return std::visit([this](auto uye) { return motor::Variant(this->*uye); }, alan->uye);
}

// The table decides for the names it holds; the node list is searched only for the rest.
bool Zarvenik::_yerel_alan_mi(std::string_view ad) const
{
    if (const IsimliAlan* alan = isimli_alan_bul(ad))
        return alan->grup == AlanGrubu::Yerel;
    return std::find(std::begin(DUGUM_VE_TURLU_ALANLAR), std::end(DUGUM_VE_TURLU_ALANLAR), ad) !=
           std::end(DUGUM_VE_TURLU_ALANLAR);
}

bool Zarvenik::gruba_yaz(AlanGrubu grup, std::string_view ad, const motor::Variant& deger)
{
    const IsimliAlan* alan = isimli_alan_bul(ad);
    // Yerel is shut out even when it is passed as grup, so no local field is written through here.
    // A matching group is not enough for success: alani_yaz still returns false when the value
    // does not convert.
    if (alan && alan->grup == grup && grup != AlanGrubu::Yerel)
        return alani_yaz(*this, *alan, deger);
    // Local names are tested before unknown ones, because a node field such as "tur_butonu" is not
    // in the table and would otherwise be reported as unknown. The last branch is left for a known
    // field of another group, such as a profile field sent to savas_alani_yaz.
    if (_yerel_alan_mi(ad))
        motor::console_error("Yerel alan dışarıdan yazılmaz: " + std::string(ad));
    else if (!alan)
        motor::console_error("Bilinmeyen alan yazılmadı: " + std::string(ad));
    else
        motor::console_error("Alan " + std::string(grup_adi(alan->grup)) + " grubunda, " + grup_adi(grup) +
                             " verisiyle yazılmadı: " + std::string(ad));
    return false;
}

bool Zarvenik::alan_yaz(std::string_view ad, const motor::Variant& deger)
{
    return gruba_yaz(AlanGrubu::Profil, ad, deger);
}

bool Zarvenik::savas_alani_yaz(std::string_view ad, const motor::Variant& deger)
{
    return gruba_yaz(AlanGrubu::Savas, ad, deger);
}

// ---- Entering the tree ----

void Zarvenik::_sahne_dugumlerini_bul()
{
    // These strings must match the node names in the scene exactly, including spaces and Turkish
    // letters.
    en_arka_plan = find_child_as<motor::Control>("EN ARKA PLAN");
    tur_butonu = find_child_as<motor::Button>("TUR_BUTONU");
    ust_slot_butonu = find_child_as<motor::Button>("UST_SLOT_BUTONU");
    alt_slot_butonu = find_child_as<motor::Button>("ALT_SLOT_BUTONU");
    savas_alani = find_child_as<motor::Control>("SAVAŞ ALANI");
}

void Zarvenik::_ready()
{
    // The lookup comes before _baslangic so that the startup code runs with the node fields
    // already assigned.
    _sahne_dugumlerini_bul();
    _baslangic();
}

} // namespace oyun
