/*
 * Gives the HUD tests a running level, a script player and shortcuts to the mode, the player and
 * the squad. SetUp waits for the game mode before it puts the fake advertising in place, so the
 * accessors, which dereference without a check, can be used from then on. Helpers change the store
 * or a unit's attributes directly, and the HUD has to follow. TearDown fails a test that leaves
 * errors in the log, so expected ones must be taken with Errors first.
 */
#pragma once

#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/level/ActionGameMode.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Widget.h"
#include "tests/support/FakeServices.h"
#include "tools/drive/Scenario.h"
#include "tools/drive/Sight.h"

#include <gmock/gmock.h>

namespace Tests {

using namespace Qelvar;
using namespace Qelvar::Drive;
using namespace testing;

/// A new player's first level, just begun, with advertisements that end as the test says.
class HudTest : public Test {
protected:
    using EState = ActionGameMode::EActionState;

    void SetUp() override {
        ASSERT_TRUE(m_session.Until([] { return GameMode::Initialized(); }));
        m_ads = &Advertising::Provide<FakeAdvertising>();
        m_session.Wait(0.5F);
    }
    void TearDown() override { EXPECT_THAT(Errors(), IsEmpty()); }

    // The scenario returns a message when a step fails and nothing when all went well, so
    // comparing with an empty text prints the failed step.
    void Play(std::string_view a_script) { EXPECT_EQ(PlayScenario(m_session, a_script).value_or(""), ""); }
    std::vector<std::string> Errors() { return m_log.Take(Log::ELevel::Error); }

    static ActionGameMode& Mode() { return *ActionGameMode::Current(); }
    static PlayerController& Player() { return *Mode().PController; }
    static Squad& TheSquad() { return *Player().Squad(); }

    /// Just enough experience for the next level.
    static void LevelUp() {
        // The store adds to what is held, so only the difference is given: with 12 held and a
        // level ending at 20, that is 8. Nothing held counts as 0.
        const ItemPtr held = Mode().Store->Get("HIDDEN", "XP", false);
        Mode().Store->Add(
            Item("HIDDEN", "XP", RoundToInt(Player().CurrentLevelProgress().w) - (held ? held->amount : 0)));
    }

    /// Whatever its armour and luck.
    static void TakeLives(Subject& a_unit, float a_lives) {
        // Armour or a lucky dodge could swallow the loss, so both are set to 0 first. They stay at
        // 0 afterwards.
        for (const EAttributes guard : {EAttributes::ARMOR, EAttributes::DODGE_CHANCE})
            a_unit.Attributes()->ApplyAttributeModifier({guard, EModifierType::SET, 0, EPayloadFlags::NONE});
        a_unit.Attributes()->ApplyAttributeModifier(
            {EAttributes::LIVES, EModifierType::ADD, -a_lives, EPayloadFlags::CLAMP});
    }
    static void KnockOut(Subject& a_unit) { TakeLives(a_unit, a_unit.Value(EAttributes::LIVES)); }

    // Declared before the session, so it is constructed first and destroyed last, and covers the
    // session's start and end.
    Log::Capture m_log;
    Session m_session{{.fps = 30}};
    // Does not own the fake. It is null until SetUp has run.
    FakeAdvertising* m_ads = nullptr;
};

} // namespace Tests
