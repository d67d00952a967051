#pragma once

#include "platform/animation/Skeleton.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Reflection.h"

namespace Platform {

/// A named operation that a clip calls for at some point.
struct ClipEvent {
    /// The share of the clip, from 0 to 1.
    float at = 0;
    std::string call;
    float value = 0;

    RECORD_FIELDS(ClipEvent, at, call, value)
};

/// One movement of some bones. Its curves are sampled when it is read, so that posing is a look-up.
class Clip {
public:
    void ReadJson(JsonNode a_node);

    /// In seconds.
    float Length() const { return m_length; }
    bool Loops() const { return m_loops; }
    /// How far its bones can move from their rest, all moves added up.
    float Reach() const;
    /// Earliest first.
    std::span<const ClipEvent> Events() const { return m_events; }

    /// Overwrites what the clip animates and leaves the rest of the pose. `a_phase` counts lengths of the clip.
    void Apply(double a_phase, const Skeleton& a_skeleton, Skeleton::Pose& o_pose) const;

private:
    /// Each list is empty or has a sample at both ends of every step.
    struct Track {
        NameId bone;
        std::vector<Quat> turns;
        std::vector<Vec3> moves;
        std::vector<Vec3> scales;
    };

    /// With `a_mirrorDelay`, the reflection of the track, which runs that share of the clip apart from it.
    Track ReadTrack(NameId a_bone, JsonNode a_node, std::optional<float> a_mirrorDelay) const;

    float m_length = 1;
    bool m_loops = false;
    int m_steps = 1;
    std::vector<ClipEvent> m_events;
    std::vector<Track> m_tracks;
};

/// A cheap blend of two turns, the short way round.
inline Quat BlendTurns(Quat a_from, Quat a_to, float a_share) {
    return glm::normalize(a_from * (1 - a_share) + a_to * std::copysign(a_share, glm::dot(a_from, a_to)));
}

} // namespace Platform
