/*
 * Checks rays and moving bodies against solid colliders. A fixture spawns a small room of walls, a
 * pillar and a zone, whose surfaces lie at round numbers so that hits and resting places can be
 * worked out by hand. The flat cases use that room, while the case in space spawns its own boxes.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/Collider3D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

/// A thin wall along x = 2, another along y = 5 and a pillar at (-4, 0).
class Solids : public EngineTest {
protected:
    // The East wall is 20 by 0.1 after scaling, and its turn stands it upright, from x = 2 to 2.1.
    // The zone lies on the way to it, on a layer that the rays leave out.
    Object& m_room = Spawn(R"({"children": {
        "East": {"layer": "PlayerMoveObstacle", "position": [2.05, 0, 0], "rotation": [0, 0, 90], "scale": [20, 1, 1],
                 "components": {"BoxCollider": {"m_size": [1, 0.1]}}},
        "North": {"layer": "PlayerMoveObstacle",
                  "components": {"BoxCollider": {"m_size": [20, 1], "m_offset": [0, 5.5]}}},
        "Pillar": {"layer": "Subjects", "position": [-4, 0, 0], "components": {"CircleCollider": {"m_radius": 1}}},
        "Zone": {"layer": "Zones", "position": [1, 0, 0], "components": {"CircleCollider": {}}}}})");
};

TEST_F(Solids, ARayGivesTheNearestSurfaceOnItsLayersAndSkipsWhatItStartsIn) {
    struct Case {
        Vec2 origin, direction;
        float length;
        std::string_view name;
        float distance = 0;
        Vec2 normal{0};
    };
    const LayerMask mask = LayerMask::Of({"PlayerMoveObstacle", "Subjects"});
    for (const Case& ray : {
             // Directions need not have unit length: (0.5, 0) still gives a distance of 2. Along
             // (-3, 4) the ray climbs 0.8 per unit, so the 4 units up to the North wall take 5. At
             // y = 0.6 the pillar's surface is at x = -4 + 0.8 = -3.2. Rays that start inside the
             // pillar or the North wall pass over it, and a zero direction hits nothing.
             Case{{0, 0}, {0.5F, 0}, 2.1F, "East", 2, {-1, 0}},
             Case{{0, 0}, {1, 0}, 1.9F, ""},
             Case{{9, 0}, {-1, 0}, 99, "East", 6.9F, {1, 0}},
             Case{{0, 1}, {-3, 4}, 99, "North", 5, {0, -1}},
             Case{{0, 0.6F}, {-1, 0}, 99, "Pillar", 3.2F, {0.8F, 0.6F}},
             Case{{-4.5F, 0}, {1, 0}, 99, "East", 6.5F, {-1, 0}},
             Case{{0, 5.5F}, {-1, 0}, 99, ""},
             Case{{0, 0}, {0, 0}, 99, ""},
         }) {
        const std::optional<RayHit> hit = Physics::Raycast(ray.origin, ray.direction, ray.length, mask);
        ASSERT_EQ(hit ? hit->collider->GetObject().Name() : "", ray.name);
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, ray.distance, 1e-4);
        EXPECT_LT(glm::distance(hit->normal, ray.normal), 1e-4);
    }

    // Switching off the parent takes its children's colliders out of the very next ray, with no
    // frame in between.
    m_room.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 99, mask));
}

TEST_F(Solids, ABodySlidesAlongAThinWallAndComesToRestInTheCorner) {
    Object& unit = Spawn(R"({"components": {"CircleCollider": {"m_radius": 0.4}, "RigidBody": {}}})");
    for (const float fps : {10.0F, 60.0F, 144.0F}) {
        m_fps = fps;
        unit.GetTransform().SetPosition({0, 0, -1});
        // At 10 frames a second a step is 3 units, thirty times the wall's thickness, so checking
        // end positions alone would let the body through. It stops at 2 - 0.4 = 1.6 while keeping
        // its speed of 3 along the wall, until the North wall holds it at 5 - 0.4 = 4.6.
        unit.GetComponent<RigidBody>()->SetVelocity({30, 3});
        RunFor(1);
        EXPECT_LT(glm::distance(unit.GetTransform().Position(), Vec3(1.6F, 3, -1)), 0.01F) << fps;
        RunFor(1);
        EXPECT_LT(glm::distance(unit.GetTransform().Position(), Vec3(1.6F, 4.6F, -1)), 0.01F) << fps;
    }
}

TEST_F(Solids, ARayInSpacePicksTheNearestEnabledBox) {
    // Scale 2 makes the box reach 1 unit to either side, so a ray at x = 0.9 hits and one at 1.1
    // misses.
    const auto box = [this](Vec3 a_at) {
        return Spawn(R"({"scale": 2, "components": {"Collider3D": {}}})", {.position = a_at})
            .GetComponent<Collider3D>();
    };
    // The farther box is made first, so returning the first match would give the wrong one.
    Collider3D* far = box({0, 0, 9});
    Collider3D* near = box({0, 0, 5});
    EXPECT_EQ(Physics::Raycast3D({0.9F, 0, 0}, {0, 0, 1}), near);
    EXPECT_EQ(Physics::Raycast3D({1.1F, 0, 0}, {0, 0, 1}), nullptr);
    EXPECT_EQ(Physics::Raycast3D({0, 0, 0}, {0, 0, -1}), nullptr);
    near->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast3D({0.9F, 0, 0}, {0, 0, 1}), far);
}

} // namespace
} // namespace Tests
