/*
 * Draws one rectangle over the whole picture and colours each pixel by how steeply its view ray
 * rises. The caller's depth test must let equal depths pass, or the sky fails against a freshly
 * cleared target.
 */
#include "platform/render/scene/SkyPass.h"

namespace Platform {
namespace {

// Vertex numbers 0 to 3 give the four corners, so no buffer is needed. Setting z equal to w puts
// them at depth 1.
constexpr std::string_view VertexShader = R"(
uniform mat4 u_clipToWorld;
out vec3 v_ray;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vec4 near = u_clipToWorld * vec4(corner, -1.0, 1.0), far = u_clipToWorld * vec4(corner, 0.0, 1.0);
    v_ray = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Up is -z. The blend eases out: a rise of 0.5 gives 0.75.
constexpr std::string_view FragmentShader = R"(
uniform vec4 u_zenith, u_horizon, u_nadir;
in vec3 v_ray;
out vec4 o_color;

void main() {
    float rise = -normalize(v_ray).z;
    o_color = mix(u_horizon, rise > 0.0 ? u_zenith : u_nadir, abs(rise) * (2.0 - abs(rise)));
}
)";

} // namespace

SkyPass::SkyPass() : m_shader("sky", VertexShader, FragmentShader) {}

void SkyPass::Draw(const SceneList& a_list, DrawCost& o_cost) const {
    m_shader.Use();
    m_shader.Set("u_clipToWorld", glm::inverse(a_list.viewpoint.WorldToClip()));
    m_shader.Set("u_zenith", a_list.sky.zenith.AsVec4());
    m_shader.Set("u_horizon", a_list.sky.horizon.AsVec4());
    m_shader.Set("u_nadir", a_list.sky.nadir.AsVec4());
    m_vertexArray.Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    o_cost.Count(2);
}

} // namespace Platform
