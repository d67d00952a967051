#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace Platform {

/// Where an emitter has lately been, so that its particles can stay where they were born.
class EmitterTrail {
public:
    struct Pose {
        double time = 0;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };

    /// Poses come in order of time.
    void Record(const Pose& a_pose);
    void ForgetBefore(double a_time);
    void Clear() { m_poses.clear(); }
    bool IsEmpty() const { return m_poses.empty(); }

    /// Between the recorded poses, held at the first and the last. The trail must not be empty.
    Pose At(double a_time) const;
    float FurthestFrom(Vec3 a_point) const;

private:
    std::vector<Pose> m_poses;
};

} // namespace Platform
