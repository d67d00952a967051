/*
 * Builds the mesh for the one shape that a part names. ReadShape offers each key of the part to
 * ReadKind, which answers nothing for keys such as "taper" or "at" that name no shape. Several
 * kinds share a builder: cylinder, cone, rod and ring all become lathes of different profiles.
 * Options like "sides" and "bevel" are used while building, whereas "rough" and "facets" change
 * the finished mesh.
 */
#include "platform/render/model/ShapeReader.h"

#include "platform/core/Json.h"
#include "platform/core/Random.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

constexpr size_t MaxPoints = 256;

int Sides(JsonNode a_part, int a_default) {
    const std::optional<JsonNode> sides = a_part.Find("sides");
    return sides ? static_cast<int>(sides->AsInteger(3, 64)) : a_default;
}

uint32_t Seed(JsonNode a_part) {
    return a_part.Get<uint32_t>("seed", 1);
}

std::vector<Vec2> Points(JsonNode a_node, size_t a_fewest) {
    auto points = a_node.As<std::vector<Vec2>>();
    if (points.size() < a_fewest || points.size() > MaxPoints)
        a_node.Fail(fmt::format("expected {} to {} points", a_fewest, MaxPoints));
    return points;
}

// The shape comes in at unit size, so the three numbers are its full width, height and depth.
MeshShape Sized(MeshShape a_shape, JsonNode a_size) {
    a_shape.Transform(glm::scale(Mat4(1), a_size.As<Vec3>()));
    return a_shape;
}

MeshShape Cylinder(JsonNode a_part, Vec2 a_size, float a_taper, int a_sides) {
    const float bottom = a_size.x / 2, top = bottom * a_part.Get("taper", a_taper), half = a_size.y / 2;
    // The bevel is held to the top radius and half the height, so the profile neither crosses the
    // axis nor drops below the middle. Size [2, 4], taper 0.5 and bevel 0.1 give (0, -2), (1, -2),
    // (0.5, 1.9), (0.4, 2), (0, 2).
    const float bevel = std::min({a_part.Get("bevel", 0.F), top, half});
    std::vector<Vec2> profile{{0, -half}, {bottom, -half}, {top, half - bevel}};
    if (bevel > 0) profile.emplace_back(top - bevel, half);
    // When the bevel uses up the whole top, or a cone ends in a tip, the last point is already on
    // the axis and a cap would repeat it.
    if (top > bevel) profile.emplace_back(0, half);
    return MeshShape::Lathe(profile, Sides(a_part, a_sides));
}

MeshShape Rod(JsonNode a_width, JsonNode a_part) {
    const auto from = a_part.At("from").As<Vec3>(), to = a_part.At("to").As<Vec3>();
    const float length = glm::distance(from, to);
    // Without a length there is no direction to turn the cylinder to.
    if (length < 1e-4F) a_part.At("to").Fail("the rod has no length");
    MeshShape rod = Cylinder(a_part, {a_width.As<float>(), length}, 1, 6);
    // The cylinder is centred and upright, so it is turned towards "to" and moved to the midpoint;
    // its tapered end lies at "to".
    rod.Transform(glm::translate(Mat4(1), (from + to) / 2.F) * glm::mat4_cast(FromToRotation({0, 1, 0}, to - from)));
    return rod;
}

MeshShape Ring(JsonNode a_size, JsonNode a_part) {
    const auto size = a_size.As<Vec3>();
    // The size is outer diameter, height and thickness of the band: [4, 0, 0.5] is a flat ring
    // from radius 1.5 to 2.
    const float outer = size.x / 2, inner = outer - size.z, half = size.y / 2;
    // The first point is repeated at the end to close the inner wall.
    const std::vector<Vec2> solid{{inner, -half}, {outer, -half}, {outer, half}, {inner, half}, {inner, -half}};
    const std::vector<Vec2> flat{{outer, 0}, {inner, 0}};
    return MeshShape::Lathe(half > 0 ? solid : flat, Sides(a_part, half > 0 ? 12 : 32));
}

