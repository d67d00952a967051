/*
 * Moves bodies by their velocity and keeps their circle out of solid colliders. `Advance` collects
 * the walls within reach, `Slide` takes the move in short strides, and `PushOut` corrects each
 * stride by shoving the circle out of what it entered. Sliding comes from that: the push undoes
 * the part of a stride that goes into the wall and leaves the rest.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

REGISTER_COMPONENT(RigidBody)

namespace {

// Bounds the work of a fast move: at most 65 strides.
constexpr float MaxStrides = 64;
/// In a corner, leaving one wall can mean entering the other.
constexpr int MaxPasses = 8;
// Overlap up to this counts as free, so rounding after a push does not cost further passes.
constexpr float Tolerance = 0.001F;

/// False when the circle is wedged and still overlaps a wall.
bool PushOut(std::span<const Shape> a_walls, Shape& o_circle) {
    for (int pass = 0; pass < MaxPasses; ++pass) {
        bool isFree = true;
        for (const Shape& wall : a_walls) {
            // With radius 0.5 and a centre 0.3 from the wall, the depth is 0.2, and a push of that
            // length just clears it.
            const float depth = o_circle.radius - wall.Distance(o_circle.center);
            if (depth <= Tolerance) continue;
            o_circle.center += wall.Outward(o_circle.center) * depth;
            isFree = false;
        }
        if (isFree) return true;
    }
    return false;
}

/// The part of a move that the walls allow, in strides too short to cross even the thinnest.
Vec2 Slide(Shape a_circle, Vec2 a_move, std::span<const Shape> a_walls) {
    // Taken before the first push, so the result includes it: a body at rest inside a wall is
    // moved out too.
    const Vec2 start = a_circle.center;
    const bool startsFree = PushOut(a_walls, a_circle);
    // Radius 0.5 and a move of 1 give 1 + 1 / 0.25 = 5 strides of 0.2.
    const int strides = 1 + static_cast<int>(std::min(MaxStrides, glm::length(a_move) / (a_circle.radius * 0.5F)));
    for (int stride = 0; stride < strides; ++stride) {
        Shape next = a_circle;
        next.center += a_move / static_cast<float>(strides);
        // A free circle stops at its last free place. One that began wedged goes on, as it could
        // otherwise never leave.
        if (!PushOut(a_walls, next) && startsFree) break;
        a_circle = next;
    }
    return a_circle.center - start;
}

} // namespace

void RigidBody::OnEnable() {
    EngineState<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    EngineState<PhysicsWorld>().Remove(*this);
}

void RigidBody::Advance(float a_seconds) {
    if (m_kinematic) return;
    Vec2 move = m_velocity * a_seconds;
    if (const auto* collider = GetComponent<CircleCollider>()) {
        const Shape circle = collider->WorldShape();
        const Rect reach = Grown(circle.Bounds(), Vec2(glm::length(move) + circle.radius));
        const PhysicsWorld& world = EngineState<PhysicsWorld>();
        std::vector<Shape> walls;
        world.ForEachCollider(world.Settings().solid, [&](const Collider& a_wall) {
            const Shape wall = a_wall.WorldShape();
            if (Touch(wall.Bounds(), reach) && &a_wall != collider && !collider->Ignores(a_wall)) walls.push_back(wall);
        });
        if (!walls.empty()) move = Slide(circle, move, walls);
    }
    // The move is added to the object's own position, as the circle may sit at an offset from it.
    if (move != Vec2(0)) GetTransform().SetPosition2D(GetTransform().Position2D() + move);
}

} // namespace Platform
