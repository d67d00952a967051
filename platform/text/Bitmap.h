#pragma once

#include <cstdint>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>

namespace Platform {

/// A picture in memory, bottom row first as GL has it.
template <class Pixel>
struct Raster {
    glm::ivec2 size{0};
    std::vector<Pixel> pixels;

    Raster() = default;
    explicit Raster(glm::ivec2 a_size, Pixel a_fill = Pixel(0))
        : size(a_size), pixels(static_cast<size_t>(a_size.x) * static_cast<size_t>(a_size.y), a_fill) {}

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int a_x, int a_y) { return pixels[a_y * size.x + a_x]; }
    const Pixel& At(int a_x, int a_y) const { return pixels[a_y * size.x + a_x]; }
};

/// RGBA with the colours already multiplied by alpha.
using Bitmap = Raster<glm::u8vec4>;

} // namespace Platform
