#pragma once

#include "platform/core/JsonNode.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Platform {

/// A set of layers; a list of their names in content.
struct LayerMask {
    std::uint32_t bits = 0;

    /// An unknown name logs an error and is left out.
    static LayerMask Of(std::initializer_list<std::string_view> a_names);

    bool Has(int a_layer) const { return (bits >> a_layer & 1U) != 0; }
    void Add(int a_layer) { bits |= 1U << a_layer; }
    void ReadJson(JsonNode a_node);
};

} // namespace Platform
