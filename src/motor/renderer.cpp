// SDL2 renderer: offscreen or windowed target, draw calls, texture cache keyed by picture and revision.
#include "motor/renderer.hpp"

#include "motor/basic_controls.hpp"
#include "motor/console.hpp"
#include "motor/image_io.hpp"
#include "motor/letterbox.hpp"
#include "motor/line_edit.hpp"
#include "motor/sprite.hpp"
#include "motor/text_draw.hpp"
#include "motor/text_measurer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace motor {

namespace {

Uint8 to_byte(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color to_sdl(Color c)
{
    return SDL_Color{to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
}

SDL_FRect to_sdl(const Rect2& r)
{
    return SDL_FRect{static_cast<float>(r.position.x), static_cast<float>(r.position.y),
                     static_cast<float>(r.size.x), static_cast<float>(r.size.y)};
}

// The colour a solid fill draws with, or none when nothing would show: an empty clip or a colour that the
// modulation leaves fully transparent.
std::optional<SDL_Color> solid_colour(bool clip_empty, Color c, Color modulate)
{
    if (clip_empty)
        return std::nullopt;
    const Color m = c * modulate;
    if (m.a <= 0.0f)
        return std::nullopt;
    return to_sdl(m);
}

// Whole pixels covered, rounding each edge to the nearest pixel boundary.
SDL_Rect to_pixels(const Rect2& r)
{
    int x0 = static_cast<int>(std::lround(r.position.x)), y0 = static_cast<int>(std::lround(r.position.y));
    int x1 = static_cast<int>(std::lround(r.end().x)), y1 = static_cast<int>(std::lround(r.end().y));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool is_convex(std::span<const Vec2> p)
{
    int sign = 0;
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        double cr = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        int s = cr > 1e-12 ? 1 : (cr < -1e-12 ? -1 : 0);
        if (s == 0)
            continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}

// The name an OpenGL renderer's driver gives itself when it draws on the processor (Mesa's llvmpipe,
// softpipe or swrast, as on a virtual display with no GPU), else empty. Such a driver spreads every frame over
// all cores and presents by copying it back, at several times the cost of the software renderer.
std::string cpu_rasterizer_name(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).substr(0, 6) != "opengl")
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* raw = get_string ? get_string(GL_RENDERER_NAME) : nullptr;
    if (!raw)
        return {};
    std::string name(reinterpret_cast<const char*>(raw));
    std::string lower = name;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(cpu) != std::string::npos)
            return name;
    return {};
}

// Below this many unchanged entries at the back of a frame, copying a cached layer saves nothing.
constexpr std::size_t MIN_LAYER_ENTRIES = 4;

// An entry that paints every pixel of the canvas opaquely: nothing drawn before it shows.
bool covers_canvas(const DrawEntry& e, double width, double height)
{
    if (e.overlay)
        return false;
    const auto* rect = dynamic_cast<const ColorRect*>(e.item);
    if (!rect || to_byte((rect->color() * e.modulate).a) != 255)
        return false;
    Rect2 g = e.xform.apply(Rect2(Vec2(), rect->size()));
    if (e.clip)
        g = e.clip->intersection(g);
    return g.position.x <= 0.0 && g.position.y <= 0.0 && g.end().x >= width && g.end().y >= height;
}

// The vertices of a solid fill: the points under the transform, all in one colour.
void solid_vertices(std::vector<SDL_Vertex>& verts, const Xform& xform, std::span<const Vec2> points, SDL_Color c)
{
    verts.clear();
    for (Vec2 p : points) {
        const Vec2 g = xform.apply(p);
        verts.push_back(
            SDL_Vertex{SDL_FPoint{static_cast<float>(g.x), static_cast<float>(g.y)}, c, SDL_FPoint{0, 0}});
    }
}

} // namespace

