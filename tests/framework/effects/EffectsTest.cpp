/*
 * Runs EffectsController against units that hold a single attribute, id 6, and follows effects
 * from activation through extension to expiry or removal. Activation only queues an effect and a
 * tick applies it, so Apply does both, with a tick of zero length that uses up no duration. Time
 * then passes through RunFor or a direct Tick. The tests compare attribute values with the counts
 * of add and remove events, also when listeners call back into the controller during a tick.
 */
#include "framework/effects/EffectsController.h"

#include "framework/effects/EffectObjectBase.h"
#include "framework/effects/Skills.h"
#include "platform/scene/Scenes.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

class Effects : public FrameworkTest {
protected:
    Effects() {
        Configs::Create();
        // The unit is listed twice but must be affected once, and the unreadable payload entry is
        // skipped: BOOST gives (10 + 2) × 2 = 24.
        m_controller.BeginPlay(LoadConfig<EffectsConfig>(R"({"allEffects": [
            {"id": "BOOST", "duration": 5, "payload": ["6|ADD|2", "nonsense", "6|MULTIPLY|2"]},
            {"id": "HEAL", "payload": ["6|ADD|1"]},
            {"id": "SHIELD", "duration": 1, "payload": ["6|ADD|500|CLAMP"]},
            {"id": "GROW", "type": "ATTRIBUTE_MAX_VALUE_MODIFIER", "duration": 1, "payload": ["6|ADD|20"]},
            {"id": "SUMMON", "type": "SPAWN_OBJECT", "duration": 3, "payload": ["totem"]},
            {"id": "LATER", "type": "PLACEHOLDER_3"}]})"),
                               {&m_unit, &m_unit});
    }

    static AttributeSet& MakeUnit() {
        auto& unit = Make<AttributeSet>();
        // Id, minimum, maximum, value.
        unit.AddAttribute({6, 0, 100, 10});
        return unit;
    }

    void Apply(std::string_view a_id) {
        m_controller.ActivateEffect(&m_unit.GetObject(), a_id);
        m_controller.Tick(0);
    }

    float Value() const { return m_unit.GetAttributeValue(6); }

    // Declaration order matters: the listeners below bind to the controller's events, and the
    // constructor body needs both objects.
    AttributeSet& m_unit = MakeUnit();
    EffectsController& m_controller = Make<EffectsController>();
    Listener<const AEffect&> m_added{m_controller.e_onEffectAdd};
    Listener<const AEffect&> m_removed{m_controller.e_onEffectRemove};
};

TEST_F(Effects, ARunningEffectIsExtendedAndRevertedBackwardsOnce) {
    Apply("BOOST");
    RunFor(2);
    // Extends without applying the payload again: 5 - 2 + 5 = 8 s remain. The add event is still
    // raised a second time.
    Apply("BOOST");
    EXPECT_EQ(Value(), 24);
    EXPECT_NEAR(m_controller.GetEffect("BOOST")->RemainedDuration, 8, 0.01);
    EXPECT_EQ(m_added.Count(), 2);

    RunFor(8.1F);
    // Undone last step first: 24 / 2 - 2 = 10. Undoing in the original order would give (24 - 2) /
    // 2 = 11.
    EXPECT_EQ(Value(), 10);
    EXPECT_EQ(m_removed.Count(), 1);
}

TEST_F(Effects, OneWithoutDurationStaysAndUnknownOnesDoNothing) {
    // HEAL has no duration, so each activation adds 1 for good. The other three ids raise no add
    // event.
    for (const char* id : {"HEAL", "HEAL", "LATER", "UNKNOWN", ""}) Apply(id);
    RunFor(1);
    EXPECT_EQ(Value(), 12);
    EXPECT_EQ(m_added.Count(), 2);
}

TEST_F(Effects, RevertInFullOnClampedAndLateSets) {
    Apply("SHIELD");
    Apply("GROW");
    // 10 + 500 stops at the maximum of 100; GROW then raises only the maximum.
    EXPECT_EQ(m_unit.GetAttribute(6), (Attribute{6, 0, 120, 100}));

    AttributeSet& late = MakeUnit();
    m_controller.AddNewSet(&late);
    m_controller.Tick(1);
    // The full 500 is taken back, not the 90 really gained, so the value ends at the minimum. The
    // late set never received the effects but is reverted as well: value 0, maximum 100 - 20 = 80.
    EXPECT_EQ(m_unit.GetAttribute(6), (Attribute{6, 0, 100, 0}));
    EXPECT_EQ(late.GetAttribute(6), (Attribute{6, 0, 80, 0}));
}

