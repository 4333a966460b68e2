// TeknolojiKurallari: personal and clan technology rules module.
#include "gelisim/TeknolojiKurallari.hpp"

#include "dunya/DenemeDunyasiServisi.hpp"

#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace oyun {

namespace {

// One row of the tables below. Its key is also the key under which the level is stored in
// oyuncu_teknolojileri or klan_teknolojileri, so changing a key here cuts the link to levels
// stored under the old one.
struct TeknolojiAdi
{
    std::string_view anahtar;
    std::string_view ad; // shown translated
    int max_seviye;
};

constexpr std::array<TeknolojiAdi, 6> KISISEL_TEKNOLOJILER = {{
    {"can", "Can Teknolojisi", 40},
    {"hasar", "Hasar Teknolojisi", 40},
    {"zirh", "Zırh Teknolojisi", 40},
    {"devriye_odul", "Devriye Ödül Artışı", 40},
    {"baslangic_enerjisi", "Başlangıç Enerjisi", 5},
    {"tur_basi_enerji", "Tur Başı Enerji Yenileme", 5},
}};

// The order here is the order _klan_teknoloji_listesi_al hands out. The cap 5 of uye_kapasitesi is
// repeated as a plain number in _klan_uye_kapasitesi_al and in the clan effect text, so the three
// have to change together.
constexpr std::array<TeknolojiAdi, 10> KLAN_TEKNOLOJILERI = {{
    {"uye_kapasitesi", "Klan Üye Kapasitesi", 5},
    {"casusluk", "Klan Casusluk Ağı", 100},
    {"tekno_maliyet_azaltma", "Teknoloji Maliyeti Azaltma", 40},
    {"tekno_sure_azaltma", "Teknoloji Süresi Azaltma", 40},
    {"klan_savunma_gucu", "Savunmadayken Savunma", 100},
    {"klan_savunma_saldirisi", "Savunmadayken Saldırı", 100},
    {"klan_hucum_saldirisi", "Saldırıdayken Saldırı", 100},
    {"klan_hucum_savunmasi", "Saldırıdayken Savunma", 100},
    {"max_enerji_kullanimi", "Max Enerji Kullanımı", 50},
    {"klan_baslangic_enerjisi", "Klan Başlangıç Enerjisi", 5},
}};

// Keys outside the lists: their own key as name, and these caps.
constexpr int BILINMEYEN_KISISEL_MAX = 40;
constexpr int BILINMEYEN_KLAN_MAX = 100;

// The four clan battle levels shown by the courtyard's training ground.
constexpr std::array<std::string_view, 4> KLAN_SAVAS_TEKNOLOJILERI = {
    "klan_savunma_gucu", "klan_savunma_saldirisi", "klan_hucum_saldirisi", "klan_hucum_savunmasi"};

// Far above every cap, so a hand-edited level cannot overflow the cost arithmetic.
constexpr std::int64_t EN_BUYUK_OKUNAN_SEVIYE = 1000000;

// Linear search by key; N lets one function serve both tables. The result points into a constant
// table and so stays valid, and nullptr tells the caller to use its fallback for unlisted keys.
template <std::size_t N>
const TeknolojiAdi* teknoloji_bul(const std::array<TeknolojiAdi, N>& liste, std::string_view anahtar)
{
    for (const TeknolojiAdi& t : liste)
        if (t.anahtar == anahtar)
            return &t;
    return nullptr;
}

// A level of a technology map: missing or negative reads as 0.
std::int64_t seviye_oku(const motor::Dictionary& teknolojiler, std::string_view anahtar)
{
    return std::clamp<std::int64_t>(teknolojiler.get_int(anahtar), 0, EN_BUYUK_OKUNAN_SEVIYE);
}

// Saturates instead of wrapping: a level read as 1000000 would make the energy price 10000010000,
// which becomes 2147483647.
int tam_sayiya_sinirla(std::int64_t deger)
{
    return static_cast<int>(std::clamp<std::int64_t>(deger, INT32_MIN, INT32_MAX));
}

// "+%%%s" style effect: the translated pattern with the level filled in.
std::string yuzdeli_etki(std::string_view kalip, std::int64_t seviye)
{
    return motor::format(Dil::cevir(kalip), {std::to_string(seviye)});
}

} // namespace