struct Renderer::Impl
{
    SDL_Renderer* sdl = nullptr;
    // Headless: the surface the software renderer draws into.
    SDL_Surface* surface = nullptr;
    // Windowed: the window and the canvas-sized target scaled onto it.
    SDL_Window* window = nullptr;
    SDL_Texture* target = nullptr;
    // The cached layer: the unchanged entries at the back of the last frames, drawn once.
    SDL_Texture* layer = nullptr;
    bool software = false;
    int width = 0;
    int height = 0;

    struct Texture
    {
        // Identity check: a dead picture's address may be reused by a new one.
        std::weak_ptr<const Image> owner;
        std::uint64_t revision = 0;
        SDL_Texture* tex = nullptr;
        int w = 0;
        int h = 0;
    };
    std::unordered_map<const Image*, Texture> textures;

    std::vector<SDL_Vertex> verts;
    std::vector<SDL_FRect> frects;
    std::vector<SDL_FRect> small_frects;
    std::vector<SDL_FPoint> fpoints;
    std::vector<int> indices;

    ~Impl()
    {
        for (auto& [key, t] : textures)
            SDL_DestroyTexture(t.tex);
        textures.clear();
        if (layer)
            SDL_DestroyTexture(layer);
        if (target)
            SDL_DestroyTexture(target);
        if (sdl)
            SDL_DestroyRenderer(sdl);
        if (surface)
            SDL_FreeSurface(surface);
    }

