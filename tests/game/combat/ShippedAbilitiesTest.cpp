/*
 * Plays a real level with the content in the `content` directory, applies each configured ability
 * in turn to a squad of differently armed units, and expects no logged error. The allies must be
 * in the saved squad before the level starts, so they are recruited between the loading of the
 * configs and the start of the game mode. A fight of thirty seconds follows with all the abilities
 * applied.
 */
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/level/ActionTimers.h"
#include "tools/drive/Session.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Qelvar;

/// Adds an ally with that weapon, or with none, to the saved squad.
void Recruit(std::string_view a_type = {}, std::string_view a_weapon = {}) {
    const SubjectState ally{"SUBJECT_ALLY", 0, 0, std::make_shared<ItemStore>()};
    ally.equipmentStore->Add({"EQUIP_BODY", "C_SOLDIER", 1});
    if (!a_weapon.empty()) ally.equipmentStore->Add({a_type, a_weapon, 1});
    GameInstance::SquadData()->subjects.push_back(ally);
}

TEST(ShippedAbilities, AllWorkTogetherInARealFightForEveryKindOfUnit) {
    Log::Capture log;
    Drive::Session game({.launch = {.contentDirs = {"content"}}, .fps = 30});
    ASSERT_TRUE(game.Until([] { return QelvarConfigs::I() != nullptr; }));
    Recruit();
    Recruit("EQUIP_GUN_MELEE", "GM_BAT");
    for (const char* gun : {"GR_GRENADIER", "GR_MORTAR", "GR_FROSTSPIKE"}) Recruit("EQUIP_GUN_RANGE", gun);
    ASSERT_TRUE(game.Until([] { return GameMode::Initialized() && ActionGameMode::Current(); }));

    // Neither a boss, a choice of abilities nor the leader's death is to interrupt the fight.
    const ActionGameMode& level = *ActionGameMode::Current();
    Squad& squad = *level.PController->Squad();
    level.Timers()->ToggleMainTimer(false);
    level.Timers()->ToggleSubTimer(false);
    level.PController->e_onNewLevel.Clear();
    squad.e_onSubjectDestroyRequest.Clear();

    for (const AbilityDataPtr& ability : QelvarConfigs::I()->abilities->data) {
        squad.ApplyAbility(ability->id);
        game.Wait(0.5F);
        // Checked after each ability, so that an error is reported with the id applied last.
        EXPECT_THAT(log.Take(Log::ELevel::Error), testing::IsEmpty()) << ability->id;
    }
    for (int second = 0; second < 30; ++second) {
        // Each second costs every living member a life and raises an XP event, so that abilities
        // which answer to either can take part.
        for (Subject* member : Live(squad.AllSubjects())) {
            member->Attributes()->ApplyAttributeModifier({EAttributes::LIVES, EModifierType::ADD, -1});
            member->SomeEventHappen(ESomeEvents::XP_ADD);
        }
        squad.ReviveSquadUnit(*level.Player());
        game.Wait(1);
    }
    EXPECT_THAT(log.Take(Log::ELevel::Error), testing::IsEmpty());
    // Without a kill there may be no such item, so null counts as 0 and the test fails.
    const ItemPtr kills = level.Store->Get("STATS", "FRAG", false);
    EXPECT_GT(kills ? kills->amount : 0, 0);
}

} // namespace
} // namespace Tests
