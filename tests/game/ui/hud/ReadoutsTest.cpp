/*
 * Checks that the HUD's bars, counters, icons and hints show what the game's state says. Most
 * tests set a value or raise an event by hand, let a few frames pass where the display is
 * animated, and read the widget or its text. Edge values are part of it: an empty experience
 * range, ammunition below zero, a boost past its end. Seen reads a component of a visible widget,
 * SetHealth sets a unit's health directly, and SpawnEnemy waits for a unit that arrives through a
 * callback.
 */
#include "framework/quests/QuestsController.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/population/SubjectsController.h"
#include "game/flow/level/ActionTimers.h"
#include "game/flow/quests/ActionGameQuests.h"
#include "game/flow/rooms/Room.h"
#include "game/flow/rooms/RoomsController.h"
#include "game/ui/hud/UIAction.h"
#include "game/ui/hud/bars/UIPlayerLevelProgress.h"
#include "game/ui/hud/boosts/UIBoosts.h"
#include "game/ui/hud/shell/UIAdBreak.h"
#include "game/ui/hud/units/UIHealth.h"
#include "platform/core/Screen.h"
#include "tests/game/ui/hud/HudTest.h"

namespace Tests {
namespace {

class Readouts : public HudTest {
protected:
    template <class T>
    static T& Seen(std::string_view a_name) {
        // Takes the first match in sight; at throws if there is none, so a missing widget fails
        // the test right here.
        return *Sight::FindAll(a_name).at(0).widget->GetComponent<T>();
    }

    static void SetHealth(const Subject& a_unit, float a_current, float a_max) {
        // The attribute takes its lower bound, upper bound and then the current value, so the two
        // arguments swap places.
        a_unit.Attributes()->SetAttribute({EAttributes::HEALTH, 0, a_max, a_current});
    }

