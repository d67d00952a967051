#pragma once

#include "platform/core/Reflection.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Layers.h"

#include <array>

namespace Platform {

/// Which layers raise trigger callbacks with which. Content lists each pair once, either way round.
struct LayerMatrix {
    std::array<LayerMask, Layers::Count> rows;

    void ReadJson(JsonNode a_node);
};

/// What each layer means to the physics: "config/physics".
struct PhysicsSettings {
    static constexpr std::string_view Folder = "config";

    LayerMatrix meets;
    /// Rigid bodies and agents cannot pass colliders on these layers.
    LayerMask solid;
    /// Colliders on these layers touch everything along their way, however far they move in a frame.
    LayerMask swept;

    RECORD_FIELDS(PhysicsSettings, meets, solid, swept)
};

} // namespace Platform