/// Cuts every corner, twice, which turns a few points into a curve with the same ends.
std::vector<Vec2> Smoothed(std::vector<Vec2> a_points) {
    // Each inner point gives way to two, a quarter of the way to its neighbours: (0, 0), (4, 0),
    // (4, 4) becomes (0, 0), (3, 0), (4, 1), (4, 4). Two points have no corner and stay as they
    // are.
    for (int round = 0; round < 2; ++round) {
        std::vector<Vec2> cut{a_points.front()};
        for (size_t i = 1; i + 1 < a_points.size(); ++i)
            for (const size_t neighbour : {i - 1, i + 1})
                cut.push_back(glm::mix(a_points[i], a_points[neighbour], 0.25F));
        cut.push_back(a_points.back());
        a_points = std::move(cut);
    }
    return a_points;
}

MeshShape Spot(JsonNode a_size, JsonNode a_part) {
    std::vector<Vec2> outline = EllipseOutline(a_size.As<Vec2>(), Sides(a_part, 24));
    // A few waves round the rim, rather than a jolt at each corner, give a puddle instead of a star.
    RandomStream random(Seed(a_part));
    // Whole numbers of waves make the rim meet itself. Higher counts are shallower: a "wavy" of
    // 0.1 gives heights of 0.06, 0.04 and 0.024.
    for (const float waves : {2.F, 3.F, 5.F}) {
        const float start = random.Range(0.F, 2 * Pi), height = a_part.Get("wavy", 0.F) * 1.2F / waves;
        for (size_t i = 0; i < outline.size(); ++i)
            outline[i] *= 1 + height * std::sin(start + 2 * Pi * waves * float(i) / float(outline.size()));
    }
    return MeshShape::Patch(outline);
}

std::optional<MeshShape> ReadKind(std::string_view a_kind, JsonNode a_value, JsonNode a_part) {
    const float bevel = a_part.Get("bevel", 0.F);
    if (a_kind == "box") return MeshShape::Box(a_value.As<Vec3>(), a_part.Get("taper", Vec2(1)), bevel);
    if (a_kind == "wedge") return MeshShape::Wedge(a_value.As<Vec3>());
    if (a_kind == "ball") return Sized(MeshShape::Ball(Sides(a_part, 8)), a_value);
    if (a_kind == "dome") return Sized(MeshShape::Dome(Sides(a_part, 8)), a_value);
    if (a_kind == "cylinder") return Cylinder(a_part, a_value.As<Vec2>(), 1, 8);
    if (a_kind == "cone") return Cylinder(a_part, a_value.As<Vec2>(), 0, 8);
    if (a_kind == "rod") return Rod(a_value, a_part);
    if (a_kind == "ring") return Ring(a_value, a_part);
    if (a_kind == "lathe") return MeshShape::Lathe(Points(a_value, 2), Sides(a_part, 8));
    if (a_kind == "plate") return MeshShape::Plate(Points(a_value, 3), a_part.At("width").As<float>());
    if (a_kind == "patch") return MeshShape::Patch(RectangleOutline(a_value.As<Vec2>(), bevel));
    if (a_kind == "spot") return Spot(a_value, a_part);
    if (a_kind == "outline") return MeshShape::Patch(Points(a_value, 3));
    if (a_kind != "path") return std::nullopt;
    // The points come through ReadPathPoints, so that the band follows the same line as its other
    // callers get.
    return MeshShape::Path(ReadPathPoints(a_part), a_part.At("width").As<float>());
}

} // namespace

std::vector<Vec2> ReadPathPoints(JsonNode a_part) {
    const std::vector<Vec2> points = Points(a_part.At("path"), 2);
    return a_part.Get("curved", false) ? Smoothed(points) : points;
}

std::optional<MeshShape> ReadShape(JsonNode a_part) {
    std::optional<MeshShape> shape;
    for (const auto& [key, value] : a_part.Members()) {
        std::optional<MeshShape> named = ReadKind(key, value, a_part);
        // The loop runs on after a match so that a second shape is reported instead of ignored.
        if (named && shape) value.Fail("a part has one shape");
        if (named) shape = std::move(named);
    }
    if (!shape) return shape;

    const float rough = a_part.Get("rough", 0.F);
    if (rough > 0) shape->Roughen(rough, Seed(a_part));
    // Facets come after roughening, since the normals must fit the moved corners. They are on by
    // default for a rough shape, and "facets": false turns them off.
    if (a_part.Get("facets", rough > 0)) shape->Facet();
    return shape;
}

} // namespace Platform