motor::Array TeknolojiKurallari::_kisisel_teknoloji_listesi_al()
{
    motor::Array liste;
    for (const TeknolojiAdi& t : KISISEL_TEKNOLOJILER)
        liste.push_back(std::string(t.anahtar));
    return liste;
}

motor::Array TeknolojiKurallari::_klan_teknoloji_listesi_al()
{
    motor::Array liste;
    for (const TeknolojiAdi& t : KLAN_TEKNOLOJILERI)
        liste.push_back(std::string(t.anahtar));
    return liste;
}

std::string TeknolojiKurallari::_kisisel_teknoloji_adi_al(const std::string& tekno)
{
    const TeknolojiAdi* t = teknoloji_bul(KISISEL_TEKNOLOJILER, tekno);
    return t ? Dil::cevir(t->ad) : tekno;
}

std::string TeknolojiKurallari::_klan_teknoloji_adi_al(const std::string& tekno)
{
    const TeknolojiAdi* t = teknoloji_bul(KLAN_TEKNOLOJILERI, tekno);
    return t ? Dil::cevir(t->ad) : tekno;
}

int TeknolojiKurallari::_kisisel_teknoloji_max_seviye_al(const std::string& tekno)
{
    const TeknolojiAdi* t = teknoloji_bul(KISISEL_TEKNOLOJILER, tekno);
    return t ? t->max_seviye : BILINMEYEN_KISISEL_MAX;
}

int TeknolojiKurallari::_klan_teknoloji_max_seviye_al(const std::string& tekno)
{
    const TeknolojiAdi* t = teknoloji_bul(KLAN_TEKNOLOJILERI, tekno);
    return t ? t->max_seviye : BILINMEYEN_KLAN_MAX;
}

int TeknolojiKurallari::_kisisel_teknoloji_temel_maliyet_al(const std::string& tekno)
{
    // The price is for the step from the current level to the next: at level 3, can costs 4000,
    // devriye_odul 1250 and an energy technology 40000.
    const std::int64_t l = seviye_oku(oyun.oyuncu_teknolojileri, tekno);
    if (tekno == "can" || tekno == "hasar" || tekno == "zirh")
        return tam_sayiya_sinirla((l + 1) * 1000);
    if (tekno == "devriye_odul")
        return tam_sayiya_sinirla(500 + l * 250);
    if (tekno == "baslangic_enerjisi" || tekno == "tur_basi_enerji")
        return tam_sayiya_sinirla((l + 1) * 10000);
    return 0;
}

int TeknolojiKurallari::_klan_teknoloji_maliyet_al(const std::string& tekno)
{
    // A key outside the list costs nothing; the listed ones cost what the world's clans pay.
    if (!teknoloji_bul(KLAN_TEKNOLOJILERI, tekno))
        return 0;
    return tam_sayiya_sinirla(
        DenemeDunyasiServisi::klan_maliyet(tekno, seviye_oku(oyun.klan_teknolojileri, tekno)));
}

// A fraction, not a percentage: level 12 gives 0.12. At the table's cap of 40 it is 0.4.
double TeknolojiKurallari::_klan_maliyet_indirim_orani_al()
{
    return 0.01 * static_cast<double>(seviye_oku(oyun.klan_teknolojileri, "tekno_maliyet_azaltma"));
}

double TeknolojiKurallari::_klan_sure_indirim_orani_al()
{
    return 0.015 * static_cast<double>(seviye_oku(oyun.klan_teknolojileri, "tekno_sure_azaltma"));
}

