// The server's world view taken by the online world node and read by the world's rules and map panels:
// the node is ready exactly when the view is a non-empty dictionary, holds a copy of it that no later change of
// the state reaches, answers every save with false, writes no file, and its readers leave the record as it is.
#include "cevrimici/SunucuDunyasi.hpp"
#include "dunya/KaleDuelloServisi.hpp"
#include "harita/KalePaneliGorunumleri.hpp"
#include "harita/KomutanVeTekrarModelleri.hpp"
#include "hedef_ortami.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"

#include <cstdint>
#include <filesystem>

namespace {

struct Ortam
{
    Ortam() { motor::set_user_data_dir(fuzz::gecici_klasor().yol().string()); }
};

bool klasor_bos()
{
    std::error_code ec;
    return std::filesystem::is_empty(fuzz::gecici_klasor().yol(), ec);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    static Ortam ortam;
    const auto belge = motor::json::parse(fuzz::bayt_gorunumu(veri, boyut));
    if (!belge || !belge->is_dictionary())
        return 0;
    // As the connection hands it over: the state's world view, {} when it is absent or no dictionary.
    motor::Dictionary durum = belge->as_dictionary();
    motor::Dictionary gorunum = durum.get_dictionary("world_view");
    const std::string metin = motor::json::write(gorunum);

    oyun::SunucuDunyasi dunya;
    dunya.uygula(gorunum);
    FUZZ_GEREKLI(dunya.hazir == !gorunum.empty(), "hazır bayrağı görünümle uyuşmuyor");
    FUZZ_GEREKLI(motor::json::write(dunya.servis.dunya) == metin, "dünya kaydı görünümün aynısı değil");
    gorunum.set("sonradan_eklenen", 1);
    if (gorunum.has("sahiplikler"))
        gorunum.get_dictionary("sahiplikler").set("kale_001", motor::Dictionary{{"sahip", "elf"}});
    FUZZ_GEREKLI(motor::json::write(dunya.servis.dunya) == metin, "durumdaki değişiklik dünya kaydına ulaştı");

    // The readers the world screens use, for every castle and race.
    const std::int64_t simdi = oyun::DenemeDunyasiServisi::simdi();
    const oyun::DenemeDunyasiServisi& s = dunya.servis;
    (void)dunya.profiller();
    (void)dunya.kalan("hikaye");
    const motor::Dictionary mac = dunya.oyuncu_kale_maci();
    for (const oyun::KaleSatiri& kale : oyun::DenemeDunyasiVerisi::KALELER) {
        (void)s.kale_sahibi(kale.id);
        for (std::string_view irk : oyun::DenemeDunyasiServisi::IRKLAR)
            (void)s.kale_uygun(kale.id, irk, simdi);
        (void)oyun::kampanya_gorunumu(s, kale.id, "ork", simdi, "", dunya.oyuncu_kale_maci(kale.id));
        (void)oyun::KaleDuelloServisi::rapor_metni(s, kale.id);
        for (const auto& [gun, sefer] : s.dunya.get_dictionary("seferler")) {
            if (!sefer.is_dictionary())
                continue;
            const motor::Dictionary cephe = sefer.as_dictionary().get_dictionary("duellolar").get_dictionary(kale.id);
            if (cephe.empty())
                continue;
            (void)oyun::komutan_paneli_gorunumu(cephe, "ork", kale.id);
            (void)oyun::komutan_kontrolleri_acik(cephe, "ork", simdi);
        }
    }
    FUZZ_GEREKLI(motor::json::write(dunya.servis.dunya) == metin, "okuyucular dünya kaydını değiştirdi");

    FUZZ_GEREKLI(!dunya.kaydet() && !dunya.deneme_baslat("hikaye") &&
                     !dunya.aylik_baskin_sonucunu_kaydet(mac, true),
                 "çevrimiçi dünya yerel bir kaydı kabul etti");
    dunya.kapanis_istegi();
    FUZZ_GEREKLI(klasor_bos(), "çevrimiçi dünya bir dosya yazdı");

    dunya.uygula(motor::Dictionary());
    FUZZ_GEREKLI(!dunya.hazir && dunya.servis.dunya.empty(), "boş görünümden sonra dünya hazır kaldı");
    return 0;
}
