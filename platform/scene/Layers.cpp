/*
 * Turns a layer given in content as a name or a number into an index from 0 to 31, taking names
 * from the "layers" asset.
 */
#include "platform/scene/Layers.h"

#include "platform/assets/Assets.h"
#include "platform/core/Containers.h"

namespace Platform::Layers {

namespace {

struct LayerNames {
    static constexpr std::string_view Folder = "config";

    void ReadJson(JsonNode a_node) {
        // An index outside the range is refused by the reader; emplace keeps the first index if a
        // name comes twice.
        for (const auto& [name, index] : a_node.Members()) indices.emplace(name, index.AsInteger(0, Count - 1));
    }

    StringMap<int> indices;
};

} // namespace

std::optional<int> Index(std::string_view a_name) {
    const Asset<LayerNames> names = Assets::Get<LayerNames>("layers");
    if (!names) return std::nullopt;
    const auto found = names->indices.find(a_name);
    return found == names->indices.end() ? std::nullopt : std::optional(found->second);
}

int Read(JsonNode a_node) {
    // Numbers work even when the names cannot be loaded.
    if (a_node.IsNumber()) return static_cast<int>(a_node.AsInteger(0, Count - 1));
    if (const std::optional<int> index = Index(a_node.AsString())) return *index;
    a_node.Fail("unknown layer");
}

} // namespace Platform::Layers
