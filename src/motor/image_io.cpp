// PNG reading through libpng from the file's bytes, within size limits; writing through SDL2_image.
#include "motor/image_io.hpp"

#include "motor/console.hpp"
#include "motor/files.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

bool beyond_limits(std::uint64_t w, std::uint64_t h)
{
    return w > MAX_IMAGE_SIDE || h > MAX_IMAGE_SIDE || w * h > static_cast<std::uint64_t>(MAX_IMAGE_PIXELS);
}

std::uint32_t big_endian_32(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::string size_text(std::uint64_t w, std::uint64_t h)
{
    return std::to_string(w) + " x " + std::to_string(h) + " piksel, en çok " +
           std::to_string(MAX_IMAGE_SIDE) + " x " + std::to_string(MAX_IMAGE_SIDE);
}

// One libpng read from memory. libpng reports errors by longjmp, so everything the decode touches after the
// setjmp lives in this object, made before it: nothing with a destructor is skipped by the jump.
struct PngDecoder
{
    const unsigned char* data;
    std::size_t size;
    std::size_t pos = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    Image image;
    std::vector<png_bytep> rows;
    std::string error;
    bool too_large = false;

    PngDecoder(const unsigned char* d, std::size_t n) : data(d), size(n) {}
    ~PngDecoder()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    // A read past the end is an error, never a retry: a chunk length that claims more than the file holds
    // stops the decode at once.
    static void read(png_structp p, png_bytep out, png_size_t n)
    {
        auto* self = static_cast<PngDecoder*>(png_get_io_ptr(p));
        if (n > self->size - self->pos)
            png_error(p, "dosya beklenenden kısa");
        std::memcpy(out, self->data + self->pos, n);
        self->pos += n;
    }
    static void on_error(png_structp p, png_const_charp message)
    {
        auto* self = static_cast<PngDecoder*>(png_get_error_ptr(p));
        self->error = message ? message : "";
        png_longjmp(p, 1);
    }
    // Warnings are about pieces we do not use; a damaged file could raise thousands of them.
    static void on_warning(png_structp, png_const_charp) {}

    bool run()
    {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, on_error, on_warning);
        if (!png) {
            error = "libpng başlatılamadı";
            return false;
        }
        info = png_create_info_struct(png);
        if (!info) {
            error = "libpng başlatılamadı";
            return false;
        }
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_set_read_fn(png, this, read);
        // Only the palette and transparency among the optional chunks matter for our pixels; the rest (texts,
        // colour profiles, ...) are skipped unread, so none of them can ask for a large buffer.
        static constexpr png_byte skipped[] = "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0"
                                              "sBIT\0sCAL\0sPLT\0sRGB\0sTER\0tEXt\0tIME\0zTXt";
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, skipped, sizeof skipped / 5);
        png_set_chunk_malloc_max(png, 1u << 20);
        png_set_chunk_cache_max(png, 64);

        png_read_info(png, info);
        png_uint_32 w = 0, h = 0;
        int depth = 0, color = 0;
        png_get_IHDR(png, info, &w, &h, &depth, &color, nullptr, nullptr, nullptr);
        if (beyond_limits(w, h)) {
            too_large = true;
            error = size_text(w, h);
            return false;
        }
        if (color == PNG_COLOR_TYPE_PALETTE)
            png_set_palette_to_rgb(png);
        if (color == PNG_COLOR_TYPE_GRAY && depth < 8)
            png_set_expand_gray_1_2_4_to_8(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS))
            png_set_tRNS_to_alpha(png);
        if (depth == 16)
            png_set_strip_16(png);
        if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(png);
        if (!(color & PNG_COLOR_MASK_ALPHA))
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) {
            error = "beklenmeyen piksel biçimi";
            return false;
        }

        image = Image(static_cast<int>(w), static_cast<int>(h));
        rows.resize(h);
        for (png_uint_32 y = 0; y < h; ++y)
            rows[y] = image.pixel(0, static_cast<int>(y));
        png_read_image(png, rows.data());
        return true;
    }
};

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
    if (!fs::is_file(path))
        return failure(ImageError::file_not_found, "Resim dosyası bulunamadı: " + path);
    std::optional<std::string> bytes = fs::read_file(path, MAX_IMAGE_FILE_BYTES);
    if (!bytes) {
        std::error_code ec;
        const bool big = std::filesystem::file_size(path, ec) > MAX_IMAGE_FILE_BYTES && !ec;
        return failure(big ? ImageError::too_large : ImageError::file_not_found,
                       "Resim dosyası okunamadı: " + path);
    }
    return decode_png(*bytes, path);
}

ImageResult decode_png(std::string_view bytes, const std::string& name)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 8 || png_sig_cmp(data, 0, 8) != 0)
        return failure(ImageError::not_png, "Resim dosyası PNG değil: " + name);
    // The header is the first chunk of every PNG: an oversized picture is refused before libpng reads on.
    if (bytes.size() >= 24 && std::memcmp(data + 12, "IHDR", 4) == 0) {
        const std::uint32_t w = big_endian_32(data + 16), h = big_endian_32(data + 20);
        if (beyond_limits(w, h))
            return failure(ImageError::too_large, "Resim çok büyük: " + name + " (" + size_text(w, h) + ")");
    }
    PngDecoder decoder(data, bytes.size());
    if (!decoder.run()) {
        const ImageError code = decoder.too_large ? ImageError::too_large : ImageError::decode_failed;
        return failure(code, "Resim çözülemedi: " + name + " (" + decoder.error + ")");
    }
    ImageResult r;
    r.image = std::move(decoder.image);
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
