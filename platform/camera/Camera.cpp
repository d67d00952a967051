/*
 * Keeps the engine's list of enabled cameras and converts points between world, viewport and
 * screen. WorldToViewport and ViewportToWorld do the projecting through the lens. The screen
 * versions only scale their results by the picture size, and ScreenRay joins two points found that
 * way.
 */
#include "platform/camera/Camera.h"

#include "platform/core/Screen.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace Platform {
namespace {

struct EnabledCameras {
    std::vector<Camera*> list;
};

} // namespace

REGISTER_COMPONENT(Camera)

void CameraLayers::ReadJson(JsonNode a_node) {
    // The set starts full, so it is emptied before the listed layers are added.
    shown.reset();
    for (const JsonNode layer : a_node.Items()) shown.set(Layers::Read(layer));
}

Camera* Camera::Main() {
    for (Camera* camera : All())
        if (camera->m_picture.empty()) return camera;
    return nullptr;
}

std::span<Camera* const> Camera::All() {
    return EngineState<EnabledCameras>().list;
}

void Camera::OnEnable() {
    EngineState<EnabledCameras>().list.push_back(this);
}

void Camera::OnDisable() {
    std::erase(EngineState<EnabledCameras>().list, this);
}

Vec2 Camera::PictureSize() const {
    // At least one pixel each way, so that Aspect never divides by zero.
    return glm::max(m_picture.empty() ? Screen::Size() : m_pictureSize, 1.0F);
}

float Camera::Aspect() const {
    const Vec2 size = PictureSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Read from the right: undo the camera's rotation, then flip z, because the camera looks along
    // +Z and view space along -Z.
    const Mat4 turned = glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::mat4_cast(glm::conjugate(transform.Rotation()));
    return glm::translate(turned, -transform.Position());
}

Vec3 Camera::WorldToViewport(Vec3 a_world) const {
    constexpr float LeastDepth = 0.01F;
    const Transform& transform = GetTransform();
    const Vec3 seen = glm::conjugate(transform.Rotation()) * (a_world - transform.Position());
    // Clamping the depth keeps the divisor positive for points beside or behind the camera; the z
    // returned is still the true one.
    const Vec2 half = m_lens.HalfExtents(std::max(seen.z, LeastDepth), Aspect());
    return {Vec2(seen) / (2.0F * half) + 0.5F, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 a_world) const {
    return WorldToViewport(a_world) * Vec3(PictureSize(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 a_viewport) const {
    const Transform& transform = GetTransform();
    const Vec2 aside = (2.0F * Vec2(a_viewport) - 1.0F) * m_lens.HalfExtents(a_viewport.z, Aspect());
    return transform.Position() + transform.Rotation() * Vec3(aside, a_viewport.z);
}

Vec3 Camera::ScreenToWorld(Vec3 a_screen) const {
    return ViewportToWorld(a_screen / Vec3(PictureSize(), 1));
}

CameraRay Camera::ScreenRay(Vec2 a_screen) const {
    // Subtracting two points under the same pixel suits both kinds of lens; the far plane must lie
    // beyond the near one.
    const Vec3 origin = ScreenToWorld({a_screen, m_lens.nearPlane});
    return {origin, glm::normalize(ScreenToWorld({a_screen, m_lens.farPlane}) - origin)};
}

} // namespace Platform