// Takes the base price, cuts it by the clan discount and rounds up, with a floor of 1. Base 750 at
// a 1 percent discount is 742.5, so 743 is charged.
int TeknolojiKurallari::_kisisel_teknoloji_son_maliyet_al(const std::string& tekno)
{
    const double temel = oyun._kisisel_teknoloji_temel_maliyet_al(tekno);
    const double oran = 1.0 - oyun._klan_maliyet_indirim_orani_al();
    return std::max(1, static_cast<int>(std::ceil(temel * oran)));
}

// Hours for the next level: level 0 takes 1 hour, level 10 takes 11.
int TeknolojiKurallari::_kisisel_teknoloji_temel_sure_saati_al(const std::string& tekno)
{
    return tam_sayiya_sinirla(seviye_oku(oyun.oyuncu_teknolojileri, tekno) + 1);
}

// Rounded up to whole hours and never below 1: a base of 11 hours at duration level 10 is 11 *
// 0.85 = 9.35, so 10 hours.
int TeknolojiKurallari::_kisisel_teknoloji_son_sure_saati_al(const std::string& tekno)
{
    const double temel = oyun._kisisel_teknoloji_temel_sure_saati_al(tekno);
    const double oran = 1.0 - oyun._klan_sure_indirim_orani_al();
    return std::max(1, static_cast<int>(std::ceil(temel * oran)));
}

std::string TeknolojiKurallari::_kisisel_teknoloji_etki_yazisi_al(const std::string& tekno)
{
    const std::int64_t l = seviye_oku(oyun.oyuncu_teknolojileri, tekno);
    if (tekno == "can")
        return yuzdeli_etki("Tüm kişisel askerlere +%%%s can", l);
    if (tekno == "hasar")
        return yuzdeli_etki("Tüm kişisel askerlere +%%%s hasar", l);
    if (tekno == "zirh")
        return yuzdeli_etki("Tüm kişisel askerlere +%%%s zırh", l);
    if (tekno == "devriye_odul")
        return yuzdeli_etki("Osmanlı devriyesi ödülü +%%%s", l);
    if (tekno == "baslangic_enerjisi")
        return Dil::cevir("Savaş başlangıç enerjisi +") + std::to_string(l);
    if (tekno == "tur_basi_enerji")
        return Dil::cevir("Tur başı enerji yenileme +") + std::to_string(l);
    return {};
}

std::string TeknolojiKurallari::_klan_teknoloji_etki_yazisi_al(const std::string& tekno)
{
    const std::int64_t l = seviye_oku(oyun.klan_teknolojileri, tekno);
    if (tekno == "uye_kapasitesi") {
        // The capacity already contains the current level, so the next step is simply 18 more:
        // level 2 shows 46 and then 64. The 5 and the 18 repeat the limit and step of
        // _klan_uye_kapasitesi_al and must follow it.
        const int kapasite = oyun._klan_uye_kapasitesi_al();
        std::string yazi = Dil::cevir("Üye kapasitesi: ") + std::to_string(kapasite);
        if (l < 5)
            return yazi + " → " + std::to_string(kapasite + 18);
        return yazi + Dil::cevir(" (MAX)");
    }
    if (tekno == "casusluk")
        return Dil::cevir("Casusluk gücü +") + std::to_string(l);
    if (tekno == "tekno_maliyet_azaltma")
        return yuzdeli_etki("Kişisel teknoloji maliyeti -%%%s", l);
    // One decimal is kept because odd levels give half percents: level 5 reads 7.5.
    if (tekno == "tekno_sure_azaltma")
        return motor::format(Dil::cevir("Kişisel teknoloji süresi -%%%s"),
                             {motor::format("%.1f", {static_cast<double>(l) * 1.5})});
    if (tekno == "klan_savunma_gucu")
        return yuzdeli_etki("Savunmadayken savunma +%%%s", l);
    if (tekno == "klan_savunma_saldirisi")
        return yuzdeli_etki("Savunmadayken saldırı +%%%s", l);
    if (tekno == "klan_hucum_saldirisi")
        return yuzdeli_etki("Saldırıdayken saldırı +%%%s", l);
    if (tekno == "klan_hucum_savunmasi")
        return yuzdeli_etki("Saldırıdayken savunma +%%%s", l);
    if (tekno == "max_enerji_kullanimi")
        return Dil::cevir("Savaş başı max enerji kullanımı +") + std::to_string(l * 5);
    if (tekno == "klan_baslangic_enerjisi")
        return Dil::cevir("Savaş başlangıç enerjisi +") + std::to_string(l) + Dil::cevir(" / temel 11");
    return {};
}

