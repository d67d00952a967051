/*
 * Checks the short-lived effects: numbers, mood bubbles, death bursts, explosions and periodic
 * puffs. Most tests make a unit or an effect from a small JSON record, cause one change, run time
 * and then look at what is in use from the pool or active under the object. Time matters
 * throughout, since an effect has to be seen while it lasts and be gone before the next case
 * begins.
 */
#include "game/flow/statics/Spawning.h"
#include "game/ui/effects/VFXColored.h"
#include "game/ui/visuals/SubjectVisual_Base.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "tests/game/ui/visuals/UnitVisualTest.h"
#include "tests/support/Near.h"

#include <set>

namespace Tests {
namespace {

using namespace Qelvar;
using Feedback = UnitVisualTest;

TEST_F(Feedback, GainsFlyInAndLossesOutEachInTurnRoundTheClock) {
    const Subject& unit = Dummy({}, R"(, "PlayDeltaScoreOnAttributeChange": {
        "m_attributeOfInterest": "HEALTH", "m_colors": ["#00FF00", "#FF0000"], "m_durationCoef": 0.5 })");
    struct Case {
        float delta;
        const char* text;
        Vec3 from, to;
    };
    // Points 128 units from the centre, 45 degrees apart: on the diagonal both coordinates are 128
    // * 0.7071 = 90.51.
    const Vec3 centre(0), up(0, 128, 0), upRight(90.51F, 90.51F, 0), right(128, 0, 0);
    // Gains and losses take their directions from separate turns. The three gains come from up, up
    // right and right, while the loss between them is the first of its kind and so goes up. The
    // texts round halves to the even number: 12.5 gives 12 and 13.5 gives 14.
    for (const auto& [delta, text, from, to] : {Case{12.5F, "+12", up, centre}, Case{13.5F, "+14", upRight, centre},
                                                Case{-12.5F, "-12", centre, up}, Case{1, "+1", right, centre}}) {
        Change(unit, delta);
        ASSERT_EQ(Pooled<Label>().size(), 1U) << text;
        const Label& number = *Pooled<Label>()[0];
        EXPECT_EQ(number.Text(), text);
        EXPECT_EQ(number.GetColor(), (delta > 0 ? Color{0, 1, 0} : Color{1, 0, 0}));
        EXPECT_THAT(number.GetTransform().LocalPosition(), Near(from, 0.01F));
        // With the duration coefficient of 0.5 the flight is over by now, and the number has
        // arrived and faded out fully.
        RunFor(0.6F);
        EXPECT_THAT(number.GetTransform().LocalPosition(), Near(to, 0.01F));
        EXPECT_EQ(number.GetColor().a, 0);
        // Lets the number go back to the pool, so that the next round finds exactly one.
        RunFor(0.6F);
    }
}

TEST_F(Feedback, ANumberMayCarryItsIconAndOnlyGainsHaveALimit) {
    const Subject& unit = Dummy({}, R"(, "PlayDeltaScoreOnAttributeChange": {
        "m_attributeOfInterest": "HEALTH", "m_withIcon": true, "m_valueLimit": 10 })");
    // 9.6 would round to 10, so the limit is held against the change itself and not against the
    // text. The speed change after it is no concern of this component.
    Change(unit, 9.6F);
    unit.Attributes()->ApplyAttributeModifier({EAttributes::SPEED, EModifierType::ADD, 1});
    EXPECT_THAT(Pooled<Label>(), IsEmpty());
    // -50 lies below the limit of 10 as well, yet it shows, because losses are not held to it.
    Change(unit, -50);
    ASSERT_EQ(Pooled<Label>().size(), 1U);
    EXPECT_EQ(Pooled<Label>()[0]->Text(), "-50<sprite name=ATTRIBUTE_HEALTH>");
}

TEST_F(Feedback, NumbersStandStillWhileTheGameIsPaused) {
    QelvarStatics::PlayVFXDeltaScore({}, {.delta = -1});
    // Scale 0 stops the game's time while frames still run, so after two seconds the number must
    // not have begun to fade.
    Time::SetScale(0);
    RunFor(2);
    ASSERT_EQ(Pooled<Label>().size(), 1U);
    EXPECT_EQ(Pooled<Label>()[0]->GetColor().a, 1);
}

TEST_F(Feedback, AUnitShowsOnlyTheMoodsThatItMay) {
    Subject& unit = Dummy({}, R"(, "VFXEmojiController": { "m_attributeOfInterest": "HEALTH", "m_positive": true })");
    // Reads the bubble while it is up, then runs long enough for it to vanish, so each call
    // reports only what happened just before it. No particle system gives an empty text.
    const auto bubble = [&] {
        Frames(2);
        const auto* system = unit.GetObject().GetComponentInChildren<ParticleSystem>();
        std::string shown = system ? system->GetObject().Name() + " " + system->Texture() : "";
        RunFor(1.5F);
        return shown;
    };
    // With m_positive alone, neither a loss nor XP_ADD brings a bubble, whereas the gain and the
    // dodge below do.
    Change(unit, -1);
    unit.SomeEventHappen(ESomeEvents::XP_ADD);
    EXPECT_EQ(bubble(), "");
    Change(unit, 1);
    EXPECT_THAT(bubble(), HasSubstr("VFX_EmojiPositive icons/emoji_"));
    unit.SomeEventHappen(ESomeEvents::DODGE);
    EXPECT_THAT(bubble(), HasSubstr("VFX_EmojiPositive"));
}

