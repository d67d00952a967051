/*
 * Reads an animation graph from JSON: named clips, and layers of states with conditions on
 * numbered parameters. States refer to clips by name while reading, and ReadJson links them to the
 * clips at the end. Conditions and speeds hold indices into m_parameters, and the same indices
 * address the Values they are tested against.
 */
#include "platform/animation/AnimationGraph.h"

namespace Platform {

REGISTER_ASSET(AnimationGraph)

bool AnimationGraph::Condition::Holds(const Values& a_values) const {
    const float value = a_values[parameter];
    switch (test) {
    case ETest::EQUAL: return value == operand;
    case ETest::LESS: return value < operand;
    case ETest::GREATER: return value > operand;
    default: return value != 0;
    }
}

bool AnimationGraph::State::Holds(const Values& a_values) const {
    // A state without conditions holds for any values.
    return std::ranges::all_of(conditions, [&](const Condition& a_condition) { return a_condition.Holds(a_values); });
}

void AnimationGraph::ReadJson(JsonNode a_node) {
    a_node.AllowOnly({"extends", "clips", "layers"});
    // Starts as a full copy of the base. Clips read next are added or replace those of the same
    // name, whereas a "layers" entry replaces all inherited layers. Clips must come before layers,
    // since ReadState rejects names it cannot find.
    if (const auto base = a_node.Find("extends")) *this = *Assets::Require<AnimationGraph>(*base);
    if (const auto clips = a_node.Find("clips"))
        for (const auto& [name, clip] : clips->Members())
            m_clips[std::string(name)] = std::make_shared<Clip>(clip.As<Clip>());
    if (const auto layers = a_node.Find("layers")) ReadLayers(*layers);

    for (Layer& layer : m_layers) {
        for (State& state : layer) {
            // Inherited states are linked again too. If the base has a state for "walk" and this
            // graph supplies its own "walk", that state now plays the new clip. The loop check
            // below therefore also covers a replaced clip under an inherited trigger.
            state.clip = FindClip(state.clipName);
            if (state.trigger && state.clip->Loops())
                a_node.Fail(fmt::format("the clip \"{}\" has a trigger, so it cannot loop", state.clipName));
            m_reach = std::max(m_reach, state.clip->Reach());
        }
    }
}

void AnimationGraph::ReadLayers(JsonNode a_layers) {
    m_layers.clear();
    // Parameter indices belong to the states just dropped, so names and defaults are rebuilt along
    // with the layers.
    m_parameters.clear();
    m_defaults = {};
    for (const JsonNode states : a_layers.Items()) {
        if (m_layers.size() == MaxLayers) states.Fail(fmt::format("more than {} layers", MaxLayers));
        Layer& layer = m_layers.emplace_back();
        for (const JsonNode state : states.Items()) layer.push_back(ReadState(state));
    }
}

AnimationGraph::State AnimationGraph::ReadState(JsonNode a_node) {
    a_node.AllowOnly({"clip", "when", "trigger", "speed", "fade", "stagger"});
    State state{.clipName = a_node.At("clip").As<std::string>(), .stagger = a_node.Get("stagger", false)};
    if (!FindClip(state.clipName)) a_node.At("clip").Fail("unknown clip");
    state.fade = a_node.Get("fade", state.fade);

    if (const auto conditions = a_node.Find("when"))
        for (const JsonNode condition : conditions->Items()) state.conditions.push_back(ReadCondition(condition));
    if (const auto trigger = a_node.Find("trigger")) state.trigger = NameId(trigger->AsString());
    if (const auto speed = a_node.Find("speed")) {
        state.speed = DeclareParameter(speed->AsString(), *speed);
        // A speed parameter starts at 1. A condition that uses the same name shares this slot and
        // sees that 1 as well.
        m_defaults[*state.speed] = 1;
    }
    return state;
}

AnimationGraph::Condition AnimationGraph::ReadCondition(JsonNode a_node) {
    using enum Condition::ETest;
    const std::string_view text = a_node.AsString();
    // "!Moving" becomes a test for equality with 0, the opposite of plain "Moving", which holds
    // for any value but 0.
    if (text.starts_with('!')) return {DeclareParameter(Trim(text.substr(1)), a_node), EQUAL, 0};

    const size_t sign = text.find_first_of("=<>");
    // Without a sign, substr takes the whole text as the name. "Speed>2" splits into the parameter
    // Speed, the test GREATER and the operand 2.
    const int parameter = DeclareParameter(Trim(text.substr(0, sign)), a_node);
    if (sign == std::string_view::npos) return {parameter, SET};
    const std::optional<float> operand = ParseFloat(text.substr(sign + 1));
    if (!operand) a_node.Fail("expected Name, !Name, Name=1, Name<1 or Name>1");
    return {parameter, text[sign] == '=' ? EQUAL : text[sign] == '<' ? LESS : GREATER, *operand};
}

int AnimationGraph::DeclareParameter(NameId a_name, JsonNode a_place) {
    // Known names are looked up before the limit is checked, so they can still be used when the
    // table is full. A repeated name gets its first index back.
    if (const std::optional<int> known = FindParameter(a_name)) return *known;
    if (m_parameters.size() == MaxParameters) a_place.Fail(fmt::format("more than {} parameters", MaxParameters));
    m_parameters.push_back(a_name);
    return static_cast<int>(m_parameters.size()) - 1;
}

std::optional<int> AnimationGraph::FindParameter(NameId a_name) const {
    for (size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i] == a_name) return static_cast<int>(i);
    return std::nullopt;
}

std::shared_ptr<const Clip> AnimationGraph::FindClip(std::string_view a_name) const {
    const auto found = m_clips.find(a_name);
    return found == m_clips.end() ? nullptr : found->second;
}

// Makes a copy in which each named clip has a layer of its own, with a single state free of
// conditions. Names beyond MaxLayers are ignored, and an unknown name among the rest gives null.
// The clip is linked here directly, as ReadJson does not run on the copy.
Asset<AnimationGraph> AnimationGraph::Showing(std::span<const std::string> a_clips) const {
    auto graph = std::make_shared<AnimationGraph>(*this);
    graph->m_layers.clear();
    for (const std::string& name : a_clips.first(std::min(a_clips.size(), MaxLayers))) {
        if (!FindClip(name)) return nullptr;
        graph->m_layers.push_back({State{.clipName = name, .clip = FindClip(name)}});
    }
    return graph;
}

} // namespace Platform
