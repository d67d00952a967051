#pragma once

#include "platform/text/Bitmap.h"

#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace Platform {

/// The picture as SDL has them: top row first, and colours not multiplied by alpha. Null when memory runs out.
std::shared_ptr<SDL_Surface> ToSurface(const Bitmap& a_picture);

/// Makes the file's folder when needed. A failure is logged as an error.
bool SavePng(const Bitmap& a_picture, const std::filesystem::path& a_file);

} // namespace Platform
