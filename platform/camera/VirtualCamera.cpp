/*
 * Works out the view of each virtual camera and picks the one that leads. Advance draws the follow
 * and look points towards their targets, places the transform from them, and shakes only the view
 * it returns. An empty point means that the next Advance starts on the target; changing a target
 * or calling CatchUp empties it.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/CameraNoise.h"

#include <algorithm>

namespace Platform {
namespace {

struct EnabledVirtualCameras {
    std::vector<VirtualCamera*> list;
};

/// Keeps the horizon level; looking straight down, +Y is the top of the picture.
Quat LookAlong(Vec3 a_direction) {
    // The up hint must not run parallel to the sight, which would leave the rotation undefined;
    // the usual hint is -Z, so a sight along Z needs another.
    const bool vertical = glm::length(Vec2(a_direction)) < 1e-4F;
    return glm::quatLookAtLH(a_direction, vertical ? Vec3(0, 1, 0) : Vec3(0, 0, -1));
}

} // namespace

REGISTER_COMPONENT(VirtualCamera)

CameraView CameraView::Blend(const CameraView& a_from, const CameraView& a_to, float a_share) {
    return {glm::mix(a_from.position, a_to.position, a_share), glm::slerp(a_from.rotation, a_to.rotation, a_share),
            Lens::Blend(a_from.lens, a_to.lens, a_share)};
}

VirtualCamera* VirtualCamera::Foremost() {
    const auto& cameras = EngineState<EnabledVirtualCameras>().list;
    // The search returns the first of equal maxima, and cameras join at the back of the list, so
    // the one enabled longest wins.
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, &VirtualCamera::Priority);
}

void VirtualCamera::OnEnable() {
    EngineState<EnabledVirtualCameras>().list.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(EngineState<EnabledVirtualCameras>().list, this);
}

void VirtualCamera::SetFollow(Ref<Transform> a_target) {
    // Setting the same target again keeps the point, so repeated calls cause no jump.
    if (a_target != m_follow) m_followPoint.reset();
    m_follow = a_target;
}

void VirtualCamera::SetLookAt(Ref<Transform> a_target) {
    if (a_target != m_lookAt) m_lookPoint.reset();
    m_lookAt = a_target;
}

void VirtualCamera::Track(Ref<Transform> a_target) {
    SetFollow(a_target);
    SetLookAt(a_target);
}

void VirtualCamera::CatchUp() {
    m_followPoint.reset();
    m_lookPoint.reset();
}

CameraView VirtualCamera::Advance(float a_seconds) {
    // Both points trail alike, so that following one target never swings the view from side to side.
    const float closed = m_damping > 0 ? 1 - std::exp(-a_seconds / m_damping) : 1;
    // The exponential share makes the trail independent of frame rate: with a damping of 0.12, a
    // step of 0.12 seconds closes about 63% of the gap to a still target, and so do two of 0.06.
    const auto trail = [closed](std::optional<Vec3>& a_point, const Transform& a_target) {
        a_point = glm::mix(a_point.value_or(a_target.Position()), a_target.Position(), closed);
        return *a_point;
    };

    Transform& transform = GetTransform();
    // The position comes first, because the sight below is measured from it.
    if (m_follow) transform.SetPosition(trail(m_followPoint, *m_follow) + m_offset);
    if (m_lookAt) {
        const Vec3 sight = trail(m_lookPoint, *m_lookAt) + m_lookOffset - transform.Position();
        // Too short a sight has no direction to normalise, so the old rotation stays.
        if (glm::length(sight) > 1e-4F) transform.SetRotation(LookAlong(glm::normalize(sight)));
    }

    // The noise changes this copy, never the transform, so shakes do not add up from frame to
    // frame.
    CameraView view{transform.Position(), transform.Rotation(), m_lens};
    if (const auto* noise = GetComponent<CameraNoise>(); noise && noise->IsEnabled()) noise->Shake(view);
    return view;
}

} // namespace Platform
