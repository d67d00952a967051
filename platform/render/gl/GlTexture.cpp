/*
 * Creates and fills 2D textures. The format chosen at construction also decides, through LayoutOf,
 * how Write reads its source, and uploads go through Bind, which changes what texture unit 0
 * holds.
 */
#include "platform/render/gl/GlTexture.h"

namespace Platform {
namespace {

struct Layout {
    GLint storage;
    GLenum channels;
    GLenum type;
    GLint filter;
};

Layout LayoutOf(GlTexture::EFormat a_format) {
    switch (a_format) {
    case GlTexture::EFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, GL_LINEAR};
    // GLES 3.0 by itself cannot filter 32-bit floats linearly, so they are sampled nearest.
    case GlTexture::EFormat::RGBA32F: return {GL_RGBA32F, GL_RGBA, GL_FLOAT, GL_NEAREST};
    default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR};
    }
}

} // namespace

GlTexture::GlTexture(glm::ivec2 a_size, EFormat a_format, const void* a_pixels) : m_size(a_size), m_format(a_format) {
    const Layout layout = LayoutOf(a_format);
    Bind();
    // Rows come tightly packed: an R8 row of 3 pixels is 3 bytes, where the default alignment
    // would step 4. Write relies on this setting too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.storage, a_size.x, a_size.y, 0, layout.channels, layout.type, a_pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, layout.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, layout.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Bind(int a_unit) const {
    glActiveTexture(GL_TEXTURE0 + a_unit);
    glBindTexture(GL_TEXTURE_2D, m_name.Get());
}

void GlTexture::Write(glm::ivec2 a_corner, glm::ivec2 a_size, const void* a_pixels, int a_rowLength) {
    const Layout layout = LayoutOf(m_format);
    Bind();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, a_rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, a_corner.x, a_corner.y, a_size.x, a_size.y, layout.channels, layout.type,
                    a_pixels);
    // Zero means rows as wide as the rectangle; a leftover length would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlTexture::BuildMipmaps(int a_levels) {
    Bind();
    // Set before generating, as it limits the levels made: 2 gives levels 0 to 2, the last a
    // quarter as wide.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, a_levels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace Platform
