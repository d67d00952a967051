/*
 * Picks spawn points on a ring around the player, and moves enemies that fell too far behind back
 * onto it. BeginPlay stores the controller, the ring and the leader's transform, then starts a
 * routine that checks the live enemies after each second's wait.
 */
#include "game/combat/population/TeleportEnemiesIfTooFarFromPlayer.h"

#include "game/combat/population/SubjectsController.h"
#include "game/flow/level/ActionGameMode.h"
#include "platform/core/Random.h"

namespace Qelvar {

REGISTER_COMPONENT(TeleportEnemiesIfTooFarFromPlayer)

std::optional<Vec3> SpawnRing::PickPoint() const {
    Vec3 point;
    // The radius is drawn anew per call, so a failed pick may succeed next time.
    if (!ActionGameMode::GetPointNearThePlayer(Random::Range(radiusRange.x, radiusRange.y), minSqrDistance, point))
        return std::nullopt;
    return point;
}

void TeleportEnemiesIfTooFarFromPlayer::BeginPlay(SubjectsController& a_subjects, SpawnRing a_ring) {
    m_subjects = &a_subjects;
    m_ring = a_ring;
    const Subject* leader = GameMode::Exist() ? GameMode::I().Player() : nullptr;
    m_playerTransform = leader ? &leader->GetTransform() : nullptr;
    StartRoutine(Leash());
}

Task<> TeleportEnemiesIfTooFarFromPlayer::Leash() {
    while (true) {
        co_await Seconds(1);
        // Checked after the wait, during which any of these may have gone. Leaving here ends the
        // leash until BeginPlay starts it again.
        if (!IsActiveAndEnabled() || !m_subjects || !m_playerTransform) co_return;
        const Vec3 leader = m_playerTransform->Position();
        for (const Subject* enemy : Live(m_subjects->Subjects())) {
            // Both sides are squared: 625 means 25 units.
            if (SqrLength(enemy->GetTransform().Position() - leader) <= m_limitDstSquare) continue;
            // Without a point the enemy stays put and is tried again a second later.
            if (const std::optional<Vec3> point = m_ring.PickPoint()) enemy->GetTransform().SetPosition(*point);
        }
    }
}

} // namespace Qelvar
