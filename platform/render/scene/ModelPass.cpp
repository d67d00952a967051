/*
 * Draws batches of mesh instances, lit at each vertex by the sun and the ambient light. `Draw`
 * gathers the instances of all batches into one buffer, uploads the bones if a batch is posed, and
 * sets the frame's uniforms on both shaders. `DrawBatch` then picks the shader and points the
 * mesh's vertex array at the batch's share of that buffer. Meshes go to the GPU when first drawn
 * and stay there while something besides this pass holds them.
 */
#include "platform/render/scene/ModelPass.h"

#include <bit>

namespace Platform {
namespace {

constexpr int BonesPerRow = 256;
// The vertex shader steps by 3 and fetches three texels for each bone, so it relies on this being
// 3. Bone 300 starts at texel 132 of row 1.
constexpr int TexelsPerBone = std::tuple_size_v<BoneMatrix>;

// Each column of the 3 by 4 matrices holds a row of the transform, so the vector stands on the
// left. Positions have a w of 1 and take the translation, while normals have 0 and do not. The
// tiny term keeps a zero normal from being divided by zero. The vertex colour's alpha is not
// opacity but the share that light leaves alone. `a_style` holds the first bone, another such
// share, the greyness, and the alpha before the tint's is applied.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_bone;
layout(location = 4) in mat3x4 a_toWorld;
layout(location = 7) in vec4 a_tint;
layout(location = 8) in vec4 a_flash;
layout(location = 9) in vec4 a_style;

uniform highp sampler2D u_bones;
uniform mat4 u_worldToClip;
uniform vec3 u_ahead, u_sunDirection, u_sun, u_ambient;
out mediump vec4 v_color;

void main() {
    vec4 position = vec4(a_position, 1.0);
    vec4 normal = vec4(a_normal, 0.0);
#ifdef BONES_PER_ROW
    int bone = int(a_style.x + a_bone + 0.5);
    ivec2 texel = ivec2(bone % BONES_PER_ROW * 3, bone / BONES_PER_ROW);
    mat3x4 pose = mat3x4(texelFetch(u_bones, texel, 0), texelFetch(u_bones, texel + ivec2(1, 0), 0),
                         texelFetch(u_bones, texel + ivec2(2, 0), 0));
    position.xyz = position * pose;
    normal.xyz = normal * pose;
#endif
    vec3 facing = normalize(normal * a_toWorld + 1e-9);
    // The sun comes on quickly and then levels off, and undersides lose some of the sky.
    float sunlit = smoothstep(-0.25, 0.8, dot(facing, u_sunDirection));
    vec3 light = u_ambient * (1.0 - 0.14 * max(facing.z, 0.0)) + u_sun * sunlit;
    // Shade deepens a colour instead of greying it: the weaker channels lose most.
    vec3 hue = a_color.rgb / max(max(a_color.r, a_color.g), max(a_color.b, 0.01));
    light *= mix(vec3(1.0), hue, 0.45 * (1.0 - sunlit));
#ifdef BONES_PER_ROW
    // A figure darkens towards its outline, which tells it from its like in a crowd.
    light *= mix(0.45 + 0.25 * hue, vec3(1.0), smoothstep(-0.1, 0.5, -dot(facing, u_ahead)));
#endif

    vec3 color = a_color.rgb * mix(light, vec3(1.0), max(a_color.a, a_style.y));
    color = mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), a_style.z) * a_tint.rgb;
    v_color = vec4(mix(color, a_flash.rgb, a_flash.a), a_style.w) * a_tint.a;
    gl_Position = u_worldToClip * vec4(position * a_toWorld, 1.0);
}
)";

constexpr std::string_view FragmentShader = R"(
in mediump vec4 v_color;
out mediump vec4 o_color;

void main() { o_color = v_color; }
)";

} // namespace

// Both shaders come from one source. The define in front adds the bones and the darkened outline,
// and gives the shader the row length that `UploadBones` writes with.
ModelPass::ModelPass()
    : m_rigidShader("rigid model", VertexShader, FragmentShader),
      m_posedShader("posed model", fmt::format("#define BONES_PER_ROW {}\n{}", BonesPerRow, VertexShader),
                    FragmentShader) {}

