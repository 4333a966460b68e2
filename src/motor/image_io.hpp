// Reading and writing pictures as PNG files (RGBA8 in memory).
#pragma once

#include "motor/image.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace motor {

// Numeric causes, shown by callers as "Hata kodu".
enum class ImageError : int {
    none = 0,
    file_not_found = 1,
    decode_failed = 2,
    write_failed = 3,
    invalid_image = 4,
    not_png = 5,
    too_large = 6,
};

// Outside bytes are decoded within these bounds, so a damaged or hostile file fails fast. The largest picture
// the game draws is a full backdrop of the 1600 x 900 canvas; the limits leave room for art drawn at more
// than twice that.
inline constexpr int MAX_IMAGE_SIDE = 4096;
inline constexpr std::int64_t MAX_IMAGE_PIXELS = std::int64_t{MAX_IMAGE_SIDE} * MAX_IMAGE_SIDE;
inline constexpr std::size_t MAX_IMAGE_FILE_BYTES = 64u << 20;

struct ImageResult
{
    std::optional<Image> image;
    ImageError code = ImageError::none;
    // Turkish, naming the file; empty on success.
    std::string error;

    explicit operator bool() const { return image.has_value(); }
};

// Decodes a PNG file into RGBA8. A missing file, one of another format (told by its first bytes, whatever
// its name), a broken or truncated one, or one beyond the limits above gives an error result and one
// Turkish console line naming the file, never a crash, a hang or a huge allocation. Paths are UTF-8.
ImageResult load_png(const std::string& path);
// The same for bytes already in memory; `name` is what the console line calls them.
ImageResult decode_png(std::string_view bytes, const std::string& name);

// Writes the picture as a PNG through fs::write_atomic, so a crash never leaves a half-written file. Returns
// false with a Turkish console line (and *error if given).
bool save_png(const Image& image, const std::string& path, std::string* error = nullptr);

} // namespace motor
