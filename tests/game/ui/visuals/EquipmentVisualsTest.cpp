/*
 * Checks that the models on a unit follow its equipment: the body model, the weapon in the Grip
 * and the muzzle that goes with it. Most tests ask for a change through the store's event or
 * straight through Show, then run two frames, because the visuals may arrive later than the
 * request. Two tests aim at what can happen in that gap: a second request and a failed load.
 */
#include "game/flow/equipment/EquipmentStore.h"
#include "game/ui/visuals/EquipmentOnTheSubjectVisuals.h"
#include "game/ui/visuals/GunVisual.h"
#include "game/ui/visuals/SubjectVisual_Base.h"
#include "platform/render/Model.h"
#include "platform/render/ModelView.h"
#include "tests/game/ui/visuals/UnitVisualTest.h"
#include "tests/support/Listener.h"

namespace Tests {
namespace {

using namespace Qelvar;
using EType = EquipmentData::EType;

class EquipmentVisuals : public UnitVisualTest {
protected:
    // Runs after the members below are initialised, so the soldier already stands when the
    // templates A and B are written. Both extend the pistol and so have its muzzle.
    EquipmentVisuals() {
        for (const char* id : {"A", "B"})
            WriteContent(fmt::format("templates/equipment/GUN_RANGE/{}.json", id),
                         R"({ "extends": "equipment/GUN_RANGE/GR_PISTOL" })");
    }

    // The item dies when Show returns, so the visuals must not keep its address while they load.
    void Show(EType a_type, const std::string& a_id) const {
        const Item item{EquipmentData::ItemType(a_type), a_id, 1};
        m_visuals.RefreshVisual(a_type, &item);
    }

    std::vector<std::string> Held() const {
        std::vector<std::string> names;
        for (const Object* weapon : Part(m_unit, "Grip").Children()) names.push_back(weapon->Name());
        return names;
    }

    Asset<Model> Body() const { return Part(m_unit, "Body").GetComponent<ModelView>()->GetModel(); }

    Subject& m_unit = Soldier();
    EquipmentOnTheSubjectVisuals& m_visuals = *m_unit.Visual()->GetComponent<EquipmentOnTheSubjectVisuals>();
};

TEST_F(EquipmentVisuals, FollowTheStoreAndKeepAWeaponThatIsEquippedAgain) {
    EXPECT_EQ(Body(), Assets::Get<Model>("bodies/C_SOLDIER"));
    EXPECT_THAT(Held(), ElementsAre("GR_PISTOL"));
    // Turns false if the weapon object is destroyed, so it tells a kept pistol from a new one of
    // the same name.
    const Ref pistol = &Part(m_unit, "GR_PISTOL");
    const Listener equipped(m_visuals.e_onEquipped);
    const auto change = [&](const Item& a_item) {
        m_unit.Equipment()->e_onEquipmentChange.Raise(a_item);
        Frames(2);
    };

    change({"EQUIP_GUN_RANGE", "GR_PISTOL", 1});
    change({"EQUIP_HELM", "A", 1});
    change({"CURRENCY", "A", 1});
    EXPECT_TRUE(pistol);
    EXPECT_EQ(equipped.Count(), 2);

    change({"EQUIP_GUN_RANGE", "A", 1});
    EXPECT_THAT(Held(), ElementsAre("A"));
    EXPECT_EQ(m_unit.Muzzle(), &Part(m_unit, "A/Muzzle").GetTransform());
}

TEST_F(EquipmentVisuals, TheLatestOfOverlappingRefreshesWins) {
    // The first round starts with the pistol in hand, the second with B itself; the third asks for
    // A twice and must not hang up two.
    for (const auto& [first, last] : {std::pair{"A", "B"}, {"A", "B"}, {"A", "A"}}) {
        Show(EType::GUN_RANGE, first);
        Show(EType::GUN_RANGE, last);
        Frames(2);
        EXPECT_THAT(Held(), ElementsAre(last));
    }
}

TEST_F(EquipmentVisuals, WhatCannotBeLoadedLeavesTheBodyAndEmptiesTheHand) {
    const Asset<Model> body = Body();
    Show(EType::BODY, "NOBODY");
    Show(EType::GUN_RANGE, "NOTHING");
    Frames(2);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("NOBODY"), HasSubstr("NOTHING")));
    EXPECT_EQ(Body(), body);
    EXPECT_THAT(Held(), IsEmpty());
    EXPECT_NE(m_unit.Muzzle(), nullptr);

    // A failed load must not block the next one.
    Show(EType::GUN_RANGE, "GR_PISTOL");
    Frames(2);
    EXPECT_THAT(Held(), ElementsAre("GR_PISTOL"));
}

TEST_F(EquipmentVisuals, SayWhenTheyHaveNoStore) {
    m_visuals.BeginPlay(nullptr);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Unable to find EquipmentStore component in parent!")));
    EXPECT_FALSE(m_visuals.IsEnabled());
}

TEST_F(EquipmentVisuals, AGunRecoilsOncePerFlashAndItsFlashGoesOut) {
    // Lets other tweens settle, so that the count below changes just by the recoil.
    RunFor(1);
    auto& gun = *Part(m_unit, "GR_PISTOL").GetComponent<GunVisual>();
    const std::size_t tweens = Tween::LiveCount();
    gun.OnShot();
    gun.OnShot();
    EXPECT_EQ(Tween::LiveCount(), tweens + 1);
    RunFor(0.5F);
    EXPECT_FALSE(gun.muzzle->GetObject().IsActiveSelf());
}

} // namespace
} // namespace Tests
