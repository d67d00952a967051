#pragma once

#include "platform/core/JsonNode.h"
#include "platform/core/Math.h"

#include <vector>

namespace Platform {

/// A vector that changes over a clip. It passes smoothly through its keys and never overshoots them.
class Curve {
public:
    /// Reads one value, a list of evenly spaced values, or values keyed by their share of the clip, from 0 to 1.
    Curve(JsonNode a_node, bool a_loops, bool a_linear);

    Vec3 At(float a_phase) const;

private:
    struct Key {
        float phase;
        Vec3 value;
        Vec3 slope{0};
    };

    void CloseLoop();
    void FindSlopes();

    std::vector<Key> m_keys;
    bool m_linear;
};

} // namespace Platform
