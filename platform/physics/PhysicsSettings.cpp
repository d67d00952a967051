/*
 * Reads the table of layers that meet from a JSON object of layer names and partner lists.
 */
#include "platform/physics/PhysicsSettings.h"

namespace Platform {

void LayerMatrix::ReadJson(JsonNode a_node) {
    for (const auto& [name, partners] : a_node.Members()) {
        const std::optional<int> layer = Layers::Index(name);
        if (!layer) partners.Fail("unknown layer");
        for (const JsonNode item : partners.Items()) {
            const int partner = Layers::Read(item);
            // Both rows get the pair, because `PhysicsWorld::Step` looks only at partners up to
            // the layer's own number.
            rows[*layer].Add(partner);
            rows[partner].Add(*layer);
        }
    }
}

} // namespace Platform