TEST_F(Effects, AnActivationFromInsideATickAppliesExactlyOnce) {
    bool nestedTick = false;
    const Listener reaction(m_unit.e_onAttributeChange, [&](const Attribute&, const AttributeModifier& a_mf) {
        // Reacts only to the last step of BOOST's revert and to SHIELD. HEAL's own change of 1 has
        // to be let through, or it would activate HEAL again and again.
        if (a_mf.value != -2 && a_mf.value != 500) return;
        m_controller.ActivateEffect(nullptr, "HEAL");
        if (nestedTick) m_controller.Tick(0);
    });

    Apply("BOOST");
    m_controller.Tick(5);
    // HEAL was activated inside that tick, so it waits for the next one.
    EXPECT_EQ(Value(), 10);
    m_controller.Tick(0);
    EXPECT_EQ(Value(), 11);

    nestedTick = true;
    Apply("SHIELD");
    // SHIELD clamps to 100, and the nested tick adds HEAL, which has no clamp and may pass the
    // maximum. The outer tick must not apply it again: BOOST, HEAL, SHIELD and HEAL make 4 events.
    EXPECT_EQ(Value(), 101);
    m_controller.Tick(0);
    EXPECT_EQ(m_added.Count(), 4);
}

TEST_F(Effects, AUnitThatLeavesOnBeingHitDoesNotSpareTheNext) {
    AttributeSet& second = MakeUnit();
    m_controller.AddNewSet(&second);
    // Shrinks the list of sets while the controller is working through it; the second unit must
    // still get both heals.
    const Listener death(m_unit.e_onAttributeChange,
                         [&](const Attribute&, const AttributeModifier&) { m_controller.RemoveSetFromList(&m_unit); });
    Apply("HEAL");
    Apply("HEAL");
    EXPECT_EQ(Value(), 11);
    EXPECT_EQ(second.GetAttributeValue(6), 12);
}

TEST_F(Effects, RemovalByIdRevertsButTheEndOfPlayDoesNot) {
    Apply("BOOST");
    m_controller.RemoveEffectById("BOOST");
    m_controller.RemoveEffectById("HEAL");
    // Longer than BOOST's 5 s: a removed effect must not be reverted a second time.
    m_controller.Tick(9);
    EXPECT_EQ(Value(), 10);
    EXPECT_THAT(Errors(), ElementsAre("Unable to remove effect with id: HEAL -> There is no such effect!"));

    Apply("BOOST");
    m_controller.EndPlay();
    m_controller.Tick(9);
    // EndPlay leaves the boost in place, and later ticks no longer expire it.
    EXPECT_EQ(Value(), 24);
    EXPECT_FALSE(m_controller.GetObject().IsActive());
}

TEST_F(Effects, EveryActivationSpawnsWhereTheInstigatorStood) {
    WriteContent("templates/totem.json", R"({"components": {"EffectObjectBase": {}}})");
    m_unit.GetTransform().SetPosition({3, 4, 0});
    Apply("SUMMON");
    Apply("SUMMON");
    // The instigator is gone before the effects run out; 7 s exceed both durations of 3 s
    // together, and both totems remain.
    m_unit.GetObject().DestroyImmediate();
    RunFor(7);

    const std::vector totems = Scenes::FindAll<EffectObjectBase>();
    ASSERT_EQ(totems.size(), 2U);
    EXPECT_EQ(totems[1]->GetTransform().Position(), Vec3(3, 4, 0));
}

TEST_F(Effects, ASkillSetsOffBothSidesAndCoolsDown) {
    const auto skills = LoadConfig<SkillsConfig>(R"({"data": [{"id": "NAP"}, {"id": "NAP"},
        {"id": "RALLY", "cooldown": 4, "allyEffects": ["HEAL"], "enemyEffects": ["BOOST"]}]})");
    EXPECT_THAT(Errors(), ElementsAre("Duplicates consumable info in config! NAP"));

    const auto skill = SkillStatics::GetSkillImplementation("RALLY", *skills);
    // The same controller plays both sides. Ally effects come first: (10 + 1 + 2) × 2 = 26, while
    // the other order would give 25.
    skill->Use(nullptr, m_controller, m_controller);
    skill->Update(1);
    Frames();
    EXPECT_EQ(Value(), 26);
    // Update alone moves the cooldown: (4 - 1) / 4 = 0.75.
    EXPECT_EQ(skill->CooldownRemainedPercent(), 0.75F);
}

} // namespace
} // namespace Tests
