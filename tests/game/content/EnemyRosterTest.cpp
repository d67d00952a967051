/*
 * Starts the real first level afresh for each case and puts one enemy against a leader whose gun
 * is off, so that a lost life can be put down to that enemy or its remains. It checks that an
 * enemy of each look does harm, that a blow can be outrun, and that remains hurt only after a
 * delay.
 */
#include "game/combat/guns/Gun.h"
#include "game/combat/population/SubjectsController.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/rooms/Room.h"
#include "game/flow/rooms/RoomsController.h"
#include "tools/drive/Hands.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Qelvar;

/// The first level with its crowd held back and a leader who does not fight.
class Duel {
public:
    Duel() {
        session.Until([] { return GameMode::Initialized() && !Spawner().Subjects().empty(); });
        // The spawning stops first, or new enemies could replace those removed below. The lives
        // are noted last, after whatever the crowd has done to the leader.
        Spawner().StopRoutines();
        session.Frames(2);
        for (Subject* enemy : Live(Spawner().Subjects())) enemy->DestroyMePlease(Subject::EDestroyReason::NONE);
        Leader().MyGun()->SetEnabled(false);
        m_lives = Leader().Value(EAttributes::LIVES);
    }

    Subject* Spawn(std::string_view a_id, Vec2 a_fromLeader) {
        Spawner().SpawnSubject(a_id, Leader().GetTransform().Position() + Vec3(a_fromLeader, 0));
        session.Frames(2);
        return Spawner().GetSubjectById(a_id);
    }

    bool IsLeaderHurt() const { return Leader().Value(EAttributes::LIVES) < m_lives; }
    bool IsLeaderHurtWithin(float a_seconds) {
        return session.Until([this] { return IsLeaderHurt(); }, a_seconds);
    }

    // Must stay declared before `hands`, which is built from it, as members are initialised in
    // this order.
    Drive::Session session;
    Drive::Hands hands{session};

private:
    static SubjectsController& Spawner() { return GameMode::I().RController->Rooms().front()->SController(); }
    static Subject& Leader() { return *GameMode::I().Player(); }

    float m_lives = 0;
};

/// One record for each look: the others differ only in their numbers.
std::vector<std::string> EnemyKinds() {
    const Duel duel;
    OrderedSet<std::string_view> looks;
    std::vector<std::string> ids;
    // Records without initial items are passed over, and the first with a given visual stands for
    // the rest.
    for (const SubjectData& record : QelvarConfigs::I()->subjects->allData)
        if (!record.GetInitialItems().empty() && looks.insert(record.GetVisualID()).second) ids.push_back(record.id);
    return ids;
}

TEST(EnemyRoster, EveryKindHurtsALeaderWhoStandsStill) {
    const std::vector<std::string> kinds = EnemyKinds();
    ASSERT_FALSE(kinds.empty());
    for (const std::string& id : kinds) {
        Duel duel;
        ASSERT_TRUE(duel.Spawn(id, {5, 0})) << id;
        EXPECT_TRUE(duel.IsLeaderHurtWithin(20)) << id;
        EXPECT_EQ(duel.session.ErrorCount(), 0) << id;
    }
}

TEST(EnemyRoster, ABlowMissesALeaderWhoRunsDuringItsWindUp) {
    const std::pair<const char*, float> cases[] = {
        {"ENEMY_BLOB", 1}, {"ENEMY_BAT", 1}, {"ENEMY_BRUTE", 1.6F}, {"BOSS_TOADSTOOL", 2.2F}};
    for (const auto& [id, distance] : cases) {
        for (const bool runs : {false, true}) {
            Duel duel;
            duel.Spawn(id, {distance, 0});
            // Gives the enemy time to begin its blow. The pass in which the leader stands still
            // proves that the blow would have landed; in the other the leader runs straight away
            // from it.
            duel.session.Wait(0.4F);
            if (runs) duel.hands.Steer({-1, 0});
            EXPECT_EQ(duel.IsLeaderHurtWithin(1.1F), !runs) << id;
        }
    }
}

TEST(EnemyRoster, RemainsGiveWarningBeforeTheyHurt) {
    for (const char* id : {"ENEMY_BOMBER", "ENEMY_SLUG"}) {
        Duel duel;
        duel.Spawn(id, {0.85F, 0})->DestroyMePlease(Subject::EDestroyReason::DAMAGE);
        // Together the two checks place the harm between 0.5 and 1.5 seconds after the death.
        EXPECT_FALSE(duel.IsLeaderHurtWithin(0.5F)) << id;
        EXPECT_TRUE(duel.IsLeaderHurtWithin(1)) << id;
    }
}

} // namespace
} // namespace Tests
