// An RGBA8 picture in memory: what loaders produce and the renderer turns into textures.
#pragma once

#include "motor/math.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace motor {

struct Image
{
    int width = 0;
    int height = 0;
    // Row-major, 4 bytes a pixel in R, G, B, A order, not premultiplied.
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    Vec2 size() const { return {static_cast<double>(width), static_cast<double>(height)}; }
    std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    // Bumped whenever the pixels change so texture caches know to upload again.
    std::uint64_t revision = 0;
};

using ImagePtr = std::shared_ptr<const Image>;

} // namespace motor
