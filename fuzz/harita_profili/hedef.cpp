// The map scene started on any profile file and left by its back button: a file that does not read as a JSON
// object is left byte for byte; any other comes back as an object with every key of other writers as it was,
// the three map keys as the map holds them and a location that is a castle of the map.
#include "harita/HaritaEkrani.hpp"
#include "harita/HaritaIzgarasi.hpp"
#include "harita_sahnesi.hpp"
#include "motor/clock.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "sistem/ProfilDosyasi.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

motor::SceneTree* agac = nullptr;

bool harita_anahtari_mi(std::string_view anahtar)
{
    return anahtar == "oyuncunun_bulundugu_kale_id" || anahtar == "oyuncunun_katildigi_kale_savaslari" ||
           anahtar == "kale_turnuvalari";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    agac = &fuzz::harita_agaci();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    const std::string p = fuzz::profil_olarak_yaz(bayt);
    const oyun::profil_dosyasi::Okuma once = oyun::profil_dosyasi::oku(p);

    auto* h =
        static_cast<oyun::HaritaEkrani*>(agac->set_current_scene(std::make_unique<oyun::HaritaEkrani>(p)));
    agac->process_frame(1.0 / 60.0);
    FUZZ_GEREKLI(h->model.baglantilar.size() == 61u, "yol ağı 61 yol değil");
    // A race with no start castle on the map has nowhere to stand.
    const bool yersiz =
        h->oyuncunun_bulundugu_kale_id.empty() && h->_irkin_ilk_ana_kalesini_al(h->aktif_oyuncu_irki).empty();
    FUZZ_GEREKLI(h->model.kale_al(h->oyuncunun_bulundugu_kale_id) != nullptr || yersiz,
                 "konum haritada bir kale değil");
    for (const oyun::HaritaKalesi& k : h->model.kaleler)
        FUZZ_GEREKLI(oyun::harita::bilinen_sahip_mi(k.sahip), "bilinmeyen sahip kabul edildi");
    const std::string konum = h->oyuncunun_bulundugu_kale_id;
    const std::size_t katildigi = h->oyuncunun_katildigi_kale_savaslari.size();
    const motor::Dictionary turnuvalar = h->kale_turnuvalari.duplicate(true);
    h->_haritadan_ana_menuye_don();
    agac->process_frame(1.0 / 60.0);
    agac->set_current_scene(nullptr);

    const std::optional<std::string> sonra = motor::fs::read_file(p);
    FUZZ_GEREKLI(!motor::fs::exists(p + ".tmp"), "geçici dosya kaldı");
    if (once.durum == oyun::profil_dosyasi::OkumaDurumu::bozuk) {
        FUZZ_GEREKLI(sonra == std::optional<std::string>(std::string(bayt)),
                     "okunamayan profilin üzerine yazıldı");
        return 0;
    }
    const std::optional<motor::Dictionary> yazilan = sonra ? motor::json::parse_object(*sonra) : std::nullopt;
    FUZZ_GEREKLI(yazilan.has_value(), "harita profili JSON nesnesi olarak yazmadı");
    for (const auto& [anahtar, deger] : once.belge) {
        if (!harita_anahtari_mi(anahtar.as_string_view()))
            FUZZ_GEREKLI(yazilan->get(anahtar.as_string()) == deger, "başka bir yazarın anahtarı değişti");
    }
    FUZZ_GEREKLI(yazilan->get_string("oyuncunun_bulundugu_kale_id") == konum, "konum kaydedilmedi");
    FUZZ_GEREKLI(yazilan->get_array("oyuncunun_katildigi_kale_savaslari").size() == katildigi,
                 "katılınan savaşlar kaydedilmedi");
    FUZZ_GEREKLI(yazilan->get("kale_turnuvalari") == motor::Variant(turnuvalar), "turnuvalar kaydedilmedi");
    return 0;
}
