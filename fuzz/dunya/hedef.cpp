// World file: a file that is not a JSON object holding a "botlar" list leaves the world off and is never
// written over; any other loads, survives the world's operations, and saves to a file that reads back as
// the same record.
#include "dunya/DenemeDunyasi.hpp"
#include "dunya/KaleDuelloServisi.hpp"
#include "hedef_ortami.hpp"
#include "motor/clock.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// Monday 2 March 2026, 16:30 Turkish time: registration is open and the day's campaign is near.
constexpr double SIMDI = 1772458200.0;
motor::ManualClock saat{0, SIMDI};

bool dunya_dosyasi_mi(const std::optional<motor::Dictionary>& belge)
{
    const motor::Variant* botlar = belge ? belge->find("botlar") : nullptr;
    return botlar && botlar->is_array();
}

// What a player and the map can do to a loaded world in an evening.
void dunyayi_kullan(oyun::DenemeDunyasi& d)
{
    using D = oyun::KaleDuelloServisi;
    oyun::DenemeDunyasiServisi& s = d.servis;
    const std::int64_t simdi = oyun::DenemeDunyasiServisi::simdi();
    const std::int64_t gun = oyun::DenemeDunyasiServisi::gun_no(simdi);
    for (const char* tur : {"hikaye", "devriye", "boss", "arena", "asi"}) {
        (void)d.kalan(tur);
        (void)d.deneme_baslat(tur);
    }
    (void)d.harita_profilini_esitle(motor::Dictionary{{"klan_bagis_puani", 1}});
    (void)D::taslak_hazirla(s, gun, simdi);
    for (const oyun::KaleSatiri& kale : oyun::DenemeDunyasiVerisi::KALELER) {
        (void)D::rapor_metni(s, kale.id);
        (void)s.kale_sahibi(kale.id);
        for (std::string_view irk : oyun::DenemeDunyasiServisi::IRKLAR) {
            (void)s.kale_uygun(kale.id, irk);
            (void)oyun::AylikBaskinServisi::deneme_baslat(s, kale.id, irk, simdi);
        }
        (void)s.kaleye_kaydet(kale.id, motor::Dictionary{{"irk", "ork"}}, simdi);
    }
    (void)d.oyuncu_kale_maci();
    const motor::Array bekleyen = D::bekleyenler(s);
    for (const motor::Variant& mac : bekleyen)
        (void)D::kaydet(s, mac.as_dictionary().get_string("id"), motor::Dictionary{{"kazanan", "berabere"}}, simdi);
    (void)oyun::AylikBaskinServisi::yarim_kalanlari_bitir(s, simdi);
    (void)s.ilerlet(simdi + 2 * 86400);
    (void)s.klan_gelistir("ork", "casusluk");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    motor::set_clock(&saat);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    fuzz::gecici_klasor().temizle();
    saat.set_unix_time(SIMDI);
    const std::string dunya_yolu = fuzz::gecici_klasor() / "deneme_dunyasi.json";
    const std::string profil_yolu = fuzz::gecici_klasor() / "oyuncu_profili.json";
    fuzz::dosyaya_yaz(dunya_yolu, bayt);
    const bool gecerli = dunya_dosyasi_mi(motor::json::parse_object(bayt));

    oyun::DenemeDunyasi dugum(dunya_yolu, profil_yolu);
    dugum.baslat();
    if (!gecerli) {
        FUZZ_GEREKLI(!dugum.hazir, "okunamayan dünya açıldı");
        FUZZ_GEREKLI(!dugum.kaydet(), "okunamayan dünyanın üzerine kaydedildi");
        FUZZ_GEREKLI(motor::fs::read_file(dunya_yolu) == bayt, "okunamayan dünya dosyası değişti");
        FUZZ_GEREKLI(!motor::fs::exists(profil_yolu), "okunamayan dünya profil yazdı");
        return 0;
    }
    FUZZ_GEREKLI(dugum.hazir, "okunan dünya açılmadı");
    // Twice, so the second save reuses the text the first kept of the parts that did not change.
    for (int tur = 0; tur < 2; ++tur) {
        dunyayi_kullan(dugum);
        FUZZ_GEREKLI(dugum.kaydet(), "dünya kaydedilemedi");
        // The saved file reads back as the record.
        const std::optional<motor::Dictionary> yazilan =
            motor::json::parse_object(motor::fs::read_file(dunya_yolu).value_or(""));
        FUZZ_GEREKLI(dunya_dosyasi_mi(yazilan), "kaydedilen dünya okunamıyor");
        FUZZ_GEREKLI(*yazilan == dugum.servis.dunya, "kaydedilen dünya aynı okunmadı");
        saat.set_unix_time(SIMDI + 3 * 86400);
    }
    // A second start takes it as a world.
    oyun::DenemeDunyasi ikinci(dunya_yolu, profil_yolu);
    ikinci.baslat();
    FUZZ_GEREKLI(ikinci.hazir, "kaydedilen dünya ikinci açılışta açılmadı");
    return 0;
}
