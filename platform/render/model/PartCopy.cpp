/*
 * Expands the placement keys of one part into matrices, each with a brightness. The lists from
 * "places", "repeat" and "scatter" are multiplied together in that order, the earlier one
 * outermost, so a repeat of 4 in 3 places gives 12 copies. The part's own turn and scale act on
 * its geometry before any of these, and its "at" acts last. Random draws come from streams seeded
 * by the JSON, so their order is part of the result.
 */
#include "platform/render/model/PartCopy.h"

#include "platform/core/Json.h"
#include "platform/core/Random.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

constexpr int MaxCopies = 5000;
constexpr int TriesPerCopy = 30;

/// Three numbers, or two for a point on the ground.
Vec3 ReadPoint(JsonNode a_owner, std::string_view a_key) {
    // In a pair the second number is Z: [3, 5] becomes (3, 0, 5). A missing key means no shift.
    const std::optional<JsonNode> node = a_owner.Find(a_key);
    if (!node) return Vec3(0);
    if (node->Items().size() != 2) return node->As<Vec3>();
    const auto ground = node->As<Vec2>();
    return {ground.x, 0, ground.y};
}

/// Three angles, or one about the upright axis.
Vec3 ReadTurn(JsonNode a_owner) {
    const std::optional<JsonNode> node = a_owner.Find("turn");
    if (!node) return Vec3(0);
    return node->IsNumber() ? Vec3(0, node->As<float>(), 0) : node->As<Vec3>();
}

Mat4 Compose(Vec3 a_position, Vec3 a_degrees, Vec3 a_scale = Vec3(1)) {
    // Read from right to left: a point is scaled, then turned, then moved, so neither scale nor
    // turn affects a_position.
    return glm::scale(glm::translate(Mat4(1), a_position) * glm::mat4_cast(FromEuler(a_degrees)), a_scale);
}

std::vector<float> ReadNumbers(JsonNode a_node, size_t a_fewest, size_t a_most) {
    auto numbers = a_node.As<std::vector<float>>();
    if (numbers.size() < a_fewest || numbers.size() > a_most)
        a_node.Fail(fmt::format("expected {} to {} numbers", a_fewest, a_most));
    return numbers;
}

std::vector<Mat4> ReadPlaces(JsonNode a_node) {
    std::vector<Mat4> copies;
    for (const JsonNode item : a_node.Items()) {
        // A place is [x, z], then perhaps degrees and a scale: [4, 2, 90, 0.5] stands at (4, 0,
        // 2), turned a quarter and half as big.
        const std::vector<float> place = ReadNumbers(item, 2, 4);
        copies.push_back(Compose({place[0], 0, place[1]}, {0, place.size() > 2 ? place[2] : 0, 0},
                                 Vec3(place.size() > 3 ? place[3] : 1)));
    }
    return copies;
}

std::vector<Mat4> ReadRepeat(JsonNode a_node) {
    a_node.AllowOnly({"count", "step", "turn", "offset", "rows", "rowStep"});
    const auto count = static_cast<int>(a_node.At("count").AsInteger(1, MaxCopies));
    // The limit on rows keeps count * rows within MaxCopies: a count of 300 allows 16 rows. The
    // count is at least 1, so the division is sound.
    const int rows = a_node.Find("rows") ? static_cast<int>(a_node.At("rows").AsInteger(1, MaxCopies / count)) : 1;
    const Vec3 step = ReadPoint(a_node, "step"), rowStep = ReadPoint(a_node, "rowStep"), turn = ReadTurn(a_node);
    // The offset is applied before the turn, so it swings round with it: 4 copies with a turn of
    // 90, no step and an offset of [2, 0] stand on a circle of radius 2.
    const Mat4 offset = glm::translate(Mat4(1), ReadPoint(a_node, "offset"));

    std::vector<Mat4> copies;
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < count; ++i)
            copies.push_back(Compose(step * float(i) + rowStep * float(row), turn * float(i)) * offset);
    return copies;
}

