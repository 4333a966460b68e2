// The world rules service: record, clock, event loop, ownership, registration, rights, clans, messages.
#include "dunya/DenemeDunyasiServisi.hpp"

#include "dunya/AylikBaskinServisi.hpp"
#include "dunya/KaleDuelloServisi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "gelisim/TurkiyeTakvimi.hpp"
#include "motor/clock.hpp"

#include <algorithm>
#include <cmath>

namespace oyun {

namespace {

// Divides rounding towards minus infinity, where C++ rounds towards zero. gun_no needs this for
// times before 1970: -1 / 86400 is 0 in C++, but here it gives -1, so the second before day 0
// falls in day -1. b must not be zero.
std::int64_t taban_bolum(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // Only an inexact quotient with differing signs was rounded up; an exact one such as -14 / 7
    // stays -2.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Remainder in the range 0 to b - 1 for a positive b. C++ gives the remainder the sign of a, so -1
// % 7 is -1 there and 6 here; weekdays and array positions need the second form.
std::int64_t pozitif_mod(std::int64_t a, std::int64_t b)
{
    const std::int64_t m = a % b;
    return m < 0 ? m + b : m;
}

// Builds a new dictionary at each call, so the limits and clan levels kept in the world can change
// without touching the constant table.
motor::Dictionary sabit_sozlugu(std::span<const DunyaSabiti> tablo)
{
    motor::Dictionary d;
    for (const DunyaSabiti& satir : tablo)
        d.set(satir.anahtar, satir.deger);
    return d;
}

// A scheduled event of one day.
struct Olay
{
    std::int64_t zaman;
    // A view of one of the string literals in ilerlet, so nothing has to own it. It selects the
    // action and also settles the order of events at the same second.
    std::string_view tur;
};

// The length in bytes of the first `adet` characters of a UTF-8 text.
std::size_t ilk_karakterler(std::string_view metin, std::size_t adet)
{
    std::size_t i = 0;
    std::size_t sayilan = 0;
    while (i < metin.size() && sayilan < adet) {
        const unsigned char c = static_cast<unsigned char>(metin[i]);
        std::size_t uzunluk = 1;
        // The first byte gives the length of a UTF-8 character: "ş" starts with 0xC5 and takes two
        // bytes. A stray continuation byte (0x80 to 0xBF) counts as a character of one byte, so
        // the loop still moves forward.
        if (c >= 0xF0)
            uzunluk = 4;
        else if (c >= 0xE0)
            uzunluk = 3;
        else if (c >= 0xC0)
            uzunluk = 2;
        // A character cut off at the end of the text would push i past it; the minimum keeps the
        // result within the text.
        i = std::min(metin.size(), i + uzunluk);
        ++sayilan;
    }
    return i;
}

bool bot_kimligi_mi(const motor::Variant& kimlik)
{
    return kimlik.as_string_view().starts_with("bot_");
}

void bot_kimliklerini_sil(motor::Array liste)
{
    // Runs from the back, because a removal shifts only the entries behind it, which have been
    // looked at already. The array comes by value and is not returned, so the callers rely on it
    // sharing its content with the world's list.
    for (std::int64_t i = static_cast<std::int64_t>(liste.size()) - 1; i >= 0; --i) {
        if (bot_kimligi_mi(liste.get(i)))
            liste.remove_at(i);
    }
}

} // namespace

// Sets the fixed map data that the castle rules read. The army and castle tables are kept as
// views, so they must outlive the service.
void DenemeDunyasiServisi::kur(std::span<const Ordu> ordu_listesi, std::span<const KaleSatiri> kale_tablosu,
                               std::vector<Yol> yollar)
{
    ordular = ordu_listesi;
    kaleler = kale_tablosu;
    baglantilar = std::move(yollar);
    // Emptied first, so that a second call does not leave the old neighbours beside the new ones.
    komsu_tablosu.clear();
    // A road is entered at both ends, which makes two castles neighbours of each other whichever
    // way the road was listed.
    for (const Yol& yol : baglantilar) {
        komsu_tablosu[yol.a].push_back(yol.b);
        komsu_tablosu[yol.b].push_back(yol.a);
    }
}

motor::Dictionary DenemeDunyasiServisi::yeni_dunya(std::int64_t simdi)
{
    motor::Dictionary klanlar;
    for (std::string_view irk : IRKLAR) {
        motor::Array uyeler;
        // The local player begins in the ork clan, the same race that kaleye_kaydet assumes when a
        // player has none.
        if (irk == "ork")
            uyeler.push_back(YEREL_OYUNCU);
        // Each clan gets its own technology dictionary. klan_gelistir refuses a technology whose
        // key is not in it, so a new one must be in KLAN before it can be raised.
        klanlar.set(irk, motor::Dictionary{{"ad", klan_adi(irk)},
                                           {"teknolojiler", sabit_sozlugu(KLAN)},
                                           {"puan", 0},
                                           {"uyeler", uyeler}});
    }
    // son_islenen starts one second before simdi, so an event falling exactly on the first second
    // still lies in the window of ilerlet. The empty botlar list together with botlar_kaldirildi
    // lets eski_botlari_temizle return at once for a new world.
    dunya = motor::Dictionary{
        {"surum", 1},
        {"baslangic", simdi},
        {"son_islenen", simdi - 1},
        {"botlar", motor::Array()},
        {"klanlar", klanlar},
        {"seferler", motor::Dictionary()},
        {"sahiplikler", motor::Dictionary()},
        {"mesajlar", motor::Array()},
        {"oyuncu_haklari", motor::Dictionary()},
        {"oyuncu_arena", motor::Dictionary{{"galibiyet", 0}, {"yenilgi", 0}}},
        {"oyuncu", motor::Dictionary()},
        {"oyuncu_odulleri", motor::Dictionary()},
        {"ayarlar", motor::Dictionary{{"limitler", sabit_sozlugu(LIMITLER)}}},
        {"botlar_kaldirildi", true},
        {"aylik_baslangic_unix", simdi},
        {"aylik_baskinlar", motor::Dictionary()},
        {"hesap_sifirlandi", false},
    };
    return dunya;
}

// ---- Turkish clock ----

std::int64_t DenemeDunyasiServisi::gun_no(std::int64_t t)
{
    // The offset is added before the division, so the day changes at midnight in Turkey and not at
    // midnight UTC. gun_baslangici is the inverse and must use the same offset.
    return taban_bolum(t + TR_FARK, GUN_SANIYE);
}

// The key of the daily attempt counters. A new Turkish day gives a new key, so the counts start
// from zero without a reset.
std::string DenemeDunyasiServisi::tarih(std::int64_t t)
{
    return turkiye_gun_anahtari(static_cast<double>(t));
}

// Sunday is 0 and Saturday is 6. Day 0 gives 4, day 3 gives (3 + 4) % 7 = 0, and day -1 gives 3, a
// Wednesday.
int DenemeDunyasiServisi::hafta_gunu(std::int64_t gun)
{
    // 1 January 1970, day 0, was a Thursday.
    return static_cast<int>(pozitif_mod(gun + 4, 7));
}

// Castles are fought over on Mondays (1) and Thursdays (4).
bool DenemeDunyasiServisi::kale_gunu(std::int64_t gun)
{
    const int g = hafta_gunu(gun);
    return g == 1 || g == 4;
}

std::int64_t DenemeDunyasiServisi::gun_baslangici(std::int64_t gun)
{
    return gun * GUN_SANIYE - TR_FARK;
}

// Registration opens at 16:00 Turkish time; this second already counts as open.
std::int64_t DenemeDunyasiServisi::kayit_acilis(std::int64_t gun)
{
    return gun_baslangici(gun) + 16 * 3600;
}

// Registration closes at 17:00 Turkish time; this second is already too late.
std::int64_t DenemeDunyasiServisi::kayit_kapanis(std::int64_t gun)
{
    return gun_baslangici(gun) + 17 * 3600;
}

// The battle is at 17:05, which leaves five minutes of preparation after registration closes.
std::int64_t DenemeDunyasiServisi::savas_saati(std::int64_t gun)
{
    return gun_baslangici(gun) + 17 * 3600 + 5 * 60;
}

// The day number of the Monday that begins the week. The part subtracted is 0 on Monday, (4 + 6) %
// 7 = 3 on Thursday and 6 on Sunday, so Sunday still belongs to the week before the next Monday.
std::int64_t DenemeDunyasiServisi::hafta_anahtari(std::int64_t gun)
{
    return gun - (hafta_gunu(gun) + 6) % 7;
}

// Describes the next castle battle that is still ahead: its phase, the seconds until that phase
// ends and the battle time. On a Monday at 16:30 the phase is "kayit" with 1800 seconds left; at
// 17:02 it is "hazirlik" with 180.
motor::Dictionary DenemeDunyasiServisi::kayit_durumu(std::int64_t simdi)
{
    const std::int64_t bugun = gun_no(simdi);
    for (std::int64_t gun = bugun; gun <= bugun + 7; ++gun) {
        // At the very second of the battle the day counts as over, and the search moves on to the
        // next castle day.
        if (!kale_gunu(gun) || savas_saati(gun) <= simdi)
            continue;
        std::string_view faz = "hazirlik";
        std::int64_t hedef = savas_saati(gun);
        if (simdi < kayit_acilis(gun)) {
            faz = "bekleme";
            hedef = kayit_acilis(gun);
        } else if (simdi < kayit_kapanis(gun)) {
            faz = "kayit";
            hedef = kayit_kapanis(gun);
        }
        return motor::Dictionary{{"acik", faz == "kayit"},
                                 {"faz", faz},
                                 {"kalan", std::max<std::int64_t>(0, hedef - simdi)},
                                 {"savas", savas_saati(gun)}};
    }
    // Eight days in a row always hold a castle battle still ahead, so this only completes the
    // function, with the same four keys.
    return motor::Dictionary{{"acik", false}, {"faz", "bekleme"}, {"kalan", 0}, {"savas", 0}};
}

std::int64_t DenemeDunyasiServisi::simdi()
{
    return static_cast<std::int64_t>(std::floor(motor::clock().unix_time()));
}

// ---- Event loop ----

bool DenemeDunyasiServisi::ilerlet(std::int64_t simdi)
{
    // The result is true when hazirliklari_ilerlet reported a change or a scheduled event ran. A
    // call that merely moves son_islenen forward returns false.
    const motor::Dictionary seferler = dunya.get_dictionary("seferler");

    // 1. Preparations that have ended are paired first, whatever the schedule says.
    const bool eslesti = KaleDuelloServisi::hazirliklari_ilerlet(*this, simdi);

    // 2. and 3. The clock halts while a campaign is fought or a preparation runs.
    if (KaleDuelloServisi::bekleyen_var(*this))
        return eslesti;
    // Campaigns are keyed by day and their fronts by castle. One front still within its
    // preparation time holds back the whole schedule; son_islenen stays as it is, so the events
    // missed meanwhile run in a later call.
    for (const auto& [gun, sefer_degeri] : seferler) {
        for (const auto& [kale, cephe_degeri] : sefer_degeri.as_dictionary().get_dictionary("duellolar")) {
            const motor::Dictionary cephe = cephe_degeri.as_dictionary();
            const std::string faz = cephe.get_string("faz");
            if ((faz == "hazirlik" || faz == "ek_hazirlik") && simdi < kayit::tam(cephe, "hazirlik_bitis"))
                return eslesti;
        }
    }

    // 4.
    const std::int64_t onceki = kayit::tam(dunya, "son_islenen", simdi);
    // Also covers a system clock that was set back: nothing runs until it has passed the last
    // processed second again.
    if (simdi <= onceki)
        return eslesti;

    // 5. Day by day, each day's events in time order.
    bool islendi = false;
    // A clock read back from a damaged file is never walked back before 1970, so a catch-up stays finite.
    const std::int64_t ilk_gun =
        std::max({gun_no(onceki), gun_no(kayit::tam(dunya, "baslangic", onceki)), std::int64_t{0}});
    const std::int64_t son_gun = gun_no(simdi);
    std::vector<Olay> olaylar;
    for (std::int64_t gun = ilk_gun; gun <= son_gun; ++gun) {
        olaylar.clear();
        auto ekle = [&](std::int64_t zaman, std::string_view tur) {
            // The window excludes onceki and includes simdi, so an event runs once across calls.
            // With son_islenen at 16:59:59 and simdi at 17:00:00 the closing event runs now, and
            // the next call leaves it out.
            if (onceki < zaman && zaman <= simdi)
                olaylar.push_back({zaman, tur});
        };
        const std::int64_t gece = gun_baslangici(gun);
        const int ayin_gunu = turkiye_takvim_gunu(static_cast<double>(gece)).gun;
        // Monthly raids begin on the first of the month at BASLANGIC_SAATI and end at the midnight
        // that opens the second, both by the Turkish calendar.
        if (ayin_gunu == 1)
            ekle(gece + AylikBaskinServisi::BASLANGIC_SAATI * 3600, "aylik_basla");
        if (ayin_gunu == 2)
            ekle(gece, "aylik_bitir");
        if (kale_gunu(gun)) {
            ekle(kayit_acilis(gun), "kayit");
            ekle(kayit_kapanis(gun), "hazirlik");
            ekle(savas_saati(gun), "kale");
        }
        // std::sort does not keep the order of equal elements, so events at the same second are
        // ordered by name to make every run alike.
        std::sort(olaylar.begin(), olaylar.end(), [](const Olay& a, const Olay& b) {
            return a.zaman != b.zaman ? a.zaman < b.zaman : a.tur < b.tur;
        });
        if (!olaylar.empty())
            islendi = true;
        for (const Olay& olay : olaylar) {
            if (olay.tur == "aylik_basla") {
                AylikBaskinServisi::baslat(*this, olay.zaman);
            } else if (olay.tur == "aylik_bitir") {
                AylikBaskinServisi::sureleri_bitir(*this, olay.zaman);
            } else if (olay.tur == "kayit") {
                // The campaign is made before the weekly level is worked out, and exists even if
                // nobody registers.
                _sefer_al(gun);
                KaleDuelloServisi::haftalik_seviye(*this, gun);
            } else if (olay.tur == "hazirlik") {
                KaleDuelloServisi::hazirla(*this, gun);
            } else {
                _seferi_sonuclandir(gun);
                // The day's matches are played before the world moves on; a pairing that left nothing to
                // play lets the clock go on in this same call.
                bool bekleyen = false;
                // Read only after _seferi_sonuclandir, since the pairing may have changed the
                // campaign.
                const motor::Dictionary sefer = dunya.get_dictionary("seferler").get_dictionary(kayit::anahtar(gun));
                for (const auto& [kale, cephe_degeri] : sefer.get_dictionary("duellolar")) {
                    for (const motor::Variant& mac : cephe_degeri.as_dictionary().get_array("maclar"))
                        bekleyen = bekleyen || mac.as_dictionary().get_string("durum") != "bitti";
                }
                if (bekleyen) {
                    // The clock is set to the battle time and not to simdi. If the game was closed
                    // from Monday noon to Friday, it stops at Monday 17:05, and Thursday's events
                    // wait for a later call once the matches are done.
                    dunya.set("son_islenen", olay.zaman);
                    return true;
                }
            }
        }
    }

    // 6.
    dunya.set("son_islenen", simdi);
    return islendi || eslesti;
}

// ---- Campaigns, castles, registration ----

motor::Dictionary DenemeDunyasiServisi::_sefer_al(std::int64_t gun)
{
    motor::Dictionary seferler = kayit::sozluk(dunya, "seferler");
    const std::string anahtar = kayit::anahtar(gun);
    // An entry that is not a dictionary counts as absent and is replaced by an empty campaign
    // below.
    if (const motor::Variant* var = seferler.find(anahtar); var && var->is_dictionary())
        return var->as_dictionary();
    motor::Dictionary sefer{{"gun", gun},
                            {"kayitlar", motor::Dictionary()},
                            {"sonuclar", motor::Dictionary()},
                            {"bitti", false}};
    seferler.set(anahtar, sefer);
    // kaleye_kaydet writes into this dictionary and stores nothing back, so it has to share its
    // content with the entry just set.
    return sefer;
}

// Returns a pointer into the table given to kur, or null for an unknown castle, which callers must
// check.
const KaleSatiri* DenemeDunyasiServisi::_kale_al(std::string_view kimlik) const
{
    for (const KaleSatiri& kale : kaleler) {
        if (kale.id == kimlik)
            return &kale;
    }
    return nullptr;
}

// The owner in the world record comes first, then the one in the castle table, and "osmanli" for a
// castle that neither knows. A recorded owner that is not a text is passed over.
std::string DenemeDunyasiServisi::kale_sahibi(std::string_view kimlik) const
{
    const motor::Dictionary sahiplik = dunya.get_dictionary("sahiplikler").get_dictionary(kimlik);
    if (const motor::Variant* sahip = sahiplik.find("sahip"); sahip && sahip->is_string())
        return sahip->as_string();
    if (const KaleSatiri* kale = _kale_al(kimlik))
        return std::string(kale->sahip);
    return "osmanli";
}

const std::vector<std::string>& DenemeDunyasiServisi::komsular(std::string_view kimlik) const
{
    // The function returns a reference, so a castle without roads needs an empty list that
    // outlives the call.
    static const std::vector<std::string> bos;
    const auto it = komsu_tablosu.find(kimlik);
    return it == komsu_tablosu.end() ? bos : it->second;
}

// A race may register for a castle it owns, to defend it, or for one that borders a castle it
// owns. Starting castles, unknown ones and those under an active monthly raid are refused for
// everyone.
bool DenemeDunyasiServisi::kale_uygun(std::string_view kimlik, std::string_view irk, std::int64_t an) const
{
    const KaleSatiri* kale = _kale_al(kimlik);
    if (!kale || kale->baslangic)
        return false;
    if (!AylikBaskinServisi::aktif_baskin(*this, kimlik, an).empty())
        return false;
    if (kale_sahibi(kimlik) == irk)
        return true;
    const std::vector<std::string>& yakin = komsular(kimlik);
    return std::any_of(yakin.begin(), yakin.end(), [&](const std::string& k) { return kale_sahibi(k) == irk; });
}

// Answers with a message for the player. The day is taken from simdi, so nobody can register ahead
// for a later castle day.
std::string DenemeDunyasiServisi::kaleye_kaydet(std::string_view kale_id, const motor::Dictionary& oyuncu,
                                                std::int64_t simdi)
{
    std::string kimlik = oyuncu.get_string("bot_id");
    if (kimlik.empty())
        kimlik = YEREL_OYUNCU;
    std::string irk = oyuncu.get_string("irk");
    if (irk.empty())
        irk = "ork";

    const std::int64_t bugun = gun_no(simdi);
    if (!kale_gunu(bugun) || simdi < kayit_acilis(bugun) || simdi >= kayit_kapanis(bugun))
        return std::string(KAYIT_SAATI_DISI);
    // kale_uygun would refuse this castle too; the separate check comes first so that the player
    // is told about the raid.
    if (!AylikBaskinServisi::aktif_baskin(*this, kale_id, simdi).empty())
        return std::string(KAYIT_BASKIN_SURUYOR);
    if (!kale_uygun(kale_id, irk, simdi))
        return std::string(KAYIT_UYGUN_DEGIL);

    // The checks only read: the campaign record is made once the registration is accepted.
    const motor::Dictionary mevcut = dunya.get_dictionary("seferler").get_dictionary(kayit::anahtar(bugun));
    const motor::Dictionary kayitlar = mevcut.get_dictionary("kayitlar");
    // A player may stand on one castle's list per castle day, so the lists of all castles are
    // searched and the answer ends with the castle already chosen.
    for (const auto& [kale, liste] : kayitlar) {
        if (liste.as_array().has(kimlik))
            return std::string(KAYIT_ZATEN_KAYITLI) + kale.as_string();
    }
    const motor::Dictionary profiller = mevcut.get_dictionary("kayit_profilleri");
    // The capacity applies to each race at each castle, so a full list of one race leaves room for
    // the others. The race comes from the profile stored at registration.
    int ayni_irk = 0;
    for (const motor::Variant& kayitli : kayitlar.get_array(kale_id)) {
        if (profiller.get_dictionary(kayitli.as_string_view()).get_string("irk") == irk)
            ++ayni_irk;
    }
    if (ayni_irk >= KALE_KAPASITE)
        return std::string(KAYIT_SINIR_DOLU);

    motor::Dictionary sefer = _sefer_al(bugun);
    motor::Dictionary kale_kayitlari = kayit::sozluk(sefer, "kayitlar");
    motor::Array liste = kayit::liste(kale_kayitlari, kale_id);
    motor::Dictionary yayin = KaleDuelloServisi::profil_al(*this, kimlik);
    // The published profile is preferred to the one passed in. The deep copy freezes it, so later
    // changes to the player do not reach the registration.
    motor::Dictionary profil = (yayin.empty() ? oyuncu : yayin).duplicate(true);
    // Stores the race that was checked above, even if the published profile names another; the
    // capacity count of later registrations reads this value.
    profil.set("irk", irk);
    kayit::sozluk(sefer, "kayit_profilleri").set(kimlik, profil);
    liste.push_back(std::string_view(kimlik));
    return std::string(KAYIT_ALINDI);
}

void DenemeDunyasiServisi::_seferi_sonuclandir(std::int64_t gun)
{
    // ilerlet has already called this when registration closed. It runs again before the pairing,
    // and the campaign is read only afterwards so that its changes are seen.
    KaleDuelloServisi::hazirla(*this, gun);
    const motor::Dictionary sefer = dunya.get_dictionary("seferler").get_dictionary(kayit::anahtar(gun));
    // The castle ids are copied first: pairing may decide a front and change the campaign.
    const motor::Array kaleler_listesi = sefer.get_dictionary("duellolar").keys();
    // Passes the scheduled battle time and not the present one, so a day caught up later is paired
    // as of 17:05 on that day.
    for (const motor::Variant& kale : kaleler_listesi)
        KaleDuelloServisi::eslestir(*this, gun, kale.as_string_view(), savas_saati(gun));
}

// ---- Daily attempts ----

int DenemeDunyasiServisi::limit(std::string_view tur) const
{
    const motor::Variant* limitler = dunya.get_dictionary("ayarlar").find("limitler");
    const bool kayitli = limitler && limitler->is_dictionary();
    // "asi" falls back to its own default even when a limit table is stored but has no such entry.
    if (tur == "asi") {
        const motor::Dictionary tablo = kayitli ? limitler->as_dictionary() : motor::Dictionary();
        return static_cast<int>(kayit::tam(tablo, "asi", ASI_VARSAYILAN_LIMITI));
    }
    // A stored table replaces the built-in one completely: a kind missing from it has a limit of 0
    // and cannot be started.
    if (kayitli)
        return static_cast<int>(kayit::tam(limitler->as_dictionary(), tur, 0));
    for (const DunyaSabiti& satir : LIMITLER) {
        if (satir.anahtar == tur)
            return static_cast<int>(satir.deger);
    }
    return 0;
}

int DenemeDunyasiServisi::oyuncu_hak_kalan(std::string_view tur, std::int64_t simdi) const
{
    const motor::Dictionary bugun = dunya.get_dictionary("oyuncu_haklari").get_dictionary(tarih(simdi));
    // If a limit was lowered after attempts were used, say to 3 with 5 used, the answer is 0 and
    // not -2.
    return static_cast<int>(std::max<std::int64_t>(0, limit(tur) - kayit::tam(bugun, tur)));
}

// Checks and spends one attempt in the same step. A refusal returns before the counters are
// touched.
bool DenemeDunyasiServisi::oyuncu_deneme_baslat(std::string_view tur, std::int64_t simdi)
{
    if (oyuncu_hak_kalan(tur, simdi) <= 0)
        return false;
    motor::Dictionary haklar = kayit::sozluk(dunya, "oyuncu_haklari");
    motor::Dictionary bugun = kayit::sozluk(haklar, tarih(simdi));
    bugun.set(tur, kayit::tam(bugun, tur) + 1);
    return true;
}

// ---- Clans ----

std::int64_t DenemeDunyasiServisi::klan_maliyet(std::string_view tekno, std::int64_t seviye)
{
    if (tekno == "uye_kapasitesi") {
        static constexpr std::array<std::int64_t, 5> BASAMAKLAR = {10000, 50000, 100000, 200000, 300000};
        // A negative level is priced as level 0. Level 2 costs 100000; from level 5 on the price
        // is 0, which klan_gelistir never reaches because klan_sinir stops it at 5.
        const std::int64_t s = std::max<std::int64_t>(0, seviye);
        return s < static_cast<std::int64_t>(BASAMAKLAR.size()) ? BASAMAKLAR[static_cast<std::size_t>(s)] : 0;
    }
    if (tekno == "klan_baslangic_enerjisi")
        return 1000000;
    if (tekno == "casusluk" || tekno == "max_enerji_kullanimi")
        return 100000;
    if (tekno == "tekno_maliyet_azaltma" || tekno == "tekno_sure_azaltma")
        return 50000;
    // Other technologies rise by 10000 a level: the step from level 0 costs 10000 and the step
    // from level 4 costs 50000.
    return (seviye + 1) * 10000;
}

// The highest level a technology can reach. The 5 for uye_kapasitesi matches the five prices in
// klan_maliyet; raising it without adding prices would make the further levels free.
int DenemeDunyasiServisi::klan_sinir(std::string_view tekno)
{
    if (tekno == "uye_kapasitesi" || tekno == "klan_baslangic_enerjisi")
        return 5;
    if (tekno == "tekno_maliyet_azaltma" || tekno == "tekno_sure_azaltma")
        return 40;
    if (tekno == "max_enerji_kullanimi")
        return 50;
    return 100;
}

std::string_view DenemeDunyasiServisi::klan_adi(std::string_view irk)
{
    for (const auto& [anahtar, ad] : KLAN_ADLARI) {
        if (anahtar == irk)
            return ad;
    }
    return {};
}

// Every check comes before the first write, so a refusal leaves the clan as it was. With 25000
// points, a technology priced by the general rule at level 1 costs 20000 and leaves 5000 points
// and level 2.
bool DenemeDunyasiServisi::klan_gelistir(std::string_view irk, std::string_view tekno)
{
    const motor::Variant* klan_degeri = dunya.get_dictionary("klanlar").find(irk);
    if (!klan_degeri || !klan_degeri->is_dictionary())
        return false;
    motor::Dictionary klan = klan_degeri->as_dictionary();
    motor::Dictionary teknolojiler = klan.get_dictionary("teknolojiler");
    if (!teknolojiler.has(tekno))
        return false;
    const std::int64_t seviye = kayit::tam(teknolojiler, tekno);
    if (seviye >= klan_sinir(tekno))
        return false;
    const std::int64_t maliyet = klan_maliyet(tekno, seviye);
    const std::int64_t puan = kayit::tam(klan, "puan");
    if (puan < maliyet)
        return false;
    klan.set("puan", puan - maliyet);
    teknolojiler.set(tekno, seviye + 1);
    return true;
}

// ---- Messages ----

void DenemeDunyasiServisi::mesaj_ekle(std::string_view kanal, std::string_view irk, std::string_view ad,
                                      std::string_view metin, std::int64_t zaman, std::string_view hedef)
{
    motor::Array mesajlar = kayit::liste(dunya, "mesajlar");
    mesajlar.push_back(motor::Dictionary{{"kanal", kanal},
                                         {"irk", irk},
                                         {"ad", ad},
                                         {"metin", metin.substr(0, ilk_karakterler(metin, MESAJ_UZUNLUGU))},
                                         {"zaman", zaman},
                                         {"hedef", hedef}});
    // The sizes are unsigned, so they are compared before subtracting; otherwise a short list
    // would wrap round to a huge surplus. New messages go to the end, so the slice drops the
    // oldest.
    const std::size_t fazla = mesajlar.size() > MESAJ_SINIRI ? mesajlar.size() - MESAJ_SINIRI : 0;
    if (fazla > 0)
        dunya.set("mesajlar", mesajlar.slice(static_cast<std::int64_t>(fazla),
                                             static_cast<std::int64_t>(mesajlar.size())));
}

std::string DenemeDunyasiServisi::sohbet(std::string_view /*kanal*/, std::string_view /*metin*/,
                                         std::string_view /*hedef*/, std::int64_t /*simdi*/)
{
    // No computer player lives in this world to answer, so nothing is stored.
    return std::string(SOHBET_BOT_YOK);
}

// ---- Computer players ----

bool DenemeDunyasiServisi::eski_botlari_temizle()
{
    // Both the flag and an empty list are required, so a record that carries the flag but still
    // holds computer players is cleaned again. The result tells whether the world was changed.
    const motor::Variant* botlar = dunya.find("botlar");
    if (dunya.get_bool("botlar_kaldirildi") && botlar && botlar->is_array() && botlar->as_array().empty())
        return false;
    dunya.set("botlar", motor::Array());
    for (const auto& [irk, klan] : dunya.get_dictionary("klanlar"))
        bot_kimliklerini_sil(klan.as_dictionary().get_array("uyeler"));
    for (const auto& [gun, sefer_degeri] : dunya.get_dictionary("seferler")) {
        motor::Dictionary sefer = sefer_degeri.as_dictionary();
        for (const auto& [kale, liste] : sefer.get_dictionary("kayitlar"))
            bot_kimliklerini_sil(liste.as_array());
        // An unfinished campaign that already has fronts loses them and is closed without results,
        // so ilerlet no longer finds a preparation in it to wait for. Campaigns without fronts
        // stay open.
        if (!sefer.get_bool("bitti") && !sefer.get_dictionary("duellolar").empty()) {
            sefer.erase("duellolar");
            sefer.set("bitti", true);
        }
    }
    dunya.set("botlar_kaldirildi", true);
    return true;
}

// This world has no computer players, so there are no arena candidates, and the lookups and boss
// attempts below answer in the same way.
motor::Array DenemeDunyasiServisi::arena_adaylari(int /*arena_grubu*/, std::string_view /*haric*/) const
{
    return {};
}

motor::Dictionary DenemeDunyasiServisi::bot_al(std::string_view /*kimlik*/) const
{
    return {};
}

bool DenemeDunyasiServisi::bot_boss_hakki_var(const motor::Dictionary& /*oyuncu*/, std::int64_t /*zaman*/) const
{
    return false;
}

bool DenemeDunyasiServisi::bot_boss_baslat(std::string_view /*kimlik*/, std::string_view /*bilet*/,
                                           std::int64_t /*zaman*/)
{
    return false;
}

// bot_boss_baslat never grants an attempt, so there is no result to record.
void DenemeDunyasiServisi::bot_boss_bitir(std::string_view /*kimlik*/, std::string_view /*bilet*/,
                                          bool /*kazandi*/, int /*zorluk*/)
{
}

// Picks the next allowed soldier in layout order and returns the index to continue from. With
// layout [0, 2, 1], soldiers [A, B, C], allowed [A, B] and index 1, C is skipped, B is chosen and
// the index becomes 3; the next call wraps to place 0 and gives A.
motor::Dictionary DenemeDunyasiServisi::duzenden_sec(const motor::Array& duzen, std::int64_t index,
                                                     const motor::Array& irk_askerleri, const motor::Array& uygun)
{
    // With nothing allowed the soldier is an empty text and the index does not move.
    if (uygun.empty())
        return motor::Dictionary{{"asker", ""}, {"index", index}};
    const auto boy = static_cast<std::int64_t>(duzen.size());
    const auto ordu_boyu = static_cast<std::int64_t>(irk_askerleri.size());
    // One full round at most, so a layout without an allowed soldier cannot loop forever. An empty
    // layout or army skips the loop, which also keeps zero out of the remainders.
    for (std::int64_t deneme = 0; deneme < boy && ordu_boyu > 0; ++deneme) {
        const std::int64_t yer = pozitif_mod(index, boy);
        ++index;
        // Layout numbers wrap round the size of the army: with three soldiers, number 4 means the
        // soldier at position 1.
        const motor::Variant aday = irk_askerleri.get(pozitif_mod(kayit::tam(duzen.get(yer)), ordu_boyu));
        if (uygun.has(aday))
            return motor::Dictionary{{"asker", aday}, {"index", index}};
    }
    // When the round finds no match, the first allowed soldier steps in.
    return motor::Dictionary{{"asker", uygun.get(0)}, {"index", index}};
}

} // namespace oyun
