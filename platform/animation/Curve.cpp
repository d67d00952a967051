/*
 * Reads keys from JSON and works out the value at a phase between them. The constructor gathers
 * the keys, repeats them for a loop and then finds slopes, in that order, because slopes across
 * the seam need the repeated neighbours. Phases must rise strictly, since At searches them by
 * order and both At and FindSlopes divide by their gaps.
 */
#include "platform/animation/Curve.h"

#include "platform/core/Json.h"

namespace Platform {

Curve::Curve(JsonNode a_node, bool a_loops, bool a_linear) : m_linear(a_linear) {
    const std::vector<JsonNode> items = a_node.IsArray() ? a_node.Items() : std::vector<JsonNode>();
    if (a_node.IsObject()) {
        for (const auto& [text, value] : a_node.Members()) {
            // Text that is not a number becomes -1 and fails the range check.
            const float phase = ParseFloat(text).value_or(-1);
            if (phase < 0 || phase > 1 || (!m_keys.empty() && phase <= m_keys.back().phase))
                value.Fail("keys are shares of the clip that rise from 0 to 1");
            m_keys.push_back({phase, value.As<Vec3>()});
        }
        if (m_keys.empty()) a_node.Fail("expected at least one key");
    } else if (std::ranges::any_of(items, &JsonNode::IsArray)) {
        // Four values lie at 0, 0.25, 0.5 and 0.75 in a loop, whose last gap leads back to the
        // first, and otherwise at 0, 1/3, 2/3 and 1.
        const auto gaps = static_cast<float>(std::max<size_t>(items.size() - (a_loops ? 0 : 1), 1));
        for (const JsonNode item : items) m_keys.push_back({static_cast<float>(m_keys.size()) / gaps, item.As<Vec3>()});
    } else {
        m_keys.push_back({0, a_node.As<Vec3>()});
    }
    if (a_loops) CloseLoop();
    FindSlopes();
}

void Curve::CloseLoop() {
    // Keys at both 0 and 1 already cover the cycle. Others are repeated on either side: 0.25 and
    // 0.75 also give -0.75, -0.25, 1.25 and 1.75.
    if (m_keys.back().phase - m_keys.front().phase >= 1) return;
    const std::vector<Key> cycle = std::exchange(m_keys, {});
    for (const float shift : {-1.F, 0.F, 1.F})
        for (const Key& key : cycle) m_keys.push_back({key.phase + shift, key.value});
}

void Curve::FindSlopes() {
    const auto rise = [&](size_t a_from) {
        return (m_keys[a_from + 1].value - m_keys[a_from].value) / (m_keys[a_from + 1].phase - m_keys[a_from].phase);
    };
    for (size_t i = 1; i + 1 < m_keys.size(); ++i) {
        const Vec3 before = rise(i - 1), after = rise(i);
        for (int axis = 0; axis < 3; ++axis) {
            const float product = before[axis] * after[axis];
            // The harmonic mean leans to the gentler side: rises of 1 and 3 give 1.5. Where the
            // direction changes, the slope stays 0, which prevents overshoot.
            if (product > 0) m_keys[i].slope[axis] = 2 * product / (before[axis] + after[axis]);
        }
    }
}

Vec3 Curve::At(float a_phase) const {
    const auto next = std::ranges::upper_bound(m_keys, a_phase, {}, &Key::phase);
    if (next == m_keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == m_keys.end()) return from.value;

    const float span = next->phase - from.phase;
    const float t = (a_phase - from.phase) / span;
    if (m_linear) return glm::mix(from.value, next->value, t);
    // A cubic Hermite blend; the slope terms vanish at both keys, and span converts slopes per
    // phase into slopes per t.
    return glm::mix(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * from.slope - t * next->slope);
}

} // namespace Platform