    Subject& SpawnEnemy(std::string_view a_id) {
        Subject* enemy = nullptr;
        // The callback writes to a local variable through a reference, so the function has to stay
        // here until the unit has been handed over.
        Mode().RController->GetRoom()->SController().SpawnSubject(a_id, {0, 15, 0},
                                                                  [&](Subject* a_spawned) { enemy = a_spawned; });
        m_session.Until([&] { return enemy != nullptr; });
        return *enemy;
    }
};

TEST_F(Readouts, TheExperienceBarGlidesUpJumpsDownAndSurvivesAnEmptyRange) {
    auto& bar = *Scenes::Find<UIPlayerLevelProgress>();
    const auto& slider = Seen<Slider>("Experience/Bar");
    // The four numbers are the level, the start of its range, the current experience and the end:
    // (19 - 10) / (20 - 10) gives 0.9. Two frames later the bar must still be on its way there.
    bar.OnLevelProgressEvent({3, 10, 19, 20});
    m_session.Frames(2);
    EXPECT_THAT(slider.Value(), AllOf(Gt(0.2F), Lt(0.6F)));
    Play("wait 0.2\n expect text Experience/Bar 19/20\n expect text SquadLevel 3");
    EXPECT_FLOAT_EQ(slider.Value(), 0.9F);
    // (21 - 20) / (30 - 20) gives 0.1. The value is read without a frame in between, so a fall has
    // to be immediate, not a glide.
    bar.OnLevelProgressEvent({4, 20, 21, 30});
    EXPECT_FLOAT_EQ(slider.Value(), 0.1F);
    // Start and end are both 30, so the share would be a division by zero. The bar has to show 0
    // instead.
    bar.OnLevelProgressEvent({5, 30, 31, 30});
    m_session.Wait(0.3F);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Readouts, ABossStopsTheClockTintsItsIconAndShowsItsHealth) {
    EXPECT_THAT(Sight::FindAll("boss_icon"), SizeIs(Mode().RemainedBosses()));
    // Copied before the boss arrives, to be compared with the icon's colour afterwards.
    const Color toCome = Seen<Image>("boss_icon/Icon").GetColor();
    Play("expect hidden BossHealth\n expect visible TimeLeft");
    // A restart with 0 seconds lets the boss timer run out at once, instead of waiting for the
    // boss's real moment.
    Mode().Timers()->GetObject().FindChild("BossTimer")->GetComponent<Timer>()->Restart(0);
    Play("until visible BossHealth\n expect text BossHealth 100%\n expect hidden TimeLeft");
    EXPECT_NE(Seen<Image>("boss_icon/Icon").GetColor(), toCome);

    const Subject& boss = *Mode().GetSubjectsByType(Subject::EType::ENEMY_BOSS).at(0);
    // 100 of 800 is 12.5 percent, and the text is expected to drop the fraction: 12%.
    SetHealth(boss, 100, 800);
    Play("expect text BossHealth 12%");
    // The test itself turns the main timer on again, so the last step checks how the display
    // reacts and not who restarts the clock.
    Mode().Timers()->ToggleMainTimer(true);
    SetHealth(boss, 0, 800);
    Play("expect hidden BossHealth\n expect visible TimeLeft");
}

TEST_F(Readouts, LivesAreHeartsOrShieldsAfterThoseLost) {
    const std::string lost = "<sprite name=ATTRIBUTE_LIVES_EMPTY> ", heart = "<sprite name=ATTRIBUTE_LIVES> ",
                      shield = "<sprite name=ATTRIBUTE_ARMOR> ";
    struct Case {
        float lives, armour;
        std::string text;
    };
    // All cases have a maximum of 3 lives. One life leaves two lost signs in front of the heart,
    // and armour of 0.9 is not yet enough for a shield. With armour 1 the two lives left both turn
    // into shields.
    for (const auto& [lives, armour, text] :
         {Case{3, 0, heart + heart + heart}, Case{1, 0.9F, lost + lost + heart}, Case{2, 1, lost + shield + shield}}) {
        // Both attributes are set without running a frame, so the text has to follow the change
        // itself.
        Player().Unit()->Attributes()->SetAttribute({EAttributes::LIVES, 0, 3, lives});
        Player().Unit()->Attributes()->SetAttribute({EAttributes::ARMOR, 0, 1, armour});
        EXPECT_THAT(Sight::TextsOf("Hearts"), ElementsAre(text));
    }
}

TEST_F(Readouts, AHealthBarWaitsForItsUnitAndShowsOnlyWhileItIsHurt) {
    const Subject& brute = SpawnEnemy("ENEMY_BRUTE");
    // The bar is inactive while the unit is unhurt, so the search has to include inactive objects.
    const Object& bar = brute.GetObject().GetComponentInChildren<UIHealth>(ESearch::All)->GetObject();
    EXPECT_FALSE(bar.IsActive());
    SetHealth(brute, 10, 40);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_FLOAT_EQ(bar.GetComponent<Slider>()->Share(), 0.25F);
    // At zero health the bar hides again, just as it does for an unhurt unit.
    SetHealth(brute, 0, 40);
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(Readouts, TheAmmoCounterStopsAtZeroAndItsRingFillsOnlyDuringAReload) {
    const Object& unit = Player().Unit()->GetObject();
    Gun& gun = *Player().Unit()->MyGun();
    const Label& ammo = *unit.FindChild("Ammo/Ammo")->GetComponent<Label>();
    const Image& ring = *unit.FindChild("Reload")->GetComponent<Image>();
    EXPECT_EQ(ammo.Text(), std::to_string(gun.Ammo()));
    // Raises the event alone; the gun's own count is not changed. The label must turn -1 into 0.
    gun.e_onAmmoUpdate.Raise(-1);
    EXPECT_EQ(ammo.Text(), "0");

    // The gun is switched off and its reload timer started by hand for one second. Half a second
    // in, the ring should be half full, with a tolerance of 0.05 because one frame is already
    // about 0.03 of the reload.
    gun.SetEnabled(false);
    gun.ReloadTimer()->Restart(1);
    m_session.Wait(0.5F);
    EXPECT_NEAR(ring.FillAmount(), 0.5F, 0.05F);
    m_session.Wait(0.6F);
    EXPECT_EQ(ring.FillAmount(), 0);
}

TEST_F(Readouts, APointerShowsAtTheEdgeOnlyWhileItsZoneIsOutOfView) {
    // The pointer needs a quest with a zone, so one is added if the level began without any.
    if (Mode().Store->Items("QUEST").empty()) Mode().Store->Add(Item("QUEST", "BOMB", 1));
    m_session.Wait(2.1F);
    const std::string pointId = Mode().QController->GetMostRelevantQuest(false, {})->data.payload;
    Transform* zone = Mode().GetComponent<ActionGameQuests>()->GetQuestPoint(pointId);
    ASSERT_TRUE(zone);
    const Vec2 leader = Player().Unit()->GetTransform().Position2D();
    for (const Vec2& direction : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // 200 units puts the zone well out of view, once on each side of the leader.
        zone->SetPosition2D(leader + direction * 200.0F);
        m_session.Frames();
        const auto markers = Sight::FindAll("Marker");
        ASSERT_THAT(markers, SizeIs(1));
        // Dividing by the screen size and taking off 0.5 gives the offset from the centre. A
        // marker at 10% of the width gives -0.4, which along the direction (-1, 0) becomes 0.4:
        // past 0.2 it is near the right edge for its zone, and below 0.5 it is still on the
        // screen.
        EXPECT_THAT(glm::dot(markers[0].rect.Center() / Screen::Size() - 0.5F, direction), AllOf(Gt(0.2F), Lt(0.5F)));
    }
    zone->SetPosition2D(leader + Vec2(3, 3));
    Play("wait 0.1\n expect hidden Marker");
}

TEST_F(Readouts, TheMoveHintGoesWithTheFirstStepAndThereIsNoAdBreak) {
    Play("expect visible DragHint\n stick 1 0 0.2\n expect hidden DragHint");
    UIAction::ToggleAdBreak(true);
    EXPECT_FALSE(Scenes::Find<UIAdBreak>());
}

TEST_F(Readouts, ABoostHasOneEntryFromItsStartToItsEnd) {
    auto& boosts = Object::Create("Boosts").AddComponent<BoostsController>();
    auto& list = *Instantiate("hud/boosts", {.parent = &UIAction::I().GetObject()})->GetComponent<UIBoosts>();
    boosts.AddBoost("OLD", 5);
    // Nine seconds elapsed of five makes the boost overdue before the list begins, so the list
    // meets it as an existing entry.
    boosts.GetExisingBoost("OLD")->elapsedTime = 9;
    list.BeginPlay();
    EXPECT_THAT(Errors(), ElementsAre("ELAPSED BOOST: OLD"));
    boosts.AddBoost("NEW", 30);
    // The second NEW extends the first, 30 + 45 = 75 seconds, shown as 1m 15s in one entry.
    boosts.AddBoost("NEW", 45);
    m_session.Frames(2);
    // Accepts no errors other than those naming T_Boost_, and takes them so that TearDown finds
    // the log empty.
    EXPECT_THAT(Errors(), Each(HasSubstr("T_Boost_")));
    // The overdue boost reads 0m 0s, not a negative time, and keeps its entry until it is removed.
    EXPECT_THAT(Sight::TextsOf("boost_entry"), ElementsAre("0m 0s", "1m 15s"));
    boosts.RemoveBoost("OLD");
    m_session.Frames();
    EXPECT_THAT(Sight::TextsOf("boost_entry"), ElementsAre("1m 15s"));
}

} // namespace
} // namespace Tests
