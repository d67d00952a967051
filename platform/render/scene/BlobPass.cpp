/*
 * Draws all blobs as instanced quads in a single call, with no vertex data but the instances
 * themselves. The vertex shader spreads each blob along its two axes, and the fragment shader
 * shapes it into a soft rounded rectangle or ring.
 */
#include "platform/render/scene/BlobPass.h"

namespace Platform {
namespace {

// `a_straight` must stay below 1, as the scale divides by what it leaves. At 0.5 the scale is 2:
// the quad reaches to 2, its straight part to 1, and the corner's radius runs from 0 to 1 between
// them.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 a_center;
layout(location = 1) in vec3 a_across;
layout(location = 2) in vec3 a_along;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_straight;
layout(location = 5) in vec2 a_edges;

uniform mat4 u_worldToClip;
out vec2 v_point;
flat out vec4 v_color, v_shape;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    // In units of the rounded corner, so that the fragment shader need not divide.
    vec2 scale = 1.0 / (1.0 - a_straight);
    v_point = corner * scale;
    v_shape = vec4(a_straight * scale, 1.0 / a_edges.x, 1.0 - 5.0 * a_edges.y);
    v_color = a_color;
    gl_Position = u_worldToClip * vec4(a_center + a_across * corner.x + a_along * corner.y, 1.0);
}
)";

// Cover falls to zero at radius 1 and, for a ring, also inwards over 0.2 of the radius before the
// inner edge. An inner edge of 0 leaves no hole.
constexpr std::string_view FragmentShader = R"(
in vec2 v_point;
flat in vec4 v_color, v_shape;
out vec4 o_color;

void main() {
    float radius = length(max(abs(v_point) - v_shape.xy, 0.0));
    float cover = clamp(min((1.0 - radius) * v_shape.z, 5.0 * radius + v_shape.w), 0.0, 1.0);
    o_color = v_color * (cover * cover * (3.0 - 2.0 * cover));
}
)";

} // namespace

BlobPass::BlobPass() : m_shader("blob", VertexShader, FragmentShader) {
    m_vertexArray.Feed(m_blobs, sizeof(Blob),
                       {{0, 3, GL_FLOAT, offsetof(Blob, center)},
                        {1, 3, GL_FLOAT, offsetof(Blob, across)},
                        {2, 3, GL_FLOAT, offsetof(Blob, along)},
                        {3, 4, GL_FLOAT, offsetof(Blob, color)},
                        {4, 2, GL_FLOAT, offsetof(Blob, straight)},
                        {5, 2, GL_FLOAT, offsetof(Blob, softness)}},
                       GlVertexArray::EStep::PER_INSTANCE);
}

void BlobPass::Draw(const Viewpoint& a_viewpoint, std::span<const Blob> a_blobs, DrawCost& o_cost) {
    if (a_blobs.empty()) return;
    m_blobs.Upload(a_blobs);
    m_shader.Use();
    m_shader.Set("u_worldToClip", a_viewpoint.WorldToClip());
    m_vertexArray.Bind();
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(a_blobs.size()));
    // Four corners in a strip make two triangles for each blob.
    o_cost.Count(a_blobs.size() * 2);
}

} // namespace Platform
