/*
 * Converts a picture from the form that GL wants to the one that image files want, and writes it
 * as a PNG. SavePng leaves the conversion to ToSurface and reports failures of either step in one
 * place.
 */
#include "platform/text/BitmapExport.h"

#include "platform/core/Log.h"

#include <SDL_image.h>
#include <glm/common.hpp>

namespace Platform {

namespace {

// Divides the alpha back out in whole numbers: 64 at alpha 128 gives 64 * 255 / 128 = 127. The int
// vector holds products that a byte cannot, and the limit of 255 catches a colour greater than its
// alpha.
glm::u8vec4 Straight(glm::ivec4 a_pixel) {
    if (a_pixel.a == 0) return glm::u8vec4(0);
    return {glm::min(glm::ivec3(a_pixel) * 255 / a_pixel.a, 255), a_pixel.a};
}

} // namespace

std::shared_ptr<SDL_Surface> ToSurface(const Bitmap& a_picture) {
    const glm::ivec2 size = a_picture.size;
    std::shared_ptr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                                         SDL_FreeSurface);
    if (!surface) return nullptr;
    // One pointer can run through all rows because rows of four-byte pixels need no padding.
    auto* pixel = static_cast<glm::u8vec4*>(surface->pixels);
    for (int y = size.y - 1; y >= 0; --y)
        for (int x = 0; x < size.x; ++x) *pixel++ = Straight(a_picture.At(x, y));
    return surface;
}

bool SavePng(const Bitmap& a_picture, const std::filesystem::path& a_file) {
    std::error_code ignored;
    std::filesystem::create_directories(a_file.parent_path(), ignored);
    const std::shared_ptr<SDL_Surface> surface = ToSurface(a_picture);
    if (surface && IMG_SavePNG(surface.get(), a_file.c_str()) == 0) return true;
    Log::Error("Cannot save {}: {}", a_file.string(), SDL_GetError());
    return false;
}

} // namespace Platform
