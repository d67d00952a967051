#pragma once

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <string_view>

namespace Platform {

/// A linked pair of shaders. The sources leave out the version line and the default precision.
class GlShader {
public:
    /// Logs the driver's complaint under `a_name` when the sources are refused; the shader then draws nothing.
    GlShader(std::string_view a_name, std::string_view a_vertexSource, std::string_view a_fragmentSource);
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader() { glDeleteProgram(m_program); }

    void Use() const { glUseProgram(m_program); }

    /// These set a uniform of the shader in use.
    void Set(const char* a_uniform, int a_value) const;
    void Set(const char* a_uniform, float a_value) const;
    void Set(const char* a_uniform, const glm::vec2& a_value) const;
    void Set(const char* a_uniform, const glm::vec3& a_value) const;
    void Set(const char* a_uniform, const glm::vec4& a_value) const;
    void Set(const char* a_uniform, const glm::mat4& a_value) const;

private:
    GLint Find(const char* a_uniform) const { return glGetUniformLocation(m_program, a_uniform); }

    GLuint m_program;
};

} // namespace Platform