/// A zone is [x, z, radius] or [x, z, width, depth].
bool Covers(const std::vector<float>& a_zone, Vec2 a_point) {
    // Measured from the zone's centre, hence the halves: [0, 0, 4, 2] covers x within 2 and z
    // within 1, edges excluded.
    const Vec2 offset = glm::abs(a_point - Vec2(a_zone[0], a_zone[1]));
    if (a_zone.size() == 3) return glm::length(offset) < a_zone[2];
    return offset.x < a_zone[2] / 2 && offset.y < a_zone[3] / 2;
}

std::vector<Mat4> ReadScatter(JsonNode a_node, Vec3 a_centre, uint32_t a_seed) {
    a_node.AllowOnly({"count", "area", "avoid", "spacing", "scale", "turn", "seed"});
    const auto count = static_cast<size_t>(a_node.At("count").AsInteger(1, MaxCopies));
    const Vec2 half = a_node.At("area").As<Vec2>() / 2.F, scale = a_node.Get("scale", Vec2(1));
    const float spacing = a_node.Get("spacing", 0.F), turn = a_node.Get("turn", 180.F);
    std::vector<std::vector<float>> zones;
    if (const std::optional<JsonNode> avoid = a_node.Find("avoid"))
        for (const JsonNode zone : avoid->Items()) zones.push_back(ReadNumbers(zone, 3, 4));

    RandomStream random(a_node.Get("seed", a_seed));
    std::vector<Mat4> copies;
    // The tries are bounded, so a crowded area ends with fewer copies than asked for instead of
    // looping forever.
    for (size_t tries = count * TriesPerCopy; tries > 0 && copies.size() < count; --tries) {
        const Vec3 point{random.Range(-half.x, half.x), 0, random.Range(-half.y, half.y)};
        // Zones lie in the axes around the part, while the point is relative to its "at", so the
        // centre is added for this test alone.
        const Vec2 ground(a_centre.x + point.x, a_centre.z + point.z);
        const auto covers = [&](const std::vector<float>& a_zone) { return Covers(a_zone, ground); };
        // Column 3 of a copy is its position; comparing squares saves a root.
        const auto crowds = [&](const Mat4& a_copy) { return SqrLength(Vec3(a_copy[3]) - point) < spacing * spacing; };
        if (std::ranges::any_of(zones, covers) || (spacing > 0 && std::ranges::any_of(copies, crowds))) continue;
        const float angle = random.Range(-turn, turn);
        copies.push_back(Compose(point, {0, angle, 0}, Vec3(random.Range(scale.x, scale.y))));
    }
    return copies;
}

} // namespace

std::vector<PartCopy> ReadPartCopies(JsonNode a_part) {
    const Vec3 at = ReadPoint(a_part, "at");
    const auto seed = a_part.Get<uint32_t>("seed", 1);

    std::vector<Mat4> copies{Mat4(1)};
    const auto multiply = [&](const std::vector<Mat4>& a_inner) {
        // Checked before the product is built, so the list never grows past the limit.
        if (copies.size() * a_inner.size() > MaxCopies) a_part.Fail(fmt::format("more than {} copies", MaxCopies));
        for (const Mat4& outer : std::exchange(copies, {}))
            for (const Mat4& inner : a_inner) copies.push_back(outer * inner);
    };
    if (const auto places = a_part.Find("places")) multiply(ReadPlaces(*places));
    if (const auto repeat = a_part.Find("repeat")) multiply(ReadRepeat(*repeat));
    if (const auto scatter = a_part.Find("scatter")) multiply(ReadScatter(*scatter, at, seed));

    const Mat4 own = Compose(Vec3(0), ReadTurn(a_part), a_part.Get("scale", Vec3(1)));
    const float vary = a_part.Get("vary", 0.F);
    RandomStream random(seed);
    std::vector<PartCopy> placed;
    placed.reserve(copies.size());
    // A "vary" of 0.1 gives each copy a brightness between 0.9 and 1.1.
    for (const Mat4& copy : copies)
        placed.push_back({glm::translate(Mat4(1), at) * copy * own, 1 + random.Range(-vary, vary)});
    return placed;
}

} // namespace Platform
