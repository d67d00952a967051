#pragma once

#include "game/Game.h"

namespace Qelvar {

/// One volley of a ranged gun.
struct ShotData {
    std::string projectileId;
    /// For each projectile, the seconds after the shot and the degrees counter-clockwise from the aim.
    std::vector<Vec2> shotDelayAndAngle;

    /// One projectile, at once and straight at the target.
    static ShotData Default(std::string a_projectileId) { return {std::move(a_projectileId), {Vec2(0)}}; }

    RECORD_FIELDS(ShotData, projectileId, shotDelayAndAngle)
};

namespace ShotDataStatics {

inline bool IsValid(const std::optional<ShotData>& a_data) {
    return a_data && !a_data->projectileId.empty() && !a_data->shotDelayAndAngle.empty();
}

} // namespace ShotDataStatics

} // namespace Qelvar
