/*
 * Turns the solid parts of a model into circles and boxes on the ground. ReadFootprints makes the
 * shapes for a single copy of a part; FootprintsOf walks the tree of parts, multiplying matrices
 * on the way down, and moves each shape with Placed.
 */
#include "platform/render/model/Footprint.h"

#include "platform/core/Json.h"
#include "platform/render/Model.h"
#include "platform/render/model/ShapeReader.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

std::vector<Shape> AlongPath(std::span<const Vec2> a_points, float a_width) {
    std::vector<Shape> footprints;
    for (size_t i = 0; i < a_points.size(); ++i) {
        // Circles round off the ends and joints, and boxes fill the stretches between: (0, 0) to
        // (4, 0) at width 2 gives two circles of radius 1 and a 4 by 2 box round (2, 0).
        footprints.push_back(Shape::Circle(a_points[i], a_width / 2));
        // A repeated point has no direction to lay a box along.
        if (i == 0 || a_points[i] == a_points[i - 1]) continue;
        const Vec2 along = a_points[i] - a_points[i - 1];
        footprints.push_back(Shape::Box(a_points[i] - along / 2.F, {glm::length(along), a_width}, Normalized(along)));
    }
    return footprints;
}

void Collect(std::span<const ModelPart> a_parts, const Mat4& a_toObject, std::vector<Shape>& o_footprints) {
    for (const ModelPart& part : a_parts) {
        // A shape without a footprint ends the descent; a part without a shape may still hold
        // solid members.
        if (part.backdrop || (part.shape && part.footprints.empty())) continue;
        for (const float side : {1.F, -1.F}) {
            if (side < 0 && !part.mirror) break;
            for (const PartCopy& copy : part.copies) {
                const Mat4 toObject = glm::scale(a_toObject, {side, 1, 1}) * copy.matrix;
                // Footprints lie in the object's axes, so the transpose, which undoes a pure turn,
                // takes them back to the model's axes first.
                for (const Shape& footprint : part.footprints)
                    o_footprints.push_back(Placed(footprint, toObject * glm::transpose(ModelToObject)));
                Collect(part.model ? part.model->Parts() : part.group, toObject, o_footprints);
            }
        }
    }
}

} // namespace

std::vector<Shape> ReadFootprints(JsonNode a_part) {
    const std::optional<JsonNode> solid = a_part.Find("solid");
    if (!solid) return {};
    const auto size = solid->As<Vec2>();
    if (size.x <= 0 || size.y <= 0) solid->Fail("expected a size above 0");
    if (a_part.Find("path")) return AlongPath(ReadPathPoints(a_part), solid->As<float>());
    return {solid->IsNumber() ? Shape::Circle(Vec2(0), size.x / 2) : Shape::Box(Vec2(0), size)};
}

std::vector<Shape> FootprintsOf(const Model& a_model) {
    std::vector<Shape> footprints;
    Collect(a_model.Parts(), ModelToObject, footprints);
    return footprints;
}

Shape Placed(const Shape& a_footprint, const Mat4& a_ground) {
    const glm::mat2 turn(a_ground);
    const Vec2 center = turn * a_footprint.center + Vec2(a_ground[3]);
    const Vec2 along = turn * a_footprint.axis, across = turn * Vec2(-a_footprint.axis.y, a_footprint.axis.x);
    // Stretch is measured along the footprint's own axes. Scales of 1 and 3 take a circle of
    // radius 2 to radius 6; a box squashed to no length gets the axis (1, 0).
    const Vec2 scale(glm::length(along), glm::length(across));
    if (a_footprint.IsCircle()) return Shape::Circle(center, a_footprint.radius * std::max(scale.x, scale.y));
    return Shape::Box(center, 2.F * a_footprint.halfSize * scale, scale.x > 0 ? along / scale.x : Vec2(1, 0));
}

} // namespace Platform
