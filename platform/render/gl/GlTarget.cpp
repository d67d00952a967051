/*
 * Binds places to draw into, each together with its viewport, since GL does not fit the viewport
 * to the framebuffer by itself. Multisampled 3D drawing goes into a GlSceneTarget, whose Resolve
 * copies it into a GlTarget, which can then be sampled as a texture or read back.
 */
#include "platform/render/gl/GlTarget.h"

#include <algorithm>

namespace Platform {

GlTarget::GlTarget(glm::ivec2 a_size) : m_texture(a_size) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.Name(), 0);
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    glViewport(0, 0, Size().x, Size().y);
}

Bitmap GlTarget::Read() const {
    Bitmap picture(Size());
    Bind();
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void GlWindowTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_size.x, m_size.y);
}

GlSceneTarget::GlSceneTarget(glm::ivec2 a_size, int a_samples) : m_size(a_size) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const auto attach = [&](GLuint a_buffer, GLenum a_format, GLenum a_attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, a_buffer);
        // Colour and depth need the same number of samples, or the framebuffer is incomplete.
        // Asking for 8 where the driver offers 4 gives 4.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(a_samples, mostSamples), a_format, a_size.x,
                                         a_size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, a_attachment, GL_RENDERBUFFER, a_buffer);
    };
    Bind();
    attach(m_color.Get(), GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_depth.Get(), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void GlSceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    glViewport(0, 0, m_size.x, m_size.y);
}

void GlSceneTarget::Resolve(const GlTarget& a_destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, a_destination.Name());
    // GL demands equal rectangles and formats when it resolves samples. The destination stays
    // bound for drawing, with the viewport left as it was.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Platform
