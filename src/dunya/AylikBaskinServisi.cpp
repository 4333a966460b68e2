// The monthly raid rules: raid months, their castles' ten-stage defences and the attempts at them.
#include "dunya/AylikBaskinServisi.hpp"

#include "dunya/DenemeDunyasiServisi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "gelisim/TurkiyeTakvimi.hpp"
#include "motor/clock.hpp"
#include "motor/format.hpp"

#include <algorithm>

namespace oyun {

namespace {

constexpr std::string_view MESAJ_BASLADI = "%s aylık baskını başladı. %d kale, 10 savunma aşaması; son süre TR 23.59.59.";
constexpr std::string_view MESAJ_BITTI = "%s: %s";
constexpr std::string_view MESAJ_KORUNDU = "10 aşama savunuldu; kale sahibinde kaldı.";
constexpr std::string_view MESAJ_DUSTU =
    "Savunma tamamlanamadı; yabancı ordu çekildi, Osmanlı garnizonu yerleşti.";

// A month id or stage as text, also when a file gave it back as a number.
std::string kimlik_metni(const motor::Variant& deger)
{
    // Months are keyed by text such as "24300", so a number has to become the same digits or the
    // lookup in deneme_bitir would find nothing.
    if (deger.is_number())
        return std::to_string(deger.as_int());
    return deger.as_string();
}

void sistem_mesaji(DenemeDunyasiServisi& s, const std::string& metin, std::int64_t zaman)
{
    s.mesaj_ekle("genel", "", "Sistem", metin, zaman);
}

// Every raid of every month, in record order.
template <class F> void baskinlari_gez(const DenemeDunyasiServisi& s, F&& islem)
{
    for (const auto& [ay_kimligi, ay] : s.dunya.get_dictionary("aylik_baskinlar")) {
        const motor::Dictionary ay_kaydi = ay.as_dictionary();
        for (const auto& [kale, baskin] : ay_kaydi.get_dictionary("kaleler"))
            islem(ay_kaydi, baskin.as_dictionary());
    }
}

} // namespace

// Numbering months without a break makes differences work across a year's end: December 2024 is
// 24299 and January 2025 is 24300.
std::int64_t AylikBaskinServisi::ay_no(std::int64_t t)
{
    const TakvimGunu g = turkiye_takvim_gunu(static_cast<double>(t));
    return static_cast<std::int64_t>(g.yil) * 12 + g.ay - 1;
}

// The raiding army follows from the months passed since the reference month. That month and
// earlier ones have no raid; after it odd differences give "ingiliz" and even ones "fransiz". With
// a reference in January, February gives 1 and March gives 2.
std::string AylikBaskinServisi::tur_al(const DenemeDunyasiServisi& s, std::int64_t t)
{
    // Without a stored start the reference falls back to t itself, so the difference is 0 and no
    // raid comes.
    const std::int64_t baslangic = kayit::tam(s.dunya, "baslangic", t);
    const std::int64_t referans = kayit::tam(s.dunya, "aylik_baslangic_unix", baslangic);
    const std::int64_t fark = ay_no(t) - ay_no(referans);
    if (fark <= 0)
        return {};
    return fark % 2 == 1 ? "ingiliz" : "fransiz";
}

// The window is half open: at bitis itself the raid is no longer returned, even if its durum still
// reads "suruyor". The result shares its data with the world record, so a set by the caller
// changes the stored raid.
motor::Dictionary AylikBaskinServisi::aktif_baskin(const DenemeDunyasiServisi& s, std::string_view kale_id,
                                                   std::int64_t t)
{
    for (const auto& [ay_kimligi, ay] : s.dunya.get_dictionary("aylik_baskinlar")) {
        const motor::Dictionary ay_kaydi = ay.as_dictionary();
        if (kayit::tam(ay_kaydi, "baslangic") > t || t >= kayit::tam(ay_kaydi, "bitis"))
            continue;
        const motor::Dictionary baskin = ay_kaydi.get_dictionary("kaleler").get_dictionary(kale_id);
        if (baskin.get_string("durum") == "suruyor")
            return baskin;
    }
    return {};
}

// Repeated calls are harmless, because the month's entry in aylik_baskinlar marks the start as
// done. The entry is made only on day 1, so a month without a call on that day gets no raid.
void AylikBaskinServisi::baslat(DenemeDunyasiServisi& s, std::int64_t t)
{
    const std::string ordu = tur_al(s, t);
    if (ordu.empty())
        return;
    const std::string ay = std::to_string(ay_no(t));
    motor::Dictionary aylar = kayit::sozluk(s.dunya, "aylik_baskinlar");
    if (aylar.has(ay))
        return;
    if (turkiye_takvim_gunu(static_cast<double>(t)).gun != 1)
        return;
    motor::Dictionary kaleler;
    for (const KaleSatiri& kale : s.kaleler) {
        if (kale.baslangic)
            continue;
        const std::string sahip = s.kale_sahibi(kale.id);
        if (sahip == "osmanli")
            continue;
        kaleler.set(kale.id, motor::Dictionary{{"id", ay + ":" + std::string(kale.id)},
                                               {"ay", ay},
                                               {"kale_id", kale.id},
                                               {"tur", ordu},
                                               {"savunan", sahip},
                                               {"asama", 1},
                                               {"tamamlanan", 0},
                                               {"durum", "suruyor"},
                                               {"deneme", ""},
                                               {"sonuclar", motor::Array()}});
    }
    const std::int64_t adet = static_cast<std::int64_t>(kaleler.size());
    // The month is stored even when no castle qualified, which keeps the start message from being
    // sent twice. bitis is counted from t, so t has to be the start moment itself: midnight gives
    // t + 86400, the next midnight.
    aylar.set(ay, motor::Dictionary{{"id", ay},
                                    {"tur", ordu},
                                    {"baslangic", t},
                                    {"bitis", t - BASLANGIC_SAATI * 3600 + 86400},
                                    {"kaleler", kaleler}});
    sistem_mesaji(s, motor::format(MESAJ_BASLADI, {ordu == "ingiliz" ? "İngiliz" : "Fransız", adet}), t);
}

// Every ending of a raid passes through here. The durum check lets only the first ending count, so
// the result, the ownership and the message are written once. baskin comes by value but still
// shares the stored record.
void AylikBaskinServisi::sonuclandir(DenemeDunyasiServisi& s, motor::Dictionary baskin, bool korundu,
                                     std::int64_t t, const std::string& neden)
{
    if (baskin.get_string("durum") != "suruyor")
        return;
    baskin.set("durum", korundu ? "korundu" : "osmanli");
    baskin.set("neden", neden);
    baskin.set("sonuc_saati", t);
    baskin.set("deneme", "");
    const std::string kale = baskin.get_string("kale_id");
    if (!korundu) {
        // A lost castle gets a new ownership entry in place of the old one, with its bonus time at
        // 0. A defended castle keeps its entry untouched.
        kayit::sozluk(s.dunya, "sahiplikler")
            .set(kale, motor::Dictionary{{"sahip", "osmanli"}, {"bonus_bitis_unix", 0}, {"garnizon", "osmanli"}});
    }
    sistem_mesaji(s, motor::format(MESAJ_BITTI, {kale, korundu ? MESAJ_KORUNDU : MESAJ_DUSTU}), t);
}

void AylikBaskinServisi::sureleri_bitir(DenemeDunyasiServisi& s, std::int64_t t)
{
    // The expired raids are collected first and closed after the walk, so the record is not
    // changed while baskinlari_gez goes through it. Each is dated to its own bitis, not to t,
    // however late this call comes.
    std::vector<std::pair<motor::Dictionary, std::int64_t>> bitenler;
    baskinlari_gez(s, [&](const motor::Dictionary& ay, const motor::Dictionary& baskin) {
        const std::int64_t bitis = kayit::tam(ay, "bitis");
        if (bitis <= t && baskin.get_string("durum") == "suruyor")
            bitenler.emplace_back(baskin, bitis);
    });
    for (auto& [baskin, bitis] : bitenler)
        sonuclandir(s, baskin, false, bitis, std::string(NEDEN_SURE_DOLDU));
}

// Opens one attempt at a time: the token stored in the raid blocks another until it is cleared.
// The race must be both the defender noted at the start and the present owner. The returned
// dictionary is the ticket that deneme_bitir checks later.
motor::Dictionary AylikBaskinServisi::deneme_baslat(DenemeDunyasiServisi& s, std::string_view kale_id,
                                                    std::string_view irk, std::int64_t t)
{
    motor::Dictionary baskin = aktif_baskin(s, kale_id, t);
    if (baskin.empty() || baskin.get_string("savunan") != irk || s.kale_sahibi(kale_id) != irk)
        return {};
    if (!baskin.get_string("deneme").empty())
        return {};
    // Monotonic microseconds, never repeated within a run even when the clock stands still.
    static std::uint64_t son_an = 0;
    son_an = std::max(son_an + 1, motor::clock().ticks_usec());
    const std::int64_t asama = kayit::tam(baskin, "asama", 1);
    // If the last token used 500 and the clock still reads 500, son_an becomes 501, and stage 3
    // gets "501:3".
    const std::string jeton = std::to_string(son_an) + ":" + std::to_string(asama);
    baskin.set("deneme", jeton);
    return motor::Dictionary{{"id", baskin.get("id")},   {"ay", baskin.get("ay")},
                             {"kale_id", kale_id},       {"tur", baskin.get("tur")},
                             {"asama", asama},           {"deneme", jeton}};
}

// Returns true whenever the raid's record changed, so also for a lost stage or a raid out of time.
// False means that nothing was touched.
bool AylikBaskinServisi::deneme_bitir(DenemeDunyasiServisi& s, const motor::Dictionary& deneme, bool kazandi,
                                      std::int64_t t)
{
    // The raid is found through the ticket and not through aktif_baskin, which would skip a raid
    // whose time ran out during the battle.
    const motor::Dictionary ay = s.dunya.get_dictionary("aylik_baskinlar").get_dictionary(kimlik_metni(deneme.get("ay")));
    motor::Dictionary baskin = ay.get_dictionary("kaleler").get_dictionary(deneme.get_string("kale_id"));
    if (baskin.empty() || baskin.get_string("durum") != "suruyor")
        return false;
    const std::string jeton = baskin.get_string("deneme");
    const std::int64_t asama = kayit::tam(baskin, "asama", 1);
    // Only the ticket of the open attempt is accepted. A second report of the same battle fails,
    // because the first one emptied the stored token.
    if (jeton.empty() || jeton != deneme.get_string("deneme") || asama != kayit::tam(deneme, "asama", -1))
        return false;
    const std::int64_t bitis = kayit::tam(ay, "bitis");
    // A win reported at or after bitis still loses the castle, and the result is dated to bitis.
    if (t >= bitis) {
        sonuclandir(s, baskin, false, bitis, std::string(NEDEN_SURE_DOLDU));
        return true;
    }
    kayit::liste(baskin, "sonuclar").push_back(motor::Dictionary{{"asama", asama}, {"kazandi", kazandi}, {"saat", t}});
    baskin.set("deneme", "");
    if (!kazandi) {
        sonuclandir(s, baskin, false, t, motor::format(NEDEN_ASAMADA_YENILDI, {asama}));
        return true;
    }
    // Winning stage 9 sets tamamlanan to 9 and asama to 10. Winning stage 10 sets tamamlanan to 10
    // and closes the raid as held.
    baskin.set("tamamlanan", asama);
    if (asama >= ASAMA_SAYISI)
        sonuclandir(s, baskin, true, t, std::string(NEDEN_TAMAMLANDI));
    else
        baskin.set("asama", asama + 1);
    return true;
}

// Treats every open token as an abandoned battle and loses the whole raid, not just the stage.
// Call it only while no battle is being played, as a live attempt would be lost too. The result
// tells the caller whether there is something to save.
bool AylikBaskinServisi::yarim_kalanlari_bitir(DenemeDunyasiServisi& s, std::int64_t t)
{
    std::vector<motor::Dictionary> yarim;
    baskinlari_gez(s, [&](const motor::Dictionary&, const motor::Dictionary& baskin) {
        if (baskin.get_string("durum") == "suruyor" && !baskin.get_string("deneme").empty())
            yarim.push_back(baskin);
    });
    for (motor::Dictionary& baskin : yarim)
        sonuclandir(s, baskin, false, t, std::string(NEDEN_OYUNDAN_CIKILDI));
    return !yarim.empty();
}

} // namespace oyun
