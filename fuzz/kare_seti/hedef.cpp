// Frame-set descriptions: any file gives a set (its own or the fallback) whose pictures all come from
// inside the resource folder.
#include "gorsel/kare_seti_tanimi.hpp"
#include "gorsel/resim_yukleyici.hpp"
#include "hedef_ortami.hpp"
#include "motor/image_io.hpp"
#include "motor/paths.hpp"
#include "motor/resources.hpp"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A picture beside a frame of the description, and one just outside the resource folder.
    motor::Image resim(2, 2);
    fuzz::gecici_klasor().temizle();
    std::filesystem::create_directories(fuzz::gecici_klasor() / "kaynak/set");
    motor::save_png(resim, fuzz::gecici_klasor() / "kaynak/set/kare_1.png");
    motor::save_png(resim, fuzz::gecici_klasor() / "disari.png");
    motor::set_resource_dir(fuzz::gecici_klasor() / "kaynak");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    const std::string tanim_yolu = "set/yurume.kareler.json";
    fuzz::dosyaya_yaz(motor::resource_path(tanim_yolu), bayt);
    oyun::gorsel_onbellegini_sifirla();

    if (std::optional<oyun::KareSetiTanimi> tanim = oyun::kare_seti_tanimini_coz(bayt)) {
        for (const oyun::KareSetiTanimi::Animasyon& a : tanim->animasyonlar) {
            FUZZ_GEREKLI(a.hiz > 0.0, "hızı pozitif olmayan animasyon kabul edildi");
            for (const std::string& kare : a.kareler) {
                const std::optional<std::string> yol = oyun::kare_seti_resim_yolu(tanim_yolu, kare);
                if (!yol)
                    continue;
                const motor::ResourcePath p = motor::normalize_resource_path(*yol);
                FUZZ_GEREKLI(p.valid && p.relative == *yol && !p.relative.empty(),
                             "kare yolu kaynak klasörünün içinde değil");
            }
        }
    }
    const auto set = oyun::kare_seti_tanimini_yukle(tanim_yolu, 4.0, true);
    FUZZ_GEREKLI(set && set->animation("default"), "kare setinin \"default\" animasyonu yok");
    // The only picture outside the resources is 2 x 2 like the one inside; no frame may come from outside,
    // which shows as a frame that is not the cached inside picture.
    const motor::ImagePtr icerideki = oyun::png_yukle("set/kare_1.png");
    for (const std::string& ad : set->animation_names()) {
        for (int i = 0; i < set->frame_count(ad); ++i)
            FUZZ_GEREKLI(set->frame(ad, i) == icerideki, "kaynak klasörünün dışından bir kare yüklendi");
    }
    return 0;
}
