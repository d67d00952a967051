/*
 * Builds a GL program from two sources and sets its uniforms by name. The constructor compiles and
 * attaches both stages without looking at their status, then checks the link alone: a stage that
 * failed to compile makes the link fail, and the logs are gathered then. Set writes to whichever
 * program is in use, so Use has to come first.
 */
#include "platform/render/gl/GlShader.h"

#include "platform/core/Log.h"

#include <array>
#include <string>

namespace Platform {
namespace {

constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\n";

void AttachStage(GLuint a_program, GLenum a_stage, std::string_view a_source) {
    const std::string source = std::string(Preamble).append(a_source);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(a_stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(a_program, shader);
    // Only marks the stage for deletion: GL keeps it while it is attached, so it goes with the
    // program and Complaints can still read its log.
    glDeleteShader(shader);
}

std::string Complaints(GLuint a_program) {
    std::array<char, 2048> text{};
    glGetProgramInfoLog(a_program, text.size(), nullptr, text.data());
    std::string complaints = text.data();

    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(a_program, stages.size(), nullptr, stages.data());
    for (GLuint stage : stages) {
        glGetShaderInfoLog(stage, text.size(), nullptr, text.data());
        complaints.append(" ").append(text.data());
    }
    return complaints;
}

} // namespace

GlShader::GlShader(std::string_view a_name, std::string_view a_vertexSource, std::string_view a_fragmentSource)
    : m_program(glCreateProgram()) {
    AttachStage(m_program, GL_VERTEX_SHADER, a_vertexSource);
    AttachStage(m_program, GL_FRAGMENT_SHADER, a_fragmentSource);
    glLinkProgram(m_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) Log::Error("The {} shader was refused: {}", a_name, Complaints(m_program));
}

void GlShader::Set(const char* a_uniform, int a_value) const {
    // A name the linked program does not have gives location -1, which GL ignores without an
    // error.
    glUniform1i(Find(a_uniform), a_value);
}

void GlShader::Set(const char* a_uniform, float a_value) const {
    glUniform1f(Find(a_uniform), a_value);
}

void GlShader::Set(const char* a_uniform, const glm::vec2& a_value) const {
    glUniform2fv(Find(a_uniform), 1, &a_value.x);
}

void GlShader::Set(const char* a_uniform, const glm::vec3& a_value) const {
    glUniform3fv(Find(a_uniform), 1, &a_value.x);
}

void GlShader::Set(const char* a_uniform, const glm::vec4& a_value) const {
    glUniform4fv(Find(a_uniform), 1, &a_value.x);
}

void GlShader::Set(const char* a_uniform, const glm::mat4& a_value) const {
    glUniformMatrix4fv(Find(a_uniform), 1, GL_FALSE, &a_value[0].x);
}

} // namespace Platform
