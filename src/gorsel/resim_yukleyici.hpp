// Picture loading by resource path: one cached picture per file, and a search by folded file name for a
// picture that stands in another folder or is spelt with other case or Turkish letters.
#pragma once

#include "motor/image.hpp"
#include "motor/sprite.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

// The matching key of a file name: "İ" and "I" become "i", the text is lower-cased (Latin, Greek and
// Cyrillic letters), then "ı", "ü", "ö", "ş", "ğ", "ç" become "i", "u", "o", "s", "g", "c". Other letters
// and marks stay, so "â" never matches "a".
std::string dosya_adi_eslestirme_anahtari(std::string_view metin);

// The resource path of the first file, depth first through the folders in name order and skipping hidden
// entries, whose own name folds like `dosya_adi`'s last component; empty, with a console line, when none
// does. The folded names are indexed once per resource folder, so a miss costs one hash look-up.
std::string res_icinde_dosya_bul(std::string_view dosya_adi);

// Loads a picture by its resource path (or an absolute file path). A path that does not load is looked up
// by its folded file name and then decoded directly; a picture that fails is reported once and gives null.
// Every file is decoded once: the same path (and the path found for it) returns the same picture.
motor::ImagePtr png_yukle(std::string_view resim_yolu);

// A frame set with one animation "default" at `hiz` frames a second, looping or not, holding the pictures
// that load (through `yukleyici`, png_yukle when empty), in order; a picture that does not load is skipped
// with a console line (once per path).
using ResimYukleyici = std::function<motor::ImagePtr(const std::string&)>;
std::shared_ptr<motor::SpriteFrames>
sprite_frames_pnglerden_olustur(const std::vector<std::string>& resim_yollari, double hiz, bool dongu,
                                const ResimYukleyici& yukleyici = {});

// ---- Diagnostics (tests and benchmarks) ----
// How many times the folded-name index has been built since the program started.
std::size_t katlanmis_ad_dizini_kurulum_sayisi();
// How many picture files have been decoded since the program started.
std::size_t png_cozme_sayisi();
// Changes whenever the caches above are dropped (a reset or another resource folder); caches built on them
// compare it to know when to drop their own.
std::uint64_t gorsel_onbellek_kusagi();
// Forgets every cached picture, failure and index (and the engine's resource index), as after adding files
// under the resource folder. Switching the resource folder does this by itself.
void gorsel_onbellegini_sifirla();

} // namespace oyun
