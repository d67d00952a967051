/*
 * Builds sets of layers from names, given in code through `Of` or in content through `ReadJson`.
 */
#include "platform/physics/LayerMask.h"

#include "platform/core/Log.h"
#include "platform/scene/Layers.h"

namespace Platform {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> a_names) {
    LayerMask mask;
    for (const std::string_view name : a_names) {
        if (const std::optional<int> layer = Layers::Index(name))
            mask.Add(*layer);
        else
            Log::Error("Unknown layer \"{}\"", name);
    }
    return mask;
}

void LayerMask::ReadJson(JsonNode a_node) {
    // The list replaces what the mask held, so a default set beforehand does not survive.
    bits = 0;
    for (const JsonNode layer : a_node.Items()) Add(Layers::Read(layer));
}

} // namespace Platform
