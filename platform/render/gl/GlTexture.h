#pragma once

#include "platform/render/gl/GlName.h"

#include <glm/glm.hpp>

namespace Platform {

/// A 2D texture, clamped at its edges. Colour and coverage are filtered; numbers are not.
class GlTexture {
public:
    enum class EFormat { RGBA8, R8, RGBA32F };

    explicit GlTexture(glm::ivec2 a_size, EFormat a_format = EFormat::RGBA8, const void* a_pixels = nullptr);

    glm::ivec2 Size() const { return m_size; }
    GLuint Name() const { return m_name.Get(); }
    void Bind(int a_unit = 0) const;

    /// Overwrites a rectangle. `a_rowLength` is the source's width in pixels when that is wider than the rectangle.
    void Write(glm::ivec2 a_corner, glm::ivec2 a_size, const void* a_pixels, int a_rowLength = 0);

    /// Keeps the texture smooth when drawn down to 1/2^a_levels of its size. Call it again after writing.
    void BuildMipmaps(int a_levels);

private:
    GlName<glGenTextures, glDeleteTextures> m_name;
    glm::ivec2 m_size;
    EFormat m_format;
};

} // namespace Platform
