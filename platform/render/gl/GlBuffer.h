#pragma once

#include "platform/render/gl/GlName.h"

#include <span>

namespace Platform {

/// Vertices, instances or indices in the driver's memory.
class GlBuffer {
public:
    explicit GlBuffer(GLenum a_kind = GL_ARRAY_BUFFER) : m_kind(a_kind) {}

    void Bind() const { glBindBuffer(m_kind, m_name.Get()); }

    /// Replaces the contents and leaves the buffer bound. An index buffer joins the vertex array that is bound.
    template <class Range>
    void Upload(const Range& a_items, GLenum a_usage = GL_STREAM_DRAW) {
        const auto bytes = std::as_bytes(std::span(a_items));
        Bind();
        glBufferData(m_kind, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), a_usage);
    }

private:
    GLenum m_kind;
    GlName<glGenBuffers, glDeleteBuffers> m_name;
};

/// One input of a vertex shader: floats, or bytes that are read as 0..1.
struct GlAttribute {
    GLuint location = 0;
    GLint count = 4;
    GLenum type = GL_FLOAT;
    size_t offset = 0;
};

/// Says which buffers feed which inputs of a vertex shader.
class GlVertexArray {
public:
    enum class EStep { PER_VERTEX, PER_INSTANCE };

    void Bind() const { glBindVertexArray(m_name.Get()); }

    /// Feeds the attributes from records of `a_stride` bytes, starting at record `a_first`. Leaves the array bound.
    void Feed(const GlBuffer& a_buffer, size_t a_stride, std::initializer_list<GlAttribute> a_attributes,
              EStep a_step = EStep::PER_VERTEX, size_t a_first = 0) const;

private:
    GlName<glGenVertexArrays, glDeleteVertexArrays> m_name;
};

} // namespace Platform
