// PNG reading and writing through SDL2_image.
#include "motor/image_io.hpp"

#include "motor/console.hpp"
#include "motor/files.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

namespace motor {

namespace {

ImageResult failure(ImageError code, std::string text)
{
    console_error(text);
    ImageResult r;
    r.code = code;
    r.error = std::move(text);
    return r;
}

bool fail_save(std::string text, std::string* error)
{
    console_error(text);
    if (error)
        *error = std::move(text);
    return false;
}

// An SDL stream that writes into a growing string, so the encoded PNG can go through write_atomic.
struct MemoryOut
{
    std::string bytes;
    std::size_t pos = 0;
};

Sint64 mem_size(SDL_RWops* rw)
{
    return static_cast<Sint64>(static_cast<MemoryOut*>(rw->hidden.unknown.data1)->bytes.size());
}

Sint64 mem_seek(SDL_RWops* rw, Sint64 offset, int whence)
{
    auto* m = static_cast<MemoryOut*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(m->pos)
                                          : static_cast<Sint64>(m->bytes.size());
    Sint64 to = base + offset;
    if (to < 0)
        return SDL_SetError("negative seek");
    m->pos = static_cast<std::size_t>(to);
    return to;
}

std::size_t mem_read(SDL_RWops* rw, void* ptr, std::size_t size, std::size_t num)
{
    auto* m = static_cast<MemoryOut*>(rw->hidden.unknown.data1);
    if (size == 0 || m->pos >= m->bytes.size())
        return 0;
    std::size_t n = std::min(num, (m->bytes.size() - m->pos) / size);
    std::memcpy(ptr, m->bytes.data() + m->pos, n * size);
    m->pos += n * size;
    return n;
}

std::size_t mem_write(SDL_RWops* rw, const void* ptr, std::size_t size, std::size_t num)
{
    auto* m = static_cast<MemoryOut*>(rw->hidden.unknown.data1);
    std::size_t len = size * num;
    if (m->pos + len > m->bytes.size())
        m->bytes.resize(m->pos + len);
    std::memcpy(m->bytes.data() + m->pos, ptr, len);
    m->pos += len;
    return num;
}

int mem_close(SDL_RWops* rw)
{
    SDL_FreeRW(rw);
    return 0;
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

    MemoryOut out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return fail_save("PNG kaydedilemedi: " + path + " (" + SDL_GetError() + ")", error);
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = mem_size;
    rw->seek = mem_seek;
    rw->read = mem_read;
    rw->write = mem_write;
    rw->close = mem_close;
    int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0 || out.bytes.empty())
        return fail_save("PNG kodlanamadı: " + path + " (" + IMG_GetError() + ")", error);
    // write_atomic writes its own console line naming the file.
    if (!fs::write_atomic(path, out.bytes)) {
        if (error)
            *error = "PNG kaydedilemedi: " + path;
        return false;
    }
    return true;
}

} // namespace motor
