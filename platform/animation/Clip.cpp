/*
 * Reads a clip into tracks of evenly spaced samples and blends neighbouring samples to pose a
 * skeleton. ReadJson sets the loop flag and the step count before it reads bones, because
 * ReadTrack depends on both. All tracks share that step count, so Apply finds one step and one
 * share and uses them for every bone. Bones are matched by name, and those that the skeleton lacks
 * are skipped.
 */
#include "platform/animation/Clip.h"

#include "platform/animation/Curve.h"
#include "platform/core/Json.h"

namespace Platform {
namespace {

constexpr float StepsPerSecond = 60;

} // namespace

void Clip::ReadJson(JsonNode a_node) {
    a_node.AllowOnly({"length", "loop", "events", "bones"});
    m_length = a_node.At("length").As<float>();
    if (m_length <= 0) a_node.At("length").Fail("expected more than 0 seconds");
    // One second gives 60 steps; 0.1 seconds gives 6, raised to 16; 10 seconds gives 600, cut to
    // 256.
    m_steps = std::clamp(RoundToInt(m_length * StepsPerSecond), 16, 256);
    m_loops = a_node.Get("loop", false);

    m_events = a_node.Get("events", m_events);
    for (const ClipEvent& event : m_events)
        if (event.at < 0 || event.at > 1) a_node.At("events").Fail("\"at\" is a share of the clip, from 0 to 1");
    // LayerPlayer walks the events with a single index, so they must be in order.
    if (!std::ranges::is_sorted(m_events, {}, &ClipEvent::at)) a_node.At("events").Fail("expected the earliest first");

    const std::optional<JsonNode> bones = a_node.Find("bones");
    if (!bones) return;
    for (const auto& [name, track] : bones->Members()) {
        track.AllowOnly({"turn", "move", "scale", "mirror", "linear"});
        m_tracks.push_back(ReadTrack(name, track, std::nullopt));
        if (const std::optional<JsonNode> mirror = track.Find("mirror")) {
            const float delay = mirror->IsBool() ? 0 : mirror->As<float>();
            m_tracks.push_back(ReadTrack(MirroredBoneName(std::string(name)), track, delay));
        }
    }
}

Clip::Track Clip::ReadTrack(NameId a_bone, JsonNode a_node, std::optional<float> a_mirrorDelay) const {
    const auto sample = [&](std::string_view a_channel, Vec3 a_reflection) {
        std::vector<Vec3> samples;
        const std::optional<JsonNode> keys = a_node.Find(a_channel);
        if (!keys) return samples;
        const Curve curve(*keys, m_loops, a_node.Get("linear", false));
        // Runs one past the last step, so that Apply can read step + 1 at the end.
        for (int step = 0; step <= m_steps; ++step) {
            float phase = static_cast<float>(step) / static_cast<float>(m_steps) - a_mirrorDelay.value_or(0);
            // In a loop, a delay of 0.5 turns phase 0 into -0.5 and then 0.5. Without a loop the
            // phase stays negative, and the curve holds its first key.
            if (m_loops && phase < 0) phase -= std::floor(phase);
            samples.push_back(curve.At(phase) * (a_mirrorDelay ? a_reflection : Vec3(1)));
        }
        return samples;
    };

    // Mirroring across the model's middle flips sideways moves and the turns about Y and Z, while
    // scales stay as they are.
    Track track{.bone = a_bone, .moves = sample("move", {-1, 1, 1}), .scales = sample("scale", Vec3(1))};
    for (const Vec3& degrees : sample("turn", {1, -1, -1})) track.turns.push_back(FromEuler(degrees));
    return track;
}

float Clip::Reach() const {
    float reach = 0;
    // Adds up each track's longest move, since a bone also carries its children: 0.3 and 0.4 give
    // 0.7. Turns and scales do not count.
    for (const Track& track : m_tracks)
        if (!track.moves.empty()) reach += std::sqrt(SqrLength(std::ranges::max(track.moves, {}, SqrLength<3>)));
    return reach;
}

void Clip::Apply(double a_phase, const Skeleton& a_skeleton, Skeleton::Pose& o_pose) const {
    const double phase = m_loops ? a_phase - std::floor(a_phase) : std::clamp(a_phase, 0.0, 1.0);
    const auto place = static_cast<float>(phase * m_steps);
    // At phase 1 with 60 steps, place is 60, step is held at 59 and share becomes 1, which gives
    // the last sample.
    const int step = std::min(static_cast<int>(place), m_steps - 1);
    const float share = place - static_cast<float>(step);

    for (const Track& track : m_tracks) {
        const std::optional<int> bone = a_skeleton.Find(track.bone);
        if (!bone) continue;
        BonePose& pose = o_pose[*bone];
        if (!track.turns.empty()) pose.turn = BlendTurns(track.turns[step], track.turns[step + 1], share);
        if (!track.moves.empty()) pose.move = glm::mix(track.moves[step], track.moves[step + 1], share);
        if (!track.scales.empty()) pose.scale = glm::mix(track.scales[step], track.scales[step + 1], share);
    }
}

} // namespace Platform
