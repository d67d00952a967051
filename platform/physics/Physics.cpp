/*
 * Answers ray queries by testing the candidates one by one and keeping the nearest hit. The 2D
 * query walks the lists of `PhysicsWorld`, which hold only colliders in play; the 3D one searches
 * the scenes and checks that itself.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collider3D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scenes.h"

namespace Platform::Physics {

std::optional<RayHit> Raycast(Vec2 a_origin, Vec2 a_direction, float a_length, LayerMask a_layers) {
    // `Shape::Raycast` needs length 1; it also makes the distances comparable with `a_length`.
    const Vec2 direction = Normalized(a_direction);
    std::optional<RayHit> nearest;
    if (direction == Vec2(0)) return nearest;
    EngineState<PhysicsWorld>().ForEachCollider(a_layers, [&](Collider& a_collider) {
        const std::optional<ShapeHit> hit = a_collider.WorldShape().Raycast(a_origin, direction, a_length);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = {&a_collider, hit->distance, hit->normal};
    });
    return nearest;
}

Collider3D* Raycast3D(Vec3 a_origin, Vec3 a_direction) {
    Collider3D* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Collider3D* box : Scenes::FindAll<Collider3D>()) {
        const std::optional<float> distance = box->Raycast(a_origin, a_direction);
        // Distances count in lengths of `a_direction`, the same for each box, so they compare
        // without normalizing. On a tie the first box found stays.
        if (!box->IsActiveAndEnabled() || !distance || *distance >= nearestDistance) continue;
        nearest = box;
        nearestDistance = *distance;
    }
    return nearest;
}

} // namespace Platform::Physics