    SDL_Texture* texture_for(const ImagePtr& img, RenderStats& stats)
    {
        auto it = textures.find(img.get());
        if (it != textures.end()) {
            Texture& t = it->second;
            bool same_owner = !t.owner.owner_before(img) && !img.owner_before(t.owner);
            if (same_owner && t.revision == img->revision)
                return t.tex;
            if (same_owner && t.w == img->width && t.h == img->height) {
                SDL_UpdateTexture(t.tex, nullptr, img->rgba.data(), img->width * 4);
                t.revision = img->revision;
                ++stats.texture_uploads;
                return t.tex;
            }
            SDL_DestroyTexture(t.tex);
            textures.erase(it);
        }
        SDL_Texture* tex =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img->width, img->height);
        if (!tex) {
            console_error(std::string("Doku oluşturulamadı (") + std::to_string(img->width) + "x" +
                          std::to_string(img->height) + "): " + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(tex, nullptr, img->rgba.data(), img->width * 4);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        textures.emplace(img.get(), Texture{img, img->revision, tex, img->width, img->height});
        ++stats.texture_uploads;
        return tex;
    }

    void evict_dead()
    {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owner.expired()) {
                SDL_DestroyTexture(it->second.tex);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create_headless(int width, int height)
{
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) {
        console_error(std::string("Ekran dışı yüzey oluşturulamadı: ") + SDL_GetError());
        return nullptr;
    }
    impl->sdl = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->sdl) {
        console_error(std::string("Yazılım çizici oluşturulamadı: ") + SDL_GetError());
        return nullptr;
    }
    impl->software = true;
    impl->width = width;
    impl->height = height;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::create_for_window(void* sdl_window, bool vsync, bool software)
{
    auto* window = static_cast<SDL_Window*>(sdl_window);
    if (!window)
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->window = window;
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!software)
        impl->sdl = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    // Unless a render driver was asked for by name, an OpenGL that runs on the processor gives way.
    if (impl->sdl && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        const std::string rasterizer = cpu_rasterizer_name(impl->sdl);
        if (!rasterizer.empty()) {
            console_line("OpenGL işlemcide çalışıyor (" + rasterizer + "), yazılım çizici kullanılıyor.");
            SDL_DestroyRenderer(impl->sdl);
            impl->sdl = nullptr;
            software = true;
        }
    }
    if (!impl->sdl) {
        if (!software)
            console_line(std::string("Donanım hızlandırması yok, yazılım çizici kullanılıyor: ") +
                         SDL_GetError());
        // The software renderer's frames go to the window as they are; otherwise SDL would hand each one to
        // an OpenGL texture, which without a GPU costs more than drawing the frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        impl->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!impl->sdl) {
        console_error(std::string("Pencere çizicisi oluşturulamadı: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->sdl, &info);
    impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    impl->width = static_cast<int>(CANVAS_WIDTH);
    impl->height = static_cast<int>(CANVAS_HEIGHT);
    impl->target = SDL_CreateTexture(impl->sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     impl->width, impl->height);
    if (!impl->target) {
        console_error(std::string("Tuval dokusu oluşturulamadı: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(impl->target, SDL_ScaleModeLinear);
    // The canvas is opaque: its alpha channel is whatever blending left there and must not show.
    SDL_SetTextureBlendMode(impl->target, SDL_BLENDMODE_NONE);
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

bool Renderer::is_software() const
{
    return impl_->software;
}

bool Renderer::presents_with_vsync() const
{
    SDL_RendererInfo info{};
    return impl_->window && !impl_->software && SDL_GetRendererInfo(impl_->sdl, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}
std::string Renderer::driver_name() const
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl_->sdl, &info) != 0 || !info.name)
        return {};
    return info.name;
}

bool Renderer::is_windowed() const
{
    return impl_->window != nullptr;
}
int Renderer::width() const
{
    return impl_->width;
}
int Renderer::height() const
{
    return impl_->height;
}

void Renderer::render(Node* root, Color clear)
{
    begin_frame(clear);
    draw_tree(root);
    end_frame();
}

void Renderer::begin_frame(Color clear)
{
    clear_ = clear;
    fresh_frame_ = true;
    stats_.items_drawn = 0;
    stats_.items_from_cache = 0;
    stats_.items_covered = 0;
    stats_.draw_calls = 0;
    stats_.texture_uploads = 0;
    if (impl_->target)
        SDL_SetRenderTarget(impl_->sdl, impl_->target);
    SDL_RenderSetClipRect(impl_->sdl, nullptr);
    // Cleared when the first thing is drawn: a copy of the cached layer covers every pixel by itself.
    pending_clear_ = true;
    xform_ = Xform{};
    modulate_ = Color();
    clips_.clear();
    clip_empty_ = false;
}

void Renderer::flush_clear()
{
    if (!pending_clear_)
        return;
    pending_clear_ = false;
    SDL_Color c = to_sdl(clear_);
    SDL_SetRenderDrawBlendMode(impl_->sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->sdl, c.r, c.g, c.b, c.a);
    SDL_RenderClear(impl_->sdl);
}

void Renderer::draw_tree(Node* root)
{
    build_draw_list(root, list_);
    // Everything under the last opaque cover of the whole canvas (a menu layer over the battle) is hidden.
    std::size_t first = 0;
    for (std::size_t i = list_.size(); i-- > 0;)
        if (covers_canvas(list_[i], impl_->width, impl_->height)) {
            first = i;
            break;
        }
    stats_.items_covered += static_cast<int>(first);
    draw_entries(first);
    xform_ = Xform{};
    modulate_ = Color();
    clips_.clear();
    apply_clip();
}

void Renderer::set_layer_cache(bool on)
{
    layer_cache_ = on;
    layer_signatures_.clear();
    previous_signatures_.clear();
}

void Renderer::draw_entries(std::size_t first)
{
    std::size_t from = first;
    // The cached layer holds a whole cleared canvas: it serves only the first tree drawn in a frame.
    if (layer_cache_ && fresh_frame_) {
        signatures_.clear();
        for (std::size_t i = first; i < list_.size(); ++i) {
            const DrawEntry& e = list_[i];
            EntrySignature sig;
            sig.id = e.item->object_id();
            sig.serial = e.item->redraw_serial();
            sig.xform = e.xform;
            sig.modulate = e.modulate;
            sig.clip = e.clip;
            sig.overlay = e.overlay;
            if (const auto* c = dynamic_cast<const Control*>(e.item))
                sig.size = c->size();
            // A field's caret blinks by the clock, not by redraws.
            if (const auto* field = dynamic_cast<const LineEdit*>(e.item))
                sig.state = field->caret_visible() ? 1 : 0;
            // Pixels changed in place bump the picture's revision, not the item's.
            const ImagePtr* image = nullptr;
            if (const auto* t = dynamic_cast<const TextureRect*>(e.item))
                image = &t->texture();
            else if (const auto* sp = dynamic_cast<const Sprite2D*>(e.item))
                image = &sp->texture();
            if (image && *image) {
                sig.image = image->get();
                sig.image_revision = (*image)->revision;
            }
            signatures_.push_back(sig);
        }
        const LayerKey key{clear_, &text_measurer(), &text_painter(), text_painter().revision()};
        auto common = [](const std::vector<EntrySignature>& a, const std::vector<EntrySignature>& b) {
            std::size_t n = 0;
            while (n < a.size() && n < b.size() && a[n] == b[n])
                ++n;
            return n;
        };
        const std::size_t stable = key == previous_key_ ? common(signatures_, previous_signatures_) : 0;
        std::size_t cached = 0;
        if (impl_->layer && key == layer_key_ && !layer_signatures_.empty() &&
            common(signatures_, layer_signatures_) == layer_signatures_.size())
            cached = layer_signatures_.size();
        if (stable > cached && stable >= MIN_LAYER_ENTRIES && rebuild_layer(first, stable)) {
            cached = stable;
            layer_signatures_.assign(signatures_.begin(), signatures_.begin() + static_cast<long>(stable));
            layer_key_ = key;
        }
        if (cached > 0) {
            SDL_SetRenderDrawBlendMode(impl_->sdl, SDL_BLENDMODE_NONE);
            SDL_RenderSetClipRect(impl_->sdl, nullptr);
            SDL_RenderCopy(impl_->sdl, impl_->layer, nullptr, nullptr);
            pending_clear_ = false;
            ++stats_.draw_calls;
            for (std::size_t i = first; i < first + cached; ++i)
                cache_.keep(*list_[i].item);
            stats_.items_from_cache += static_cast<int>(cached);
            from = first + cached;
        }
        previous_signatures_.swap(signatures_);
        previous_key_ = key;
    }
    fresh_frame_ = false;
    flush_clear();
    for (std::size_t i = from; i < list_.size(); ++i)
        draw_entry(list_[i]);
}

bool Renderer::rebuild_layer(std::size_t first, std::size_t count)
{
    if (!impl_->layer) {
        impl_->layer = SDL_CreateTexture(impl_->sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         impl_->width, impl_->height);
        if (!impl_->layer) {
            console_error(std::string("Önbellek katmanı oluşturulamadı, her kare baştan çiziliyor: ") +
                          SDL_GetError());
            layer_cache_ = false;
            return false;
        }
        SDL_SetTextureBlendMode(impl_->layer, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* frame_target = SDL_GetRenderTarget(impl_->sdl);
    if (SDL_SetRenderTarget(impl_->sdl, impl_->layer) != 0)
        return false;
    SDL_RenderSetClipRect(impl_->sdl, nullptr);
    const SDL_Color c = to_sdl(clear_);
    SDL_SetRenderDrawBlendMode(impl_->sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->sdl, c.r, c.g, c.b, c.a);
    SDL_RenderClear(impl_->sdl);
    for (std::size_t i = first; i < first + count; ++i)
        draw_entry(list_[i]);
    SDL_SetRenderTarget(impl_->sdl, frame_target);
    clips_.clear();
    apply_clip();
    return true;
}

void Renderer::draw_entry(const DrawEntry& e)
{
    xform_ = e.xform;
    modulate_ = e.modulate;
    clips_.clear();
    if (e.clip)
        clips_.push_back(*e.clip);
    apply_clip();
    if (clip_empty_)
        return;
    ++stats_.items_drawn;
    if (e.overlay) {
        draw_builtin_overlay(*this, *e.item);
    } else {
        draw_builtin(*this, *e.item, &cache_);
        e.item->draw(*this);
    }
    // An item that forgot to pop its clips does not leak them into the next one.
    clips_.clear();
}

void Renderer::end_frame()
{
    flush_clear();
    if (impl_->target) {
        SDL_SetRenderTarget(impl_->sdl, nullptr);
        SDL_RenderSetClipRect(impl_->sdl, nullptr);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(impl_->sdl, &ow, &oh);
        Letterbox box = Letterbox::fit(Vec2(ow, oh), Vec2(impl_->width, impl_->height));
        SDL_Rect dst = to_pixels(box.viewport);
        // Black bars only where the canvas does not reach.
        if (dst.x > 0 || dst.y > 0 || dst.w < ow || dst.h < oh) {
            SDL_SetRenderDrawColor(impl_->sdl, 0, 0, 0, 255);
            SDL_RenderClear(impl_->sdl);
        }
        SDL_RenderCopy(impl_->sdl, impl_->target, nullptr, &dst);
        SDL_RenderPresent(impl_->sdl);
    }
    cache_.end_frame();
    impl_->evict_dead();
    stats_.textures_cached = impl_->textures.size();
}

Image Renderer::capture() const
{
    Image img(impl_->width, impl_->height);
    SDL_Texture* previous = SDL_GetRenderTarget(impl_->sdl);
    if (impl_->target)
        SDL_SetRenderTarget(impl_->sdl, impl_->target);
    SDL_RenderSetClipRect(impl_->sdl, nullptr);
    if (SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) !=
        0)
        console_error(std::string("Ekran görüntüsü okunamadı: ") + SDL_GetError());
    if (impl_->target)
        SDL_SetRenderTarget(impl_->sdl, previous);
    // Every pixel of the canvas is opaque; the surface's alpha is whatever the last blend left.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4)
        img.rgba[i] = 255;
    return img;
}

bool Renderer::save_screenshot(const std::string& path) const
{
    Image img = capture();
    return save_png(img, path);
}

void Renderer::clear_texture_cache()
{
    for (auto& [key, t] : impl_->textures)
        SDL_DestroyTexture(t.tex);
    impl_->textures.clear();
    stats_.textures_cached = 0;
}

void Renderer::apply_clip()
{
    clip_empty_ = false;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(impl_->sdl, nullptr);
        return;
    }
    SDL_Rect r = to_pixels(clips_.back());
    if (r.w <= 0 || r.h <= 0) {
        clip_empty_ = true;
        return;
    }
    SDL_RenderSetClipRect(impl_->sdl, &r);
}

void Renderer::push_clip_rect(const Rect2& local)
{
    Rect2 r = xform_.apply(local);
    if (!clips_.empty())
        r = clips_.back().intersection(r);
    clips_.push_back(r);
    apply_clip();
}

void Renderer::pop_clip_rect()
{
    if (clips_.empty())
        return;
    clips_.pop_back();
    apply_clip();
}

void Renderer::draw_rect(const Rect2& r, Color c, bool filled, double width)
{
    const std::optional<SDL_Color> colour = solid_colour(clip_empty_, c, modulate_);
    if (!colour)
        return;
    const SDL_Color sc = *colour;
    // Opaque fills skip blending: the software renderer then fills rows instead of mixing every pixel.
    SDL_SetRenderDrawBlendMode(impl_->sdl, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl_->sdl, sc.r, sc.g, sc.b, sc.a);
    Rect2 g = xform_.apply(r);
    if (filled) {
        // Only the part on the target: SDL turns coordinates into ints, and a huge rectangle would overflow.
        g = g.intersection(Rect2(-1, -1, impl_->width + 2, impl_->height + 2));
        if (g.size.x <= 0 || g.size.y <= 0)
            return;
        SDL_FRect f = to_sdl(g);
        SDL_RenderFillRectF(impl_->sdl, &f);
        ++stats_.draw_calls;
        return;
    }
    double wx = std::min(width * std::abs(xform_.scale.x), g.size.x / 2.0);
    double wy = std::min(width * std::abs(xform_.scale.y), g.size.y / 2.0);
    SDL_FRect sides[4] = {
        to_sdl(Rect2(g.position.x, g.position.y, g.size.x, wy)),
        to_sdl(Rect2(g.position.x, g.end().y - wy, g.size.x, wy)),
        to_sdl(Rect2(g.position.x, g.position.y + wy, wx, g.size.y - 2 * wy)),
        to_sdl(Rect2(g.end().x - wx, g.position.y + wy, wx, g.size.y - 2 * wy)),
    };
    SDL_RenderFillRectsF(impl_->sdl, sides, 4);
    ++stats_.draw_calls;
}

void Renderer::draw_line(Vec2 a, Vec2 b, Color c, double width)
{
    if (clip_empty_ || width <= 0.0)
        return;
    Vec2 ga = xform_.apply(a), gb = xform_.apply(b);
    double scale = std::sqrt(std::abs(xform_.scale.x * xform_.scale.y));
    double w = width * scale;
    double len = ga.distance_to(gb);
    if (len <= 0.0)
        return;
    Vec2 dir = (gb - ga) / len;
    Vec2 n(-dir.y * w / 2.0, dir.x * w / 2.0);
    Vec2 ext = dir * (w / 2.0);
    Vec2 p0 = ga - ext, p1 = gb + ext;
    Xform saved = xform_;
    xform_ = Xform{};
    Vec2 quad[4] = {p0 + n, p1 + n, p1 - n, p0 - n};
    draw_polygon(quad, c);
    xform_ = saved;
}

void Renderer::draw_polygon(std::span<const Vec2> points, Color c)
{
    const std::optional<SDL_Color> colour = solid_colour(clip_empty_, c, modulate_);
    if (!colour || points.size() < 3)
        return;
    const SDL_Color sc = *colour;
    auto& verts = impl_->verts;
    auto& indices = impl_->indices;
    solid_vertices(verts, xform_, points, sc);
    indices.clear();
    // Geometry without a texture blends by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(impl_->sdl, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (is_convex(points)) {
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
            indices.insert(indices.end(), {0, i, i + 1});
    } else {
        indices = triangulate_polygon(points);
    }
    SDL_RenderGeometry(impl_->sdl, nullptr, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++stats_.draw_calls;
}

void Renderer::draw_rects(std::span<const Rect2> rects, Color c)
{
    const std::optional<SDL_Color> colour = solid_colour(clip_empty_, c, modulate_);
    if (!colour || rects.empty())
        return;
    const SDL_Color sc = *colour;
    SDL_SetRenderDrawColor(impl_->sdl, sc.r, sc.g, sc.b, sc.a);
    auto& out = impl_->frects;
    auto& small = impl_->small_frects;
    out.clear();
    small.clear();
    const Rect2 target(-1, -1, impl_->width + 2, impl_->height + 2);
    const bool opaque = sc.a == 255;
    for (const Rect2& r : rects) {
        Rect2 g = xform_.apply(r).intersection(target);
        if (g.size.x <= 0 || g.size.y <= 0)
            continue;
        // The software renderer fills opaque rows of more than 15 pixels with streaming stores, which are fast
        // over long rows and very slow over short ones; such rows are drawn through the blend instead, which
        // gives the same pixels for a fully opaque colour.
        if (opaque && impl_->software && g.size.x >= 15.0 && g.size.x < 200.0)
            small.push_back(to_sdl(g));
        else
            out.push_back(to_sdl(g));
    }
    if (!out.empty()) {
        SDL_SetRenderDrawBlendMode(impl_->sdl, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectsF(impl_->sdl, out.data(), static_cast<int>(out.size()));
        ++stats_.draw_calls;
    }
    if (!small.empty()) {
        SDL_SetRenderDrawBlendMode(impl_->sdl, SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectsF(impl_->sdl, small.data(), static_cast<int>(small.size()));
        ++stats_.draw_calls;
    }
}

void Renderer::draw_points(std::span<const Vec2> points, Color c)
{
    const std::optional<SDL_Color> colour = solid_colour(clip_empty_, c, modulate_);
    if (!colour || points.empty())
        return;
    const SDL_Color sc = *colour;
    SDL_SetRenderDrawBlendMode(impl_->sdl, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl_->sdl, sc.r, sc.g, sc.b, sc.a);
    auto& out = impl_->fpoints;
    out.clear();
    for (Vec2 p : points) {
        // The pixel whose square holds the point.
        const Vec2 g = xform_.apply(p);
        out.push_back(SDL_FPoint{static_cast<float>(std::floor(g.x)), static_cast<float>(std::floor(g.y))});
    }
    SDL_RenderDrawPointsF(impl_->sdl, out.data(), static_cast<int>(out.size()));
    ++stats_.draw_calls;
}

void Renderer::draw_triangles(std::span<const Vec2> points, std::span<const int> indices, Color c)
{
    const std::optional<SDL_Color> colour = solid_colour(clip_empty_, c, modulate_);
    if (!colour || points.empty() || indices.size() < 3)
        return;
    const SDL_Color sc = *colour;
    auto& verts = impl_->verts;
    solid_vertices(verts, xform_, points, sc);
    const int n = static_cast<int>(points.size());
    const std::size_t whole = indices.size() - indices.size() % 3;
    // SDL refuses the whole call for one bad index: such triangles are left out instead.
    const bool valid = std::all_of(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(whole),
                                   [n](int i) { return i >= 0 && i < n; });
    auto& idx = impl_->indices;
    if (valid) {
        idx.assign(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(whole));
    } else {
        idx.clear();
        for (std::size_t i = 0; i < whole; i += 3)
            if (indices[i] >= 0 && indices[i] < n && indices[i + 1] >= 0 && indices[i + 1] < n && indices[i + 2] >= 0 &&
                indices[i + 2] < n)
                idx.insert(idx.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (idx.empty())
        return;
    SDL_SetRenderDrawBlendMode(impl_->sdl, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(impl_->sdl, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
    ++stats_.draw_calls;
}

void Renderer::draw_image(const ImagePtr& image, const Rect2& dest, const ImageDraw& how)
{
    if (clip_empty_ || !image || image->empty())
        return;
    Color m = how.modulate * modulate_;
    if (m.a <= 0.0f)
        return;
    SDL_Texture* tex = impl_->texture_for(image, stats_);
    if (!tex)
        return;

    SDL_Rect src{0, 0, image->width, image->height};
    if (how.source) {
        src = to_pixels(how.source->intersection(Rect2(0, 0, image->width, image->height)));
        if (src.w <= 0 || src.h <= 0)
            return;
    }
    Rect2 g = xform_.apply(dest);
    SDL_FRect dst = to_sdl(g);
    // A mirroring scale mirrors the picture too.
    bool fh = (how.flip_h != (xform_.scale.x < 0)) != (dest.size.x < 0);
    bool fv = (how.flip_v != (xform_.scale.y < 0)) != (dest.size.y < 0);
    int flip = (fh ? SDL_FLIP_HORIZONTAL : 0) | (fv ? SDL_FLIP_VERTICAL : 0);

    auto copy = [&] {
        if (flip)
            SDL_RenderCopyExF(impl_->sdl, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        else
            SDL_RenderCopyF(impl_->sdl, tex, &src, &dst);
        ++stats_.draw_calls;
    };
    SDL_SetTextureScaleMode(tex, how.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, to_byte(m.r), to_byte(m.g), to_byte(m.b));
    SDL_SetTextureAlphaMod(tex, to_byte(m.a));
    copy();
    // Tints above 1.0 brighten: add the picture again, scaled by what exceeds 1, on top of the plain copy
    // (each pass adds up to one more times the picture, so a few passes cover any sensible tint).
    float er = m.r - 1.0f, eg = m.g - 1.0f, eb = m.b - 1.0f;
    for (int pass = 0; pass < 3 && std::max({er, eg, eb}) > 0.5f / 255.0f; ++pass) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
        SDL_SetTextureColorMod(tex, to_byte(er), to_byte(eg), to_byte(eb));
        copy();
        er -= 1.0f;
        eg -= 1.0f;
        eb -= 1.0f;
    }
}

} // namespace motor
