// Reading and writing pictures as PNG files (RGBA8 in memory).
#pragma once

#include "motor/image.hpp"

#include <optional>
#include <string>

namespace motor {

// Numeric causes, shown by callers as "Hata kodu".
enum class ImageError : int {
    none = 0,
    file_not_found = 1,
    decode_failed = 2,
    write_failed = 3,
    invalid_image = 4,
};

struct ImageResult
{
    std::optional<Image> image;
    ImageError code = ImageError::none;
    // Turkish, naming the file; empty on success.
    std::string error;

    explicit operator bool() const { return image.has_value(); }
};

// Decodes a picture file (PNG, or any other format SDL2_image reads) into RGBA8. A missing or broken file
// gives an error result and a Turkish console line, never a crash. Paths are UTF-8.
ImageResult load_png(const std::string& path);

// Writes the picture as a PNG through fs::write_atomic, so a crash never leaves a half-written file. Returns
// false with a Turkish console line (and *error if given).
bool save_png(const Image& image, const std::string& path, std::string* error = nullptr);

} // namespace motor
