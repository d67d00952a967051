#pragma once

#include "platform/core/JsonNode.h"
#include "platform/render/model/MeshShape.h"

namespace Platform {

/// The shape that a part of a model names, with its options applied; nothing when it names none.
std::optional<MeshShape> ReadShape(JsonNode a_part);

/// The line that a "path" follows, curved if the part says so.
std::vector<glm::vec2> ReadPathPoints(JsonNode a_part);

} // namespace Platform
