#pragma once

#include "platform/core/JsonNode.h"
#include "platform/physics/Shape.h"

#include <vector>

namespace Platform {

class Model;

/// The ground that one copy of a part blocks, from its "solid": a diameter or [width, depth] round its origin, or for a
/// path the width along it. A point (x, y) of these shapes is the model's [x, z].
std::vector<Shape> ReadFootprints(JsonNode a_part);

/// The footprints of every copy of every part, those of included models too.
std::vector<Shape> FootprintsOf(const Model& a_model);

/// Where a footprint lies once the ground under it is moved, turned and scaled. A circle stays round.
Shape Placed(const Shape& a_footprint, const Mat4& a_ground);

} // namespace Platform
