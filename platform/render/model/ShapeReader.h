#pragma once

#include "platform/core/JsonNode.h"
#include "platform/render/model/Shape.h"

namespace Platform {

/// The shape that a part of a model names, with its options applied; nothing when it names none.
std::optional<Shape> ReadShape(JsonNode a_part);

} // namespace Platform