// Buys one level for technology points. A capped level or too few points ends it silently; success
// saves the profile and opens the technology screen again.
void TeknolojiKurallari::_kisisel_teknoloji_gelistir(const std::string& tekno)
{
    const std::int64_t l = seviye_oku(oyun.oyuncu_teknolojileri, tekno);
    if (l >= oyun._kisisel_teknoloji_max_seviye_al(tekno))
        return;
    // The price has to be read before the level changes, as it is worked out from the stored
    // level.
    const int maliyet = oyun._kisisel_teknoloji_son_maliyet_al(tekno);
    if (oyun.oyuncu_teknoloji_puani < maliyet)
        return;
    // The old value is kept for a failed save, which gives back the points and the value so that
    // memory does not hold a purchase that was not saved. The screen is not opened in that case.
    const motor::Variant eski_deger = oyun.oyuncu_teknolojileri.get(tekno);
    oyun.oyuncu_teknoloji_puani -= maliyet;
    oyun.oyuncu_teknolojileri.set(tekno, l + 1);
    if (!oyun._yerel_oyuncu_profilini_kaydet()) {
        oyun.oyuncu_teknoloji_puani += maliyet;
        oyun.oyuncu_teknolojileri.set(tekno, eski_deger);
        return;
    }
    oyun._teknoloji_ekrani_ac();
}

void TeknolojiKurallari::_klan_teknoloji_gelistir(const std::string& tekno)
{
    // With a world bound, the purchase goes to the world's clan and the rest is skipped; without
    // one, donation points pay the full price here.
    if (motor::Node* dunya = oyun._deneme_dunyasi_al()) {
        _dunya_klan_teknolojisi_gelistir(dunya, tekno);
        return;
    }
    const std::int64_t l = seviye_oku(oyun.klan_teknolojileri, tekno);
    if (l >= oyun._klan_teknoloji_max_seviye_al(tekno))
        return;
    const int maliyet = oyun._klan_teknoloji_maliyet_al(tekno);
    if (oyun.klan_bagis_puani < maliyet)
        return;
    const motor::Variant eski_deger = oyun.klan_teknolojileri.get(tekno);
    oyun.klan_bagis_puani -= maliyet;
    oyun.klan_teknolojileri.set(tekno, l + 1);
    if (!oyun._yerel_oyuncu_profilini_kaydet()) {
        oyun.klan_bagis_puani += maliyet;
        oyun.klan_teknolojileri.set(tekno, eski_deger);
        return;
    }
    oyun._klan_teknolojileri_ekrani_ac();
}

