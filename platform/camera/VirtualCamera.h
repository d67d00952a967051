#pragma once

#include "platform/camera/Lens.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Platform {

/// Where a camera stands, where it looks and through which lens.
struct CameraView {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Lens lens;

    static CameraView Blend(const CameraView& a_from, const CameraView& a_to, float a_share);
};

/// A viewpoint that follows and looks at targets. It films nothing itself: a `CameraDirector` puts the real camera at
/// the one with the highest priority. Without a target it keeps its transform's position or rotation.
class VirtualCamera final : public Component {
public:
    /// The enabled one with the highest priority, the oldest among equals; null when there is none.
    static VirtualCamera* Foremost();

    /// A new target is framed at once, without damping.
    void SetFollow(Ref<Transform> a_target);
    void SetLookAt(Ref<Transform> a_target);
    /// Both follows and looks at the target.
    void Track(Ref<Transform> a_target);

    int Priority() const { return m_priority; }
    void SetPriority(int a_priority) { m_priority = a_priority; }
    const Lens& GetLens() const { return m_lens; }
    void SetLens(const Lens& a_lens) { m_lens = a_lens; }

    /// Moves `a_seconds` further after the targets and gives the view, shaken by an enabled `CameraNoise` on the same
    /// object.
    CameraView Advance(float a_seconds);
    /// Makes the next `Advance` jump to the targets.
    void CatchUp();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> m_follow;
    Ref<Transform> m_lookAt;
    Vec3 m_offset{0, -22, -33}; ///< From the followed target, along the world's axes.
    Vec3 m_lookOffset{0};       ///< From the target looked at, along the world's axes.
    float m_damping = 0.12F;    ///< Seconds by which it trails a steadily moving target.
    int m_priority = 0;
    Lens m_lens;

    std::optional<Vec3> m_followPoint;
    std::optional<Vec3> m_lookPoint;

    AUTHORED_FIELDS(VirtualCamera, Component, m_follow, m_lookAt, m_offset, m_lookOffset, m_damping, m_priority, m_lens)
};

} // namespace Platform