void ModelPass::Draw(const SceneList& a_list, std::span<const ModelBatch> a_batches, DrawCost& o_cost) {
    if (a_batches.empty()) return;
    m_instances.clear();
    // The batches lie end to end in the order given, which the running `first` below depends on.
    for (const ModelBatch& batch : a_batches)
        m_instances.insert(m_instances.end(), batch.instances.begin(), batch.instances.end());
    m_instanceBuffer.Upload(m_instances);
    if (std::ranges::any_of(a_batches, &ModelBatch::posed)) UploadBones(a_list.bones);

    // Uniforms belong to a program, so both shaders need them, whichever the batches use.
    for (const GlShader* shader : {&m_rigidShader, &m_posedShader}) {
        shader->Use();
        shader->Set("u_worldToClip", a_list.viewpoint.WorldToClip());
        shader->Set("u_ahead", a_list.viewpoint.Ahead());
        shader->Set("u_sunDirection", Normalized(a_list.sky.sunDirection));
        shader->Set("u_sun", Vec3(a_list.sky.sun.AsVec4()));
        shader->Set("u_ambient", Vec3(a_list.sky.ambient.AsVec4()));
    }

    glEnable(GL_CULL_FACE);
    size_t first = 0;
    for (const ModelBatch& batch : a_batches) {
        DrawBatch(batch, first);
        // Batches of 3 and 5 instances start at 0 and 3.
        first += batch.instances.size();
        // Three indices make a triangle: 2 instances of 36 indices count as 24.
        o_cost.Count(batch.instances.size() * batch.chunk->count / 3);
    }
    glDisable(GL_CULL_FACE);
}

void ModelPass::DrawBatch(const ModelBatch& a_batch, size_t a_firstInstance) {
    (a_batch.posed ? m_posedShader : m_rigidShader).Use();
    // Mirroring reverses the winding of triangles on screen, so without the switch culling would
    // remove the outsides and keep the insides.
    glFrontFace(a_batch.mirrored ? GL_CCW : GL_CW);
    // The draw call takes no first instance, so the attributes are pointed at the batch's own
    // start instead. The matrix fills three locations, 4 to 6, with one column in each.
    Upload(a_batch.mesh)
        .vertexArray.Feed(m_instanceBuffer, sizeof(ModelInstance),
                          {{4, 4, GL_FLOAT, offsetof(ModelInstance, toWorld)},
                           {5, 4, GL_FLOAT, offsetof(ModelInstance, toWorld) + sizeof(Vec4)},
                           {6, 4, GL_FLOAT, offsetof(ModelInstance, toWorld) + 2 * sizeof(Vec4)},
                           {7, 4, GL_FLOAT, offsetof(ModelInstance, tint)},
                           {8, 4, GL_FLOAT, offsetof(ModelInstance, flash)},
                           {9, 4, GL_FLOAT, offsetof(ModelInstance, style)}},
                          GlVertexArray::EStep::PER_INSTANCE, a_firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(a_batch.chunk->count), GL_UNSIGNED_INT,
                            // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
                            reinterpret_cast<const void*>(a_batch.chunk->first * sizeof(uint32_t)),
                            static_cast<GLsizei>(a_batch.instances.size()));
}

// The key is a bare address, and the entry shares ownership so that no other mesh can take that
// address while it is cached. A later call with a new mesh may erase the entry behind the returned
// reference.
const ModelPass::Uploaded& ModelPass::Upload(const std::shared_ptr<const Mesh>& a_mesh) {
    if (const auto found = m_meshes.find(a_mesh.get()); found != m_meshes.end()) return found->second;
    // A count of 1 means that only this cache still holds the mesh.
    std::erase_if(m_meshes, [](const auto& a_entry) { return a_entry.second.mesh.use_count() == 1; });

    Uploaded& uploaded = m_meshes[a_mesh.get()];
    uploaded.mesh = a_mesh;
    uploaded.vertices.Upload(a_mesh->vertices, GL_STATIC_DRAW);
    uploaded.vertexArray.Feed(uploaded.vertices, sizeof(Mesh::Vertex),
                              {{0, 3, GL_FLOAT, offsetof(Mesh::Vertex, position)},
                               {1, 3, GL_FLOAT, offsetof(Mesh::Vertex, normal)},
                               {2, 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, color)},
                               {3, 1, GL_FLOAT, offsetof(Mesh::Vertex, bone)}});
    uploaded.indices.Upload(a_mesh->indices, GL_STATIC_DRAW);
    return uploaded;
}

void ModelPass::UploadBones(std::span<const BoneMatrix> a_bones) {
    const int wholeRows = static_cast<int>(a_bones.size() / BonesPerRow);
    const int rest = static_cast<int>(a_bones.size() % BonesPerRow);
    // Room for the whole rows and one more, rounded up to a power of two so that growing is rare.
    // With 600 bones there are 2 whole rows and 88 bones left over, so 3 rows are needed and 4 are
    // made.
    if (!m_boneTexture || m_boneTexture->Size().y <= wholeRows)
        m_boneTexture.emplace(glm::ivec2(BonesPerRow * TexelsPerBone, std::bit_ceil(wholeRows + 1U)),
                              GlTexture::EFormat::RGBA32F);
    // The last row goes separately and only as wide as it is filled, because one rectangle over
    // all rows would read past the end of the bones.
    m_boneTexture->Write({0, 0}, {BonesPerRow * TexelsPerBone, wholeRows}, a_bones.data());
    m_boneTexture->Write({0, wholeRows}, {rest * TexelsPerBone, 1}, a_bones.last(rest).data());
}

} // namespace Platform
