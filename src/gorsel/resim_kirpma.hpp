// Trimming a picture to the part that shows: the rectangle of its pixels that are not fully transparent.
#pragma once

#include "motor/image.hpp"

namespace oyun {

// The part of a picture inside the rectangle of its non-transparent pixels; the picture itself when it has
// none or is already tight.
motor::ImagePtr seffaf_kenarlari_kirp(const motor::ImagePtr& resim);

} // namespace oyun
