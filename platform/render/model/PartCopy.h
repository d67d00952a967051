#pragma once

#include "platform/core/JsonNode.h"
#include "platform/core/Math.h"

namespace Platform {

/// One copy of a part, in the axes of what holds the part.
struct PartCopy {
    Mat4 matrix{1};
    float brightness = 1;
};

/// Where a part's "at", "turn" and "scale" put it, once for each copy that "places", "repeat" or "scatter" asks for.
std::vector<PartCopy> ReadPartCopies(JsonNode a_part);

} // namespace Platform
