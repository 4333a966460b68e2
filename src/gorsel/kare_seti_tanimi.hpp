// Our frame-set description files: named animations with their speed, loop flag and picture files.
#pragma once

#include "motor/sprite.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

// A frame-set description is a JSON file named "<name>.kareler.json" that stands beside its pictures, for a
// set that is shipped ready-made rather than built from a unit's picture table (the militia's walk, attack
// and death sets). Its object holds "animasyonlar", an object of named animations (the game reads
// "default"); each animation is an object with "kareler", the list of its picture files in play order,
// relative to the description's own folder ("res://" in front of a path starts it at the resource root),
// "hiz", its speed in frames per second (a positive number, 5 when left out) and "dongu", whether it loops
// (true when left out). Other keys are ignored, so the format can grow. A file is read once; a missing or
// broken file, an animation without "kareler" or a speed that is not positive makes the whole description
// fall back, with a console line naming the file and the fault.
struct KareSetiTanimi
{
    struct Animasyon
    {
        std::string ad;
        double hiz = 5.0;
        bool dongu = true;
        std::vector<std::string> kareler; // as written in the file
    };
    std::vector<Animasyon> animasyonlar; // in file order

    const Animasyon* animasyon(std::string_view ad) const;
};

// Parses a description's text; nullopt with the fault in Turkish in *hata when it is not a valid one.
std::optional<KareSetiTanimi> kare_seti_tanimini_coz(std::string_view metin, std::string* hata = nullptr);

// A picture path of a description at `tanim_yolu`, resolved against its folder; nullopt when it climbs out
// of the resource folder (a frame set only names pictures among the resources).
std::optional<std::string> kare_seti_resim_yolu(std::string_view tanim_yolu, std::string_view kare);

// The frame set of the description at resource path `tanim_yolu`, built once and then shared: every
// animation of the file with the pictures that load (a picture that does not, or a path outside the
// resources, is skipped with a console line). A missing or broken description, or one without "default", gives a set whose "default" has no
// frame at `yedek_hiz` frames a second looping as `yedek_dongu`, with a console line.
std::shared_ptr<motor::SpriteFrames> kare_seti_tanimini_yukle(std::string_view tanim_yolu, double yedek_hiz,
                                                              bool yedek_dongu);

} // namespace oyun
