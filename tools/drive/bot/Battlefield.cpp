/*
 * Builds a fresh snapshot of the level from the live objects each time it is asked. The leader
 * comes first, because the distances to the enemies are measured from the position stored in the
 * field. Enemies and pickups are then gathered room by room, and hazards from the roots of the
 * scene. Enemies and pickups count only when they are on screen; hazards are taken in wherever
 * they are.
 */
#include "tools/drive/bot/Battlefield.h"

#include "framework/core/TeamTag.h"
#include "framework/quests/QuestsController.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/population/SubjectsController.h"
#include "game/combat/projectiles/ProjectileBulletLike.h"
#include "game/combat/projectiles/ProjectileParabolic.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/pickups/PickupsController.h"
#include "game/flow/quests/PointsOfInterest.h"
#include "game/flow/rooms/Room.h"
#include "game/flow/rooms/RoomsController.h"
#include "platform/camera/Camera.h"
#include "platform/core/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"

namespace Qelvar::Drive {

namespace {

/// Enemies further off are no concern yet.
constexpr float ConcernRadius = 9;
constexpr float BodyRadius = 0.4F;
constexpr float BlastRadius = 2;

// Tests the position alone, so a large body whose position is just past the edge counts as unseen.
// Without a main camera nothing is on screen.
bool IsOnScreen(const Component& a_thing) {
    const Camera* camera = Camera::Main();
    return camera &&
           Rect{Vec2(0), Screen::Size()}.Contains(Vec2(camera->WorldToScreen(a_thing.GetTransform().Position())));
}

void AddEnemies(const Room& a_room, Battlefield& o_field) {
    float nearest = std::numeric_limits<float>::max();
    for (const Subject* enemy : Live(a_room.SController().Subjects())) {
        if (!IsOnScreen(*enemy)) continue;
        const Vec2 position = enemy->GetTransform().Position2D();
        const float distance = glm::distance(position, o_field.leader);
        // Noted before the test of ConcernRadius, so a visible boss is known even when it is too
        // far off to be a threat.
        if (enemy->Type() == Subject::EType::ENEMY_BOSS) o_field.boss = position;
        if (distance < std::exchange(nearest, std::min(nearest, distance))) o_field.nearestEnemy = position;
        // An enemy has no velocity here, only the speed of its chase. Its reach is at least 1, so
        // a melee range of 0.5 still keeps the leader a full unit away.
        if (distance < ConcernRadius)
            o_field.threats.push_back({position, Vec2(0), enemy->Value(EAttributes::SPEED),
                                       std::max(enemy->Value(EAttributes::RANGE_MELEE), 1.0F)});
    }
}

void AddPickups(const Room& a_room, Battlefield& o_field) {
    for (const PickupItem* orb : Live(a_room.PController().GetItemsByType(PickupItem::EType::XP)))
        if (!orb->IsCollected() && IsOnScreen(*orb)) o_field.orbs.push_back(orb->GetTransform().Position2D());
    // If several are visible, the last one stands.
    for (const PickupItem* grab : Live(a_room.PController().GetItemsByType(PickupItem::EType::ALL_XP_GRAB)))
        if (IsOnScreen(*grab)) o_field.grabAll = grab->GetTransform().Position2D();
}

/// Shots, and what they and the fallen leave behind, have no parent. A part that is not active yet has its warning on
/// the ground.
void AddHazards(int a_ownTeam, Battlefield& o_field) {
    for (const Object* root : Scenes::Roots()) {
        const auto* team = root->IsActive() ? root->GetComponent<TeamTag>() : nullptr;
        // Roots without a team are no hazard, and neither are those of the leader's own team.
        if (!team || team->teamId == a_ownTeam) continue;
        // A lobbed shot threatens the place where it will land, so that point is added besides the
        // shot's own colliders below.
        if (const auto* lob = root->GetComponent<ProjectileParabolic>())
            o_field.threats.push_back({.position = Vec2(lob->LandingPoint()), .reach = BlastRadius});
        const auto* bullet = root->GetComponent<ProjectileBulletLike>();
        for (const Collider* collider : root->GetComponentsInChildren<Collider>(ESearch::All)) {
            const Rect bounds = collider->Bounds();
            // The reach is half the width plus the leader's body: a collider 1 wide gives 0.5 +
            // 0.4 = 0.9. Only a bullet brings its velocity along; for other parts the zero tells
            // Bot::NoticeLate to work it out from two looks.
            o_field.threats.push_back({bounds.Center(), bullet ? bullet->Velocity() : Vec2(0), 0,
                                       bounds.Size().x / 2 + BodyRadius, Ref(&collider->GetObject())});
        }
    }
}

} // namespace

std::optional<Battlefield> Battlefield::Look() {
    const Subject* leader = GameMode::Initialized() ? GameMode::I().Player() : nullptr;
    // Bot lets go of the stick when it gets no field.
    if (!leader || !leader->Alive()) return std::nullopt;
    const GameMode& mode = GameMode::I();

    Battlefield field;
    field.leader = leader->GetTransform().Position2D();
    field.speed = leader->Value(EAttributes::SPEED);
    field.gunRange = leader->MyGun()->GetMaxRange();
    field.pickupRadius = leader->Value(EAttributes::PICKUP_RADIUS);
    const Attribute lives = leader->Attributes()->GetAttribute(EAttributes::LIVES);
    // With 30 of 120 lives left this is 0.25.
    field.vigour = InverseLerp(0, lives.maxValue, lives.currentValue);
    for (const Room* room : mode.RController->Rooms()) {
        AddEnemies(*room, field);
        AddPickups(*room, field);
    }
    AddHazards(leader->GetComponent<TeamTag>()->teamId, field);
    const Transform* zone = QuestStatics::GetPointOfInterest(mode.QController->GetMostRelevantQuest(false),
                                                             leader->GetTransform().Position());
    // Stays empty when the quest has no place to go to or the place is not active.
    if (zone && zone->GetObject().IsActive()) field.questZone = zone->Position2D();
    return field;
}

} // namespace Qelvar::Drive
