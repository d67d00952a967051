#pragma once

#include "platform/core/JsonNode.h"

#include <optional>
#include <string_view>

/// Every object is on one layer, 0 unless its template says otherwise. "config/layers" gives them names.
namespace Platform::Layers {

inline constexpr int Count = 32;

std::optional<int> Index(std::string_view a_name);

/// A layer's name or number in content. Throws `ReadError`.
int Read(JsonNode a_node);

} // namespace Platform::Layers
