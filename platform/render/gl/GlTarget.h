#pragma once

#include "platform/render/gl/GlTexture.h"
#include "platform/text/Bitmap.h"

namespace Platform {

/// A texture to draw into. Its first row is the bottom of the picture.
class GlTarget {
public:
    explicit GlTarget(glm::ivec2 a_size);

    glm::ivec2 Size() const { return m_texture.Size(); }
    const GlTexture& Texture() const { return m_texture; }
    GLuint Name() const { return m_framebuffer.Get(); }

    /// Sends drawing and reading here, with a viewport over the whole texture.
    void Bind() const;
    /// Waits for the drawing to finish, and leaves the target bound.
    Bitmap Read() const;

private:
    GlTexture m_texture;
    GlName<glGenFramebuffers, glDeleteFramebuffers> m_framebuffer;
};

/// The window itself, which has depth too.
class GlWindowTarget {
public:
    explicit GlWindowTarget(glm::ivec2 a_size) : m_size(a_size) {}

    glm::ivec2 Size() const { return m_size; }
    void Bind() const;

private:
    glm::ivec2 m_size;
};

/// A target for 3D drawing: it has depth, and several samples a pixel so that edges come out smooth.
class GlSceneTarget {
public:
    /// `a_samples` is 0 for no smoothing, and is capped at what the driver offers. Leaves the target bound.
    GlSceneTarget(glm::ivec2 a_size, int a_samples);

    glm::ivec2 Size() const { return m_size; }
    void Bind() const;

    /// Averages the samples into a target of the same size.
    void Resolve(const GlTarget& a_destination) const;

private:
    glm::ivec2 m_size;
    GlName<glGenRenderbuffers, glDeleteRenderbuffers> m_color;
    GlName<glGenRenderbuffers, glDeleteRenderbuffers> m_depth;
    GlName<glGenFramebuffers, glDeleteFramebuffers> m_framebuffer;
};

} // namespace Platform
