/*
 * Finds where a ray enters a box by taking the ray into the object's local space, offset included.
 */
#include "platform/physics/Collider3D.h"

#include "platform/physics/Slabs.h"

namespace Platform {

REGISTER_COMPONENT(Collider3D)

std::optional<float> Collider3D::Raycast(Vec3 a_origin, Vec3 a_direction) const {
    const Vec3 origin = GetTransform().ToLocal(a_origin);
    // Left unnormalized, so the distance counts in lengths of `a_direction`, whatever the object's
    // scale.
    const Vec3 direction = GetTransform().ToLocal(a_origin + a_direction) - origin;
    const std::optional<BoxEntry> entry = EnterBox(origin - m_offset, direction, m_size * 0.5F);
    return entry ? std::optional(entry->distance) : std::nullopt;
}

} // namespace Platform