void TeknolojiKurallari::_dunya_klan_teknolojisi_gelistir(motor::Node* dunya, const std::string& tekno)
{
    // The world's clans grow only through their members; a purchase never raises the capacity.
    if (tekno == "uye_kapasitesi")
        return;
    motor::Dictionary klan = oyun._dunya_klani_al(dunya, "ork");
    const std::int64_t seviye = klan.get_dictionary("teknolojiler").get_int(tekno);
    const std::int64_t maliyet = DenemeDunyasiServisi::klan_maliyet(tekno, seviye);
    // Only the shortfall is asked of the player: a price of 800 with 300 in the pool needs 500
    // points, and a pool of 900 needs none.
    const std::int64_t gereken = std::max<std::int64_t>(0, maliyet - klan.get_int("puan"));
    if (oyun.klan_bagis_puani < gereken)
        return;
    // Donation points only top up the clan's shared pool; the world pays the level from the pool.
    oyun.klan_bagis_puani -= gereken;
    klan.set("puan", klan.get_int("puan") + gereken);
    // A refusal by the world takes the same gereken out of the pool and returns it to the player;
    // the saves and the screen below run after either outcome.
    if (!oyun._dunya_klan_gelistir(dunya, "ork", tekno)) {
        oyun.klan_bagis_puani += gereken;
        klan.set("puan", klan.get_int("puan") - gereken);
    }
    // The level lives in the world record: it stands whatever the profile save answers, and reaches
    // klan_teknolojileri through the sync that the screen's opening runs.
    oyun._dunyayi_kaydet(dunya);
    oyun._yerel_oyuncu_profilini_kaydet();
    oyun._klan_teknolojileri_ekrani_ac();
}

// Runs from 10 at level 0 to 100 at level 5; levels outside 0..5 are cut to that range first.
int TeknolojiKurallari::_klan_uye_kapasitesi_al()
{
    const std::int64_t seviye = oyun.klan_teknolojileri.get_int("uye_kapasitesi");
    return 10 + 18 * static_cast<int>(std::clamp<std::int64_t>(seviye, 0, 5));
}

// Turns technology levels into a building stage from 1 to 6; an unknown building stays at 1.
int TeknolojiKurallari::_klan_yapi_seviyesi_al(const std::string& yapi)
{
    const motor::Dictionary& t = oyun.klan_teknolojileri;
    auto sinirli = [](std::int64_t deger) { return static_cast<int>(std::clamp<std::int64_t>(deger, 0, 5)); };
    if (yapi == "ana_bina")
        return 1 + sinirli(t.get_int("uye_kapasitesi"));
    if (yapi == "casus")
        return oyun._klan_yuzluk_gorsel_seviye_al(tam_sayiya_sinirla(t.get_int("casusluk")));
    if (yapi == "egitim") {
        // The weakest of the four battle levels decides, so raising one alone may not change the
        // building: 50, 50, 50 and 20 give 20, stage 1. The start of 100 is the highest threshold,
        // so higher levels lose nothing.
        std::int64_t en_dusuk = 100;
        for (std::string_view anahtar : KLAN_SAVAS_TEKNOLOJILERI)
            en_dusuk = std::min(en_dusuk, t.get_int(anahtar));
        return oyun._klan_yuzluk_gorsel_seviye_al(tam_sayiya_sinirla(en_dusuk));
    }
    // Both energy technologies must advance: max_enerji_kullanimi 25 counts as 2, and with
    // klan_baslangic_enerjisi 4 the smaller 2 gives stage 3.
    if (yapi == "enerji")
        return 1 + sinirli(std::min(t.get_int("max_enerji_kullanimi") / 10,
                                    t.get_int("klan_baslangic_enerjisi")));
    // Eight levels make one stage, so 40 reaches the top: level 20 gives 20 / 8 = 2, stage 3.
    if (yapi == "marangoz")
        return 1 + sinirli(t.get_int("tekno_sure_azaltma") / 8);
    if (yapi == "lojistik")
        return 1 + sinirli(t.get_int("tekno_maliyet_azaltma") / 8);
    return 1;
}

int TeknolojiKurallari::_klan_yuzluk_gorsel_seviye_al(int seviye)
{
    int gorsel = 1;
    // Counts the thresholds reached: 27 gives 1, 28 gives 2, 100 gives 6.
    for (int esik : {28, 46, 64, 82, 100}) {
        if (seviye >= esik)
            ++gorsel;
    }
    return gorsel;
}

} // namespace oyun
