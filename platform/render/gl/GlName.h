#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Platform {

/// Owns the name of one GL object. Like everything in this folder it must not outlive its context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &m_name); }
    GlName(GlName&& a_other) noexcept : m_name(std::exchange(a_other.m_name, 0)) {}
    GlName& operator=(GlName&& a_other) noexcept {
        std::swap(m_name, a_other.m_name);
        return *this;
    }
    ~GlName() { Delete(1, &m_name); }

    GLuint Get() const { return m_name; }

private:
    GLuint m_name = 0;
};

} // namespace Platform
