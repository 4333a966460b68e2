// OdulKurallari: daily rights, login gift and battle reward rules module.
#include "gelisim/OdulKurallari.hpp"

#include "gelisim/TurkiyeTakvimi.hpp"
#include "motor/clock.hpp"
#include "motor/format.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

namespace oyun {

namespace {

// Story and rebel chapters outside 1..50 pay nothing, while a patrol level outside the range is
// pulled into it instead.
constexpr int HIKAYE_BOLUM_SINIRI = 50;

// Called without arguments it is a refusal with no text, which the story reward starts from and
// fills in once something is paid.
motor::Dictionary odul_sonucu(bool verildi = false, std::int64_t miktar = 0, std::string yazi = {})
{
    return motor::Dictionary{{"verildi", verildi}, {"miktar", miktar}, {"yazi", std::move(yazi)}};
}

// Whether a list of whole numbers (as the profile keeps them; a number read back as a real counts too)
// holds `deger`.
bool sayi_listesinde(const motor::Array& liste, std::int64_t deger)
{
    // The kind is tested before the value, so a text or container entry in the list never counts
    // as a match.
    return std::any_of(liste.begin(), liste.end(),
                       [&](const motor::Variant& v) { return v.is_number() && v.as_int() == deger; });
}

// A copy of the list with `deger` appended, sorted ascending as the profile's number lists are.
motor::Array sayi_ekle_sirala(const motor::Array& liste, std::int64_t deger)
{
    // The list passed in keeps its contents, and callers assign the result to its field. Repeats
    // are not filtered here: each caller first asks sayi_listesinde. Adding 5 to [1, 3, 7] gives
    // [1, 3, 5, 7].
    motor::Array yeni = liste.duplicate();
    yeni.push_back(deger);
    yeni.sort([](const motor::Variant& a, const motor::Variant& b) { return a.as_int() < b.as_int(); });
    return yeni;
}

// Cuts white space from both ends only. A text of nothing but white space becomes empty, which the
// castle reward relies on to refuse a blank battle id.
std::string kirp(const std::string& metin)
{
    constexpr std::string_view BOSLUK = " \t\n\r\f\v";
    const std::size_t bas = metin.find_first_not_of(BOSLUK);
    if (bas == std::string::npos)
        return {};
    // The length counts both end characters: for " ab " the first kept index is 1 and the last is
    // 2, so 2 - 1 + 1 = 2 characters are taken.
    return metin.substr(bas, metin.find_last_not_of(BOSLUK) - bas + 1);
}

std::string arti(std::int64_t miktar)
{
    return "+" + std::to_string(miktar);
}

} // namespace

// ---- Day key and daily rights ----

std::string OdulKurallari::_bugunun_tarih_anahtarini_al()
{
    // The daily counters and the login count compare their stored dates with this one key, so both
    // turn over at the same moment.
    return turkiye_gun_anahtari(motor::clock().unix_time());
}

// There is no timer: the counters are cleared the first time somebody asks after the key has
// changed. True means that the fields changed; nothing is saved here.
bool OdulKurallari::_gunluk_haklari_gerekirse_yenile()
{
    const std::string bugun = oyun._bugunun_tarih_anahtarini_al();
    // The test is for a different key, not a later one, so a clock set back to an earlier day also
    // starts fresh counters.
    if (oyun.gunluk_hak_tarihi == bugun)
        return false;
    oyun.gunluk_hak_tarihi = bugun;
    oyun.gunluk_boss_zafer_sayisi = 0;
    oyun.gunluk_devriye_zafer_sayisi = 0;
    oyun.gunluk_hikaye_tekrar_odul_sayisi = 0;
    oyun.gunluk_asi_deneme_sayisi = 0;
    return true;
}

// An unknown kind gets a limit of 0, so without a bound world it has no rights left and is refused
// without a special case.
int OdulKurallari::_gunluk_limit_al(const std::string& etkinlik_turu)
{
    if (etkinlik_turu == "asi")
        return GUNLUK_ASI_DENEME_LIMITI;
    if (etkinlik_turu == "hikaye")
        return GUNLUK_HIKAYE_TEKRAR_ODUL_LIMITI;
    if (etkinlik_turu == "boss")
        return GUNLUK_BOSS_ZAFER_LIMITI;
    if (etkinlik_turu == "devriye")
        return GUNLUK_DEVRIYE_ZAFER_LIMITI;
    return 0;
}

int OdulKurallari::_gunluk_kullanilan_hak_al(const std::string& etkinlik_turu)
{
    // The refresh has to come before any counter is read; otherwise the first question of a new
    // day would be answered with the previous day's count.
    oyun._gunluk_haklari_gerekirse_yenile();
    if (etkinlik_turu == "asi")
        return oyun.gunluk_asi_deneme_sayisi;
    if (etkinlik_turu == "hikaye")
        return oyun.gunluk_hikaye_tekrar_odul_sayisi;
    if (etkinlik_turu == "boss")
        return oyun.gunluk_boss_zafer_sayisi;
    if (etkinlik_turu == "devriye")
        return oyun.gunluk_devriye_zafer_sayisi;
    return 0;
}

// With a bound world the world's own count answers and the profile counters play no part. Without
// one it is limit minus used, held at 0: a limit of 5 with 7 used gives 0, not -2.
int OdulKurallari::_gunluk_kalan_hak_al(const std::string& etkinlik_turu)
{
    if (motor::Node* dunya = oyun._deneme_dunyasi_al())
        return std::max(0, oyun._dunya_kalan_hak_al(dunya, etkinlik_turu));
    return std::max(0, oyun._gunluk_limit_al(etkinlik_turu) - oyun._gunluk_kullanilan_hak_al(etkinlik_turu));
}

bool OdulKurallari::_gunluk_zafer_hakki_var_mi(const std::string& etkinlik_turu)
{
    return oyun._gunluk_kalan_hak_al(etkinlik_turu) > 0;
}

// Without a bound world this uses up one right of the kind and answers whether there was one.
// Rebel attempts are not counted here: "asi" reaches the last branch and gives false with no
// counter changed.
bool OdulKurallari::_gunluk_zaferi_kaydet(const std::string& etkinlik_turu, bool hemen_kaydet)
{
    // A bound world took the right when the battle started; the win only has to be of that battle's kind.
    if (oyun._deneme_dunyasi_al())
        return oyun.deneme_aktif_savas_turu == etkinlik_turu;
    oyun._gunluk_haklari_gerekirse_yenile();
    if (oyun._gunluk_kalan_hak_al(etkinlik_turu) <= 0)
        return false;
    if (etkinlik_turu == "hikaye")
        ++oyun.gunluk_hikaye_tekrar_odul_sayisi;
    else if (etkinlik_turu == "boss")
        ++oyun.gunluk_boss_zafer_sayisi;
    else if (etkinlik_turu == "devriye")
        ++oyun.gunluk_devriye_zafer_sayisi;
    else
        return false;
    // The reward methods pass false and save once after paying, so the used right and the payment
    // go into the same save.
    if (hemen_kaydet)
        oyun._yerel_oyuncu_profilini_kaydet();
    return true;
}

bool OdulKurallari::_osmanli_devriyesi_zaferini_kaydet(bool hemen_kaydet)
{
    return oyun._gunluk_zaferi_kaydet("devriye", hemen_kaydet);
}

// ---- Battle rewards ----

bool OdulKurallari::_savas_odulunu_ilk_kez_al(motor::Dictionary& ret)
{
    // Without a bound world no battle is marked as settled; the daily counters and the story's
    // first-win list are then the limits on what is paid.
    if (!oyun._deneme_dunyasi_al())
        return true;
    // An empty battle kind means no battle is under way, and it is refused with the same text as a
    // second claim.
    if (oyun.deneme_odul_verildi || oyun.deneme_aktif_savas_turu.empty()) {
        ret = odul_sonucu(false, 0, Dil::cevir(ZATEN_ISLENDI));
        return false;
    }
    // Settled now, so a later step that pays nothing still closes the battle's reward.
    oyun.deneme_odul_verildi = true;
    return true;
}

// The first win of a chapter pays a bonus of 10 and uses no repeat right; later wins pay the
// chapter number and need one. The order matters: the battle is settled first, so with a bound
// world even a chapter out of range closes its reward.
motor::Dictionary OdulKurallari::_hikaye_zafer_odulunu_ver(int kazanilan_bolum)
{
    motor::Dictionary reddedilen;
    if (!_savas_odulunu_ilk_kez_al(reddedilen))
        return reddedilen;
    motor::Dictionary sonuc = odul_sonucu();
    sonuc.set("ilk_zafer", false);
    if (kazanilan_bolum < 1 || kazanilan_bolum > HIKAYE_BOLUM_SINIRI)
        return sonuc;

    const bool ilk = !sayi_listesinde(oyun.hikaye_ilk_odulu_alinan_bolumler, kazanilan_bolum);
    // Chapter 12 pays 12 + 10 = 22 the first time and 12 on a repeat.
    const std::int64_t miktar = kazanilan_bolum + (ilk ? 10 : 0);
    if (ilk) {
        oyun.hikaye_ilk_odulu_alinan_bolumler =
            sayi_ekle_sirala(oyun.hikaye_ilk_odulu_alinan_bolumler, kazanilan_bolum);
    } else if (!oyun._gunluk_zaferi_kaydet("hikaye", false)) {
        sonuc.set("yazi", Dil::cevir(HIKAYE_HAKKI_DOLDU));
        return sonuc;
    }
    oyun.ortak_asker_parcasi += miktar;
    sonuc.set("verildi", true);
    sonuc.set("miktar", miktar);
    sonuc.set("ilk_zafer", ilk);
    if (ilk) {
        sonuc.set("yazi", arti(miktar) + Dil::cevir(" Ortak Asker Parçası (") +
                              std::to_string(kazanilan_bolum) + Dil::cevir(" bölüm + 10 ilk zafer)"));
    } else {
        // Read after the right was used, so the text shows what is left once this win is counted.
        sonuc.set("yazi", arti(miktar) + Dil::cevir(" Ortak Asker Parçası | Kalan tekrar ödülü: ") +
                              std::to_string(oyun._gunluk_kalan_hak_al("hikaye")) + "/" +
                              std::to_string(GUNLUK_HIKAYE_TEKRAR_ODUL_LIMITI));
    }
    // A failed save keeps the payment in memory; the store shows its own dialog.
    oyun._yerel_oyuncu_profilini_kaydet();
    return sonuc;
}

motor::Dictionary OdulKurallari::_harita_bossu_zafer_odulunu_ver()
{
    motor::Dictionary reddedilen;
    if (!_savas_odulunu_ilk_kez_al(reddedilen))
        return reddedilen;
    // The right is taken before any shard is added, so a refusal leaves the commander shards as
    // they were.
    if (!oyun._gunluk_zaferi_kaydet("boss", false))
        return odul_sonucu(false, 0, Dil::cevir(BOSS_HAKKI_DOLDU));
    // The difficulty itself is the amount, held to 1..10: a difficulty of 0 still pays 1 and one
    // of 14 pays 10.
    const std::int64_t miktar = std::clamp(oyun.aktif_harita_boss_zorlugu, 1, 10);
    oyun.ortak_komutan_parcasi += miktar;
    motor::Dictionary sonuc =
        odul_sonucu(true, miktar,
                    arti(miktar) + Dil::cevir(" Ortak Komutan Parçası | Kalan boss ödülü: ") +
                        std::to_string(oyun._gunluk_kalan_hak_al("boss")) + "/" +
                        std::to_string(GUNLUK_BOSS_ZAFER_LIMITI));
    oyun._yerel_oyuncu_profilini_kaydet();
    return sonuc;
}

std::int64_t OdulKurallari::devriye_odul_miktari(int devriye_seviyesi, int bonus_yuzdesi)
{
    // Level 12 with 5 percent gives (120 * 105 + 50) / 100 = 126, and level 1 with 5 percent turns
    // 10.5 into 11. A negative bonus counts as 0, so the reward never falls below the base.
    const std::int64_t taban = std::int64_t{std::clamp(devriye_seviyesi, 1, HIKAYE_BOLUM_SINIRI)} * 10;
    const std::int64_t yuzde = std::max(0, bonus_yuzdesi);
    // base x (1 + p/100) to the nearest whole number, halves away from zero: in whole numbers, so 126.0 is
    // never 125.999... (both factors are positive).
    return (taban * (100 + yuzde) + 50) / 100;
}

motor::Dictionary OdulKurallari::_osmanli_devriyesi_zafer_odulunu_ver(int devriye_seviyesi)
{
    motor::Dictionary reddedilen;
    if (!_savas_odulunu_ilk_kez_al(reddedilen))
        return reddedilen;
    if (!oyun._osmanli_devriyesi_zaferini_kaydet(false))
        return odul_sonucu(false, 0, Dil::cevir(DEVRIYE_HAKKI_DOLDU));
    const int seviye = std::clamp(devriye_seviyesi, 1, HIKAYE_BOLUM_SINIRI);
    // Held to 0..1000 while still 64 bits wide, so the cast to int cannot change the number. The
    // highest possible reward is therefore level 50 at 1000 percent, which is 5500 points.
    const auto bonus = static_cast<int>(
        std::clamp<std::int64_t>(oyun.oyuncu_teknolojileri.get_int("devriye_odul"), 0, 1000));
    const std::int64_t miktar = devriye_odul_miktari(seviye, bonus);
    // The record only rises, and it takes the clamped level, so this step never raises it above
    // 50.
    oyun.en_yuksek_kazanilan_devriye = std::max(oyun.en_yuksek_kazanilan_devriye, seviye);
    oyun.oyuncu_teknoloji_puani += miktar;
    motor::Dictionary sonuc =
        odul_sonucu(true, miktar,
                    arti(miktar) + Dil::cevir(" Kişisel Teknoloji Puanı | Kalan devriye denemesi: ") +
                        std::to_string(oyun._gunluk_kalan_hak_al("devriye")) + "/" +
                        std::to_string(GUNLUK_DEVRIYE_ZAFER_LIMITI));
    oyun._yerel_oyuncu_profilini_kaydet();
    return sonuc;
}

// Neither the daily rights nor the once-per-battle mark applies here. The list of paid battle ids
// alone stops a second payment, which is why a blank id is refused.
motor::Dictionary OdulKurallari::_kale_savasi_odulunu_ver(const std::string& savas_kimligi, bool kazandi,
                                                          bool katildi)
{
    const std::string kimlik = kirp(savas_kimligi);
    if (!katildi)
        return odul_sonucu(false, 0, Dil::cevir("Kale savaşına katılmadığın için ödül verilmedi."));
    if (kimlik.empty())
        return odul_sonucu(false, 0, Dil::cevir("Kale savaşı kimliği olmadan ödül verilemez."));
    const motor::Array& odenenler = oyun.odulu_alinan_kale_savaslari;
    // Stored ids are trimmed before comparing, as the new one was, so " k1 " in an older list
    // still blocks "k1".
    const bool odendi = std::any_of(odenenler.begin(), odenenler.end(), [&](const motor::Variant& v) {
        return v.is_string() && kirp(v.as_string()) == kimlik;
    });
    if (odendi)
        return odul_sonucu(false, 0, Dil::cevir("Bu kale savaşının ödülü daha önce alındı."));

    const std::int64_t miktar =
        kazandi ? KALE_SAVASI_KAZANAN_KLAN_TEKNO_ODULU : KALE_SAVASI_KAYBEDEN_KLAN_TEKNO_ODULU;
    oyun.klan_bagis_puani += miktar;
    // The id joins the list before the save below, so the points and the proof of payment are
    // written together.
    motor::Array yeni = odenenler.duplicate();
    yeni.push_back(kimlik);
    oyun.odulu_alinan_kale_savaslari = yeni;
    motor::Dictionary sonuc = odul_sonucu(true, miktar,
                                          arti(miktar) + Dil::cevir(" Klan Teknoloji Puanı (") +
                                              Dil::cevir(kazandi ? "Kazanan" : "Kaybeden") + ")");
    oyun._yerel_oyuncu_profilini_kaydet();
    return sonuc;
}

// Returns the text to show, or an empty one when nothing was paid. All refusals come before the
// first change, so a refused call leaves the battle's reward open, the progress untouched and the
// shards as they were.
std::string OdulKurallari::_asi_komutan_zaferini_kaydet()
{
    const std::string irk = oyun.aktif_asi_komutan_irki;
    const int bolum = oyun.bolum_no;
    // The gate set the battle's kind when it took the attempt; anything else is not a rebel win to pay.
    if (!asi_ordusu_bul(irk) || bolum < 1 || bolum > HIKAYE_BOLUM_SINIRI ||
        oyun.deneme_aktif_savas_turu != "asi" || oyun.deneme_odul_verildi)
        return {};
    motor::Dictionary kayit = oyun._asi_komutan_ilerlemesi_al(irk);
    const std::int64_t tamamlanan = kayit.get_int("tamamlanan");
    // Chapters open one at a time: with 4 completed, chapters 1 to 5 can pay and chapter 6 is
    // refused.
    if (bolum > tamamlanan + 1)
        return {};
    const motor::Array oduller = kayit.get_array("oduller");
    // The bonus is decided by its own list, not by the progress number, so a completed chapter
    // missing from the list still earns the 10 once.
    const bool ilk = !sayi_listesinde(oduller, bolum);
    const std::int64_t miktar = bolum + (ilk ? 10 : 0);

    oyun.deneme_odul_verildi = true;
    // The larger number is kept, so replaying chapter 2 after finishing 6 does not lower the
    // progress.
    kayit.set("tamamlanan", std::max<std::int64_t>(tamamlanan, bolum));
    if (ilk)
        kayit.set("oduller", sayi_ekle_sirala(oduller, bolum));
    // Stored back by name, so the change reaches the profile even if the lookup handed out a copy.
    oyun.asi_komutan_ilerlemeleri.set(irk, kayit);
    oyun.ortak_asker_parcasi += miktar;
    oyun._yerel_oyuncu_profilini_kaydet();

    std::string yazi = arti(miktar) + Dil::cevir(" Ortak Asker Parçası");
    if (ilk)
        yazi += Dil::cevir(" (İlk zafer)");
    return yazi +
           motor::format(Dil::cevir(" | Kalan Asi denemesi: %d/5"), {oyun._gunluk_kalan_hak_al("asi")});
}

// ---- 30-day login gift ----

bool OdulKurallari::_giris_odulu_bugunku_girisi_kaydet()
{
    // Counts at most one login per day key and stops at the last gift day. True means that the
    // fields changed and still have to be saved, since this method does not save.
    const std::string bugun = oyun._bugunun_tarih_anahtarini_al();
    if (oyun.giris_odulu_son_giris_tarihi == bugun || oyun.giris_odulu_gun_sayisi >= GIRIS_ODULU_TOPLAM_GUN)
        return false;
    // Days of play are counted, not calendar days: a day without play simply adds nothing.
    oyun.giris_odulu_son_giris_tarihi = bugun;
    oyun.giris_odulu_gun_sayisi = std::min(GIRIS_ODULU_TOPLAM_GUN, oyun.giris_odulu_gun_sayisi + 1);
    return true;
}

// These texts repeat the amounts that _giris_odulu_gununu_ode pays, so a change to one table has
// to be made in the other as well.
std::string OdulKurallari::_giris_odulu_yazisi_al(int gun)
{
    if (gun < 1 || gun > GIRIS_ODULU_TOPLAM_GUN)
        return {};
    if (gun == 7)
        return Dil::cevir("50 Ortak Asker Parçası");
    if (gun == 14)
        return Dil::cevir("100 Ortak Asker Parçası + 10.000 Klan Teknoloji Puanı");
    if (gun == 21)
        return Dil::cevir("200 Ortak Asker Parçası + 20.000 Klan Teknoloji Puanı");
    // Tested before the range from day 22 on, which would otherwise show the ordinary row for the
    // last day.
    if (gun == GIRIS_ODULU_TOPLAM_GUN)
        return Dil::cevir("Kendi ırkından 1★ komutan seçimi");
    if (gun >= 22)
        return Dil::cevir("1.000 Kişisel Teknoloji Puanı + 10 Ortak Asker Parçası");
    return Dil::cevir("1.000 Kişisel Teknoloji Puanı");
}

// A day is open once the login count has reached it and it is not in the claimed list. Earlier
// days need not be claimed first, so a missed gift stays available.
bool OdulKurallari::_giris_odulu_alinabilir_mi(int gun)
{
    return gun >= 1 && gun <= GIRIS_ODULU_TOPLAM_GUN && gun <= oyun.giris_odulu_gun_sayisi &&
           !sayi_listesinde(oyun.giris_odulu_alinan_gunler, gun);
}

// Only adds the amounts: the caller checks that the day is due and records it as claimed. Days 7,
// 14 and 21 replace the usual 1000 points instead of adding to them. The last day must not be
// passed, as it would be paid like days 22 to 29.
void OdulKurallari::_giris_odulu_gununu_ode(int gun)
{
    if (gun == 7) {
        oyun.ortak_asker_parcasi += 50;
    } else if (gun == 14) {
        oyun.ortak_asker_parcasi += 100;
        oyun.klan_bagis_puani += 10000;
    } else if (gun == 21) {
        oyun.ortak_asker_parcasi += 200;
        oyun.klan_bagis_puani += 20000;
    } else if (gun >= 22) {
        oyun.oyuncu_teknoloji_puani += 1000;
        oyun.ortak_asker_parcasi += 10;
    } else {
        oyun.oyuncu_teknoloji_puani += 1000;
    }
}

void OdulKurallari::_giris_odulunu_al(int gun)
{
    if (!oyun._giris_odulu_alinabilir_mi(gun))
        return;
    if (gun == GIRIS_ODULU_TOPLAM_GUN) {
        // Nothing is paid until a commander is chosen.
        oyun._giris_odulu_komutan_secim_ekrani_ac();
        return;
    }
    _giris_odulu_gununu_ode(gun);
    oyun.giris_odulu_alinan_gunler = sayi_ekle_sirala(oyun.giris_odulu_alinan_gunler, gun);
    // Whatever the save answers the gift stays paid; the next good save writes it.
    oyun._yerel_oyuncu_profilini_kaydet();
    oyun._giris_odulu_ekrani_ac();
}

// Completes the last gift day. The day is checked again here, because opening the pick screen
// marks nothing, and the choice must be a commander of the active race.
void OdulKurallari::_giris_odulu_komutani_sec(const std::string& asker_turu)
{
    if (!oyun._giris_odulu_alinabilir_mi(GIRIS_ODULU_TOPLAM_GUN) || !oyun._asker_komutan_mi(asker_turu))
        return;
    const auto irk_listesi = oyun._aktif_irk_askerlerini_al();
    if (std::find(irk_listesi.begin(), irk_listesi.end(), asker_turu) == irk_listesi.end())
        return;

    const motor::Variant* eski = oyun.asker_gelisimleri.find(asker_turu);
    motor::Dictionary kayit = eski && eski->is_dictionary() ? eski->as_dictionary() : motor::Dictionary();
    // A missing record starts empty and gets its first star, while a commander who already has 2
    // stars keeps them.
    kayit.set("yildiz", std::max<std::int64_t>(1, kayit.get_int("yildiz")));
    oyun.asker_gelisimleri.set(asker_turu, kayit);
    oyun.giris_odulu_secilen_komutan = asker_turu;
    oyun.giris_odulu_alinan_gunler = sayi_ekle_sirala(oyun.giris_odulu_alinan_gunler, GIRIS_ODULU_TOPLAM_GUN);

    oyun._yerel_oyuncu_profilini_kaydet();
    // Runs after the star is stored, so the refreshed selection can take the new commander into
    // account.
    oyun._asker_secimlerini_irka_gore_guncelle();
    oyun._giris_odulu_ekrani_ac();
}

void OdulKurallari::_deneme_giris_hediyelerini_al()
{
    if (!oyun._deneme_dunyasi_al())
        return;
    // Stops one day short of the calendar's end. With 12 days counted and 1 to 9 claimed, the loop
    // pays 10, 11 and 12.
    const int son_gun = std::min(GIRIS_ODULU_TOPLAM_GUN - 1, oyun.giris_odulu_gun_sayisi);
    motor::Array alinanlar = oyun.giris_odulu_alinan_gunler;
    for (int gun = 1; gun <= son_gun; ++gun) {
        if (sayi_listesinde(alinanlar, gun))
            continue;
        _giris_odulu_gununu_ode(gun);
        // The working list grows with each paid day, and the profile field is replaced once after
        // the loop, followed by a single save for all days.
        alinanlar = sayi_ekle_sirala(alinanlar, gun);
    }
    oyun.giris_odulu_alinan_gunler = alinanlar;
    oyun._yerel_oyuncu_profilini_kaydet();
}

} // namespace oyun
