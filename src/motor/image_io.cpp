// PNG reading and writing through SDL2_image.
#include "motor/image_io.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace motor {

namespace {

ImageResult failure(ImageError code, std::string text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    ImageResult r;
    r.code = code;
    r.error = std::move(text);
    return r;
}

bool fail_save(std::string text, std::string* error)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    if (error)
        *error = std::move(text);
    return false;
}

// The rename below must not overtake the data on the disk.
bool flush_to_disk(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

ImageResult load_png(const std::string& path)
{
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw)
        return failure(ImageError::file_not_found, "Resim dosyası bulunamadı: " + path);
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded)
        return failure(ImageError::decode_failed,
                       "Resim çözülemedi: " + path + " (" + std::string(IMG_GetError()) + ")");
    // RGBA32 is the byte-order alias: R, G, B, A in memory on every host. Colour keys become alpha here.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return failure(ImageError::decode_failed,
                       "Resim dönüştürülemedi: " + path + " (" + std::string(SDL_GetError()) + ")");
    if (rgba->w <= 0 || rgba->h <= 0) {
        SDL_FreeSurface(rgba);
        return failure(ImageError::invalid_image, "Resim boş: " + path);
    }

    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    for (int y = 0; y < img.height; ++y)
        std::memcpy(img.pixel(0, y), src + static_cast<std::size_t>(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    ImageResult r;
    r.image = std::move(img);
    return r;
}

bool save_png(const Image& image, const std::string& path, std::string* error)
{
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return fail_save("PNG kaydedilemedi, resim geçersiz: " + path, error);

    // SDL wants a mutable pointer but only reads the pixels while saving.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return fail_save("PNG kaydedilemedi: " + path + " (" + SDL_GetError() + ")", error);

    const std::string temp = path + ".tmp";
    int rc = IMG_SavePNG(surface, temp.c_str());
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (rc != 0 || !flush_to_disk(temp)) {
        std::filesystem::remove(temp, ec);
        return fail_save("PNG kaydedilemedi: " + path + " (" + IMG_GetError() + ")", error);
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::string why = ec.message();
        std::filesystem::remove(temp, ec);
        return fail_save("PNG kaydedilemedi: " + path + " (" + why + ")", error);
    }
    return true;
}

} // namespace motor
