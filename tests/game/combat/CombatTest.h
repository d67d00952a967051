#pragma once

#include "game/combat/guns/Gun.h"
#include "game/combat/subjects/Health.h"
#include "platform/scene/Scenes.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/Near.h"

namespace Tests {

using namespace Qelvar;
using enum EAttributes;
using testing::Each;
using testing::SizeIs;

/// The test level, with short ways to stage a fight in it.
class CombatTest : public GameTest {
protected:
    /// Starts the level with a squad that holds its fire.
    void StartPeacefully(int a_index = 0) {
        StartLevel(a_index);
        for (const Subject* member : Live(TheSquad().AllSubjects())) member->MyGun()->SetEnabled(false);
        Frames(2);
    }

    /// A point on the ground, measured from the leader.
    static Vec2 At(float a_x, float a_y) { return Leader().GetTransform().Position2D() + Vec2(a_x, a_y); }
    /// An enemy of 100 health that neither moves nor hurts.
    Subject& Dummy(float a_x, float a_y) { return SpawnUnit("ENEMY_DUMMY", At(a_x, a_y)); }
    /// Lets the level run until its boss has come.
    Subject& WaitForBoss() {
        const auto bosses = [] { return Mode().GetSubjectsByType(Subject::EType::ENEMY_BOSS); };
        Until([&] { return !bosses().empty(); }, 70);
        return *bosses().front();
    }
    static Subject& Member(int a_index) { return *Ref(TheSquad().GetSubject(a_index)); }

    /// The value becomes its maximum too.
    static void Set(const Subject& a_unit, EAttributes a_id, float a_value) {
        a_unit.Attributes()->SetAttribute({a_id, std::min(a_value, 0.0F), a_value, a_value});
    }
    static void Hit(const Subject& a_unit, float a_damage, EPayloadFlags a_flags = {}) {
        a_unit.GetHealth()->ApplyDelta(-a_damage, a_flags);
    }

    /// The objects in play that were made from the template of that name.
    static std::vector<Object*> All(std::string_view a_name) {
        std::vector<Object*> found;
        std::ranges::copy_if(Scenes::Roots(), std::back_inserter(found),
                             [&](const Object* a_root) { return a_root->IsActive() && a_root->Name() == a_name; });
        return found;
    }
};

} // namespace Tests
