/*
 * Checks overlap tests between single shapes and the search for overlapping pairs in groups of
 * them. The groups are filled with random circles and boxes, and the pairs they report are
 * compared with those found by testing every pair directly with Shape::Overlaps.
 */
#include "platform/physics/ShapeGroup.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace Tests {
namespace {

using namespace Platform;

TEST(Shapes, OverlapByTheirOutlinesNotTheirBounds) {
    // The plank is 0.25 thick on either side of the diagonal. The point (1, -1) is 1.41 from that
    // diagonal, leaving a gap of 1.16, so a radius of 1 misses and 1.2 hits although both reach
    // into the plank's bounds.
    const Shape plank = Shape::Box({0, 0}, {6, 0.5F}, glm::normalize(Vec2(1, 1)));
    const std::pair<Shape, bool> cases[] = {
        {Shape::Circle({2, 2}, 0.1F), true},  {Shape::Circle({1, -1}, 1), false},  {Shape::Circle({1, -1}, 1.2F), true},
        {Shape::Box({1, -1}, {1, 1}), false}, {Shape::Box({1, -1}, {2, 2}), true}, {Shape::Box({0, 3}, {9, 1}), false},
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(plank.Overlaps(other), overlaps);
        EXPECT_EQ(other.Overlaps(plank), overlaps);
    }
}

TEST(ShapeGroup, FindsExactlyThePairsThatTestingAllWould) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    const auto between = [&](float a_low, float a_high) {
        return std::uniform_real_distribution(a_low, a_high)(random);
    };
    constexpr std::uint32_t Many = 300;
    // With no others, the group is tested against itself.
    for (const std::uint32_t others : {0U, 7U, 100U}) {
        std::vector<Shape> shapes;
        ShapeGroup groups[2];
        for (std::uint32_t id = 0; id < Many + others; ++id) {
            Vec2 at{between(-25, 25), between(-25, 25)};
            // A few shapes share one far-off point, so the search must cope with a huge, mostly
            // empty extent and still pair them up.
            if (id % 50 == 1) at = Vec2(5000, -5000);
            shapes.push_back(id % 3 == 0 ? Shape::Box(at, {between(0.1F, 9), 1}, {0.6F, 0.8F})
                                         : Shape::Circle(at, between(0.1F, 2)));
            groups[id < Many ? 0 : 1].Add(id, shapes.back(), at);
        }

        // A multiset keeps duplicates, so a pair reported twice fails the comparison.
        std::multiset<std::pair<std::uint32_t, std::uint32_t>> expected, found;
        for (std::uint32_t first = 0; first < Many; ++first)
            for (std::uint32_t second = others > 0 ? Many : first + 1; second < shapes.size(); ++second)
                if (shapes[first].Overlaps(shapes[second])) expected.emplace(first, second);
        std::vector<Overlap> overlaps;
        groups[0].FindOverlaps(groups[others > 0 ? 1 : 0], overlaps);
        // A pair may come in either order, so the smaller id is put first, as in the expected
        // pairs.
        for (const Overlap& overlap : overlaps) found.insert(std::minmax(overlap.first, overlap.second));

        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(found, expected);
    }
}

} // namespace
} // namespace Tests
