#pragma once

#include "platform/animation/Clip.h"
#include "platform/assets/Assets.h"
#include "platform/core/Containers.h"

namespace Platform {

/// Clips, and the rules by which an `Animator` picks among them. docs/models.md has the format.
class AnimationGraph {
public:
    static constexpr std::string_view Folder = "animations";
    static constexpr size_t MaxLayers = 3;
    static constexpr size_t MaxParameters = 12;

    /// The value of each parameter, in the graph's order.
    using Values = std::array<float, MaxParameters>;

    /// A test of one parameter.
    struct Condition {
        enum class ETest { SET, EQUAL, LESS, GREATER };

        bool Holds(const Values& a_values) const;

        int parameter = 0;
        ETest test = ETest::SET;
        float operand = 0;
    };

    /// A clip and when to play it.
    struct State {
        bool Holds(const Values& a_values) const;

        std::string clipName;
        std::shared_ptr<const Clip> clip;
        std::vector<Condition> conditions;
        /// With one, the state is entered only by that trigger, and lasts for one length of its clip.
        std::optional<NameId> trigger;
        /// The parameter that multiplies its speed.
        std::optional<int> speed;
        /// Seconds of blending into it, and out of it when nothing follows.
        float fade = 0.12F;
        /// Starts its loop at a different point on each animator, so that a crowd does not march in step.
        bool stagger = false;
    };

    /// It plays the first of its states whose conditions hold, over the layers before it.
    using Layer = std::vector<State>;

    void ReadJson(JsonNode a_node);

    std::span<const Layer> Layers() const { return m_layers; }
    /// Nothing for a parameter that no state reads.
    std::optional<int> FindParameter(NameId a_name) const;
    /// 1 for the speeds, 0 for the rest.
    const Values& Defaults() const { return m_defaults; }
    /// Null when there is none of that name.
    std::shared_ptr<const Clip> FindClip(std::string_view a_name) const;
    /// How far any of its clips can carry a bone from its rest.
    float Reach() const { return m_reach; }

    /// A graph that plays only these clips, each over the one before. Null when one of them is unknown.
    Asset<AnimationGraph> Showing(std::span<const std::string> a_clips) const;

private:
    void ReadLayers(JsonNode a_layers);
    State ReadState(JsonNode a_node);
    Condition ReadCondition(JsonNode a_node);
    int DeclareParameter(NameId a_name, JsonNode a_place);

    StringMap<std::shared_ptr<const Clip>> m_clips;
    std::vector<Layer> m_layers;
    std::vector<NameId> m_parameters;
    Values m_defaults{};
    float m_reach = 0;
};

} // namespace Platform