TEST_F(Feedback, AKillBurstsOnceInTheEnemysColourAndARemovalNotAtAll) {
    WriteContent("templates/visuals/green.json",
                 R"({ "extends": "visuals/enemy", "components": { "VFXDeathBurst": { "m_color": "#00FF00" } } })");
    // This unit is removed without a kill. Had it burst, the count at the end would not be 1.
    Dummy({}).DestroyMePlease(Subject::EDestroyReason::NONE);
    const Subject& enemy = Dummy({3, 4}, "", "green");
    Change(enemy, -1000);
    // A further hit on the dead enemy must not make a second burst.
    Change(enemy, -1);
    ASSERT_EQ(Pooled<VFXColored>().size(), 1U);
    const VFXColored& burst = *Pooled<VFXColored>()[0];
    EXPECT_EQ(burst.GetComponent<ParticleSystem>()->StartColor(), (Color{0, 1, 0}));
    EXPECT_THAT(burst.GetTransform().Position(), Near({3, 4, 0}));
}

TEST_F(Feedback, EveryOneShotEffectRemovesItself) {
    using namespace Constants::VFX;
    for (const std::string_view address : {HIT, HIT_CRIT, DODGE, HEAL, UPGRADE, DEAD_GAZE, INVULNERABILITY, LVL_UP,
                                           QUEST_BOMB, EMOJI_POSITIVE, EMOJI_NEGATIVE}) {
        // The Ref does not keep the object alive: it expires once the effect has destroyed itself.
        const Ref effect = Instantiate(address);
        RunFor(4);
        EXPECT_TRUE(effect.Expired()) << address;
    }
}

TEST_F(Feedback, AnExplosionShowsOneVariantAtATime) {
    Object& explosion = Spawn(R"({ "components": { "VFX_Explosion": {} },
        "children": { "A": { "active": false }, "B": { "active": false }, "C": { "active": false } } })");
    std::set<std::string> seen;
    // If the picks are even and independent, 40 rounds miss one of three variants less than once
    // in a million runs.
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(std::ranges::count_if(explosion.Children(), &Object::IsActive), 1);
        seen.insert((*std::ranges::find_if(explosion.Children(), &Object::IsActive))->Name());
        // Switching off and on again is what makes the effect pick anew.
        explosion.SetActive(false);
        explosion.SetActive(true);
    }
    EXPECT_THAT(seen, ElementsAre("A", "B", "C"));
}

TEST_F(Feedback, ABlastBorrowsOneLookOfItsKindAndSizeFromThePoolAndGivesItBack) {
    struct Case {
        const char* blast;
        float fuse;
        const char* look;
        float scale;
    };
    // The fuse is the wait before the blast: only the bomb has one, and the other three go off at
    // once.
    for (const auto& [blast, fuse, look, scale] :
         {Case{"projectiles/grenade_blast", 0, "blast_squad", 1.4F},
          Case{"abilities/kill_blast_huge", 0, "blast_keg", 4.4F}, Case{"hazards/bomb", 1, "blast_enemy", 2},
          Case{"abilities/kill_fire", 0, "blast_fire", 1.5F}}) {
        Spawn(fmt::format(R"({{ "extends": "{}" }})", blast), {.position = Vec3(3, 4, 0)});
        // Looks just after the blast, while its borrowed look is still out of the pool.
        RunFor(fuse + 0.05F);
        const std::vector<PoolObject*> shown = Pooled<PoolObject>();
        ASSERT_EQ(shown.size(), 1U) << blast;
        const Object& explosion = shown[0]->GetObject();
        EXPECT_EQ(explosion.Name(), look);
        EXPECT_THAT(explosion.GetTransform().Position(), Near({3, 4, 0}));
        EXPECT_NEAR(explosion.GetTransform().LocalScale().x, scale, 1e-4F) << blast;
        EXPECT_EQ(std::ranges::count_if(explosion.Children(), &Object::IsActive), 1) << blast;
        // By now the look must be back in the pool, which also leaves it empty for the next case.
        RunFor(1.5F);
        EXPECT_THAT(Pooled<PoolObject>(), IsEmpty()) << blast;
    }
}

TEST_F(Feedback, APeriodicEffectComesAfterEachDelayWhileEnabled) {
    const Object& root =
        Spawn(R"({ "components": { "VFXEnablePeriodicaly": { "m_vfxObject": "Puff", "m_vfxDelayInSeconds": 1 } },
        "children": { "Puff": { "active": false } } })");
    Object& puff = *root.FindChild("Puff");
    // Adds up to 0.9, 1.1, 1.9 and 2.1 seconds, so each pair lies on either side of a full delay
    // of 1 second.
    for (const auto& [seconds, shown] : {std::pair{0.9F, false}, {0.2F, true}, {0.8F, false}, {0.2F, true}}) {
        RunFor(seconds);
        EXPECT_EQ(puff.IsActive(), shown);
        // The test hides the puff itself, so that any later showing is the component's doing.
        puff.SetActive(false);
    }
    root.Components()[0]->SetEnabled(false);
    // Two delays pass with the component disabled, and the puff must stay hidden.
    RunFor(2);
    EXPECT_FALSE(puff.IsActive());
}

} // namespace
} // namespace Tests
