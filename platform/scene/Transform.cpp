/*
 * Stores local poses and derives world poses from them on demand. A setter changes the local pose
 * and marks the transform and those below it stale; the next read refreshes it, after its
 * ancestors. World setters convert through the parent and end in the local ones.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/Object.h"

namespace Platform {

namespace {

/// Under a parent that is scaled to nothing every local value is as good as any other.
Vec3 Unscale(Vec3 a_value, Vec3 a_scale) {
    // An axis scaled by 0 gives 0 instead of a division by zero; 6 under a scale of 2 gives 3.
    for (int i = 0; i < 3; ++i) a_value[i] = a_scale[i] == 0 ? 0 : a_value[i] / a_scale[i];
    return a_value;
}

} // namespace

void Transform::SetLocalPosition(Vec3 a_position) {
    m_local.position = a_position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat a_rotation) {
    m_local.rotation = a_rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 a_scale) {
    m_local.scale = a_scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 a_position) {
    const Object* parent = m_object->Parent();
    SetLocalPosition(parent ? parent->GetTransform().ToLocal(a_position) : a_position);
}

void Transform::SetRotation(Quat a_rotation) {
    const Object* parent = m_object->Parent();
    // World rotation is parent times local, so the parent's inverse, which for a unit quaternion
    // is its conjugate, comes first.
    SetLocalRotation(parent ? glm::conjugate(parent->GetTransform().Rotation()) * a_rotation : a_rotation);
}

void Transform::SetUp(Vec3 a_direction) {
    if (Normalized(a_direction) != Vec3(0)) SetRotation(FromToRotation({0, 1, 0}, a_direction));
}

Vec3 Transform::ToWorld(Vec3 a_localPoint) const {
    const Pose& world = World();
    const Vec3 scaled = world.scale * a_localPoint;
    // A unit quaternion with w equal to 1 is no rotation, so the multiplication can be skipped.
    return world.position + (world.rotation.w == 1 ? scaled : world.rotation * scaled);
}

// Undoes ToWorld in reverse order: position, rotation, scale. With an unrotated transform at x 10
// and scale 2, local x 3 is world x 16, and back: 16 - 10 = 6, 6 / 2 = 3.
Vec3 Transform::ToLocal(Vec3 a_worldPoint) const {
    const Pose& world = World();
    const Vec3 offset = a_worldPoint - world.position;
    const Vec3 turned = world.rotation.w == 1 ? offset : glm::conjugate(world.rotation) * offset;
    return world.scale == Vec3(1) ? turned : Unscale(turned, world.scale);
}

Mat4 Transform::Matrix() const {
    const Pose& world = World();
    Mat4 matrix = glm::mat4_cast(world.rotation);
    // Scaling the columns applies the scale before the rotation, as ToWorld does.
    for (int i = 0; i < 3; ++i) matrix[i] *= world.scale[i];
    matrix[3] = Vec4(world.position, 1);
    return matrix;
}

void Transform::Refresh() const {
    if (const Object* parent = m_object->Parent()) {
        const Transform& above = parent->GetTransform();
        // This call must come first: ToWorld refreshes the parent if it is stale, and the next
        // lines read its m_world directly.
        m_world.position = above.ToWorld(m_local.position);
        m_world.rotation = above.m_world.rotation.w == 1 ? m_local.rotation : above.m_world.rotation * m_local.rotation;
        m_world.scale = above.m_world.scale * m_local.scale;
    } else {
        m_world = m_local;
    }
    m_stale = false;
    // Counts refreshes, not writes: several setters with no read between them raise it once.
    ++m_revision;
}

void Transform::Invalidate() {
    // Whatever is below a stale transform is stale already.
    if (m_stale) return;
    // Set before the walk down, which keeps the rule that the early return relies on.
    m_stale = true;
    for (Object* child : m_object->Children()) child->GetTransform().Invalidate();
}

// Needs the new parent to be in place already, as all three values are converted through it.
void Transform::SetWorld(const Pose& a_pose) {
    const Object* parent = m_object->Parent();
    SetPosition(a_pose.position);
    SetRotation(a_pose.rotation);
    SetLocalScale(parent ? Unscale(a_pose.scale, parent->GetTransform().WorldScale()) : a_pose.scale);
}

} // namespace Platform
