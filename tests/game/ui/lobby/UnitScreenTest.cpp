/*
 * Exercises the lobby's unit screen: comparing, equipping and upgrading items for one squad
 * member, and closing the screen in awkward orders. Most tests enter through OpenLeader, press
 * tiles by name and then check both the labels and the game state behind them, in two cases after
 * a relaunch, which shows that the change was saved. A second unit, Ally, wears the same starting
 * pistol and so reveals what an upgrade shares between units. The last test needs no screen and
 * feeds an attribute list directly.
 */
#include "game/flow/equipment/EquipmentStore.h"
#include "game/ui/visuals/SubjectVisual_Base.h"
#include "game/ui/widgets/UIAttributeList.h"
#include "platform/camera/Camera.h"
#include "tests/game/ui/lobby/LobbyTest.h"

namespace Tests {
namespace {

using namespace Qelvar;
using testing::Contains;

class UnitScreenTest : public LobbyTest {
protected:
    // Leaves the leader's screen open with an ally at index 1 of the squad, which Ally() depends
    // on.
    void OpenLeader(std::initializer_list<std::string_view> a_items) {
        AddAllies(1);
        Arrive(a_items);
        Open(EPanel::SQUAD);
        Open(EPanel::SQUAD_SUBJECT, &Leader());
    }

    static Subject& Ally() { return *TheSquad().GetSubject(1); }
    // The level is kept in the item's max and counts from 0, so the popup's "Level 1" is 0 here.
    static int PistolLevel() { return GameInstance::GetItem("EQUIP_GUN_RANGE", "GR_PISTOL")->max; }
    static std::size_t Tiles(std::string_view a_list) { return Named(a_list).GetComponentsInChildren<Button>().size(); }
};

TEST_F(UnitScreenTest, EquippingSwapsOnePieceOfAStackAndIsSaved) {
    OpenLeader({"EQUIP_GUN_RANGE:GR_AUTORIFFLE:3:1"});
    Press("Items/GR_AUTORIFFLE");
    EXPECT_THAT(Texts("Difference"), Contains("<sprite name=ATTRIBUTE_DAMAGE_RANGE> +12"));
    Press("Equip");

    EXPECT_FALSE(IsShown("EquipmentInfo"));
    EXPECT_TRUE(IsShown("EQUIP_GUN_RANGE_0/GR_AUTORIFFLE"));
    EXPECT_TRUE(IsShown("Items/GR_PISTOL"));
    EXPECT_THAT(Texts("Stage/Attributes"), Contains("<sprite name=ATTRIBUTE_DAMAGE_RANGE> 22"));
    EXPECT_THAT(Texts(*Named("Squad/Content/Ring").Children()[0]), Contains("<sprite name=ATTRIBUTE_DAMAGE_RANGE> 22"));

    Relaunch();
    Arrive();
    // Three rifles less the one worn; the pistol it replaced has gone back to the inventory.
    EXPECT_EQ(Owned("EQUIP_GUN_RANGE", "GR_AUTORIFFLE"), 2);
    EXPECT_EQ(Owned("EQUIP_GUN_RANGE", "GR_PISTOL"), 1);
    EXPECT_THAT(Leader().EquipmentStore()->Items("EQUIP_GUN_RANGE"),
                ElementsAre(ItemOf("EQUIP_GUN_RANGE:GR_AUTORIFFLE:1:1")));
}

TEST_F(UnitScreenTest, AnUpgradeReachesEveryUnitThatWearsTheItem) {
    // The first upgrade costs 50, so 109 leaves 59, one coin short of the next.
    OpenLeader({"CURRENCY:SOFT:109"});
    Press("EQUIP_GUN_RANGE_0/GR_PISTOL");
    EXPECT_THAT(Texts("EquipmentInfo/Window/Level"), ElementsAre("Level 1"));
    EXPECT_FALSE(IsShown("Equip"));
    Press("Upgrade");

    EXPECT_EQ(Coins(), 59);
    EXPECT_THAT(Texts("EquipmentInfo/Window/Level"), ElementsAre("Level 2"));
    EXPECT_FALSE(IsShown("GR_PISTOL/Upgradable")) << "the next level costs 60";
    EXPECT_TRUE(IsShown("GM_BAT/Upgradable"));
    EXPECT_EQ(Leader().Value(EAttributes::DAMAGE_RANGE), 12);
    // The ally wears a pistol too, and the level belongs to the item, not to the wearer.
    EXPECT_EQ(Ally().Value(EAttributes::DAMAGE_RANGE), 12);
    Relaunch();
    Arrive();
    EXPECT_EQ(Ally().Value(EAttributes::DAMAGE_RANGE), 12);
}

TEST_F(UnitScreenTest, WithoutTheCoinsOnlyAWatchedAdvertisementUpgrades) {
    OpenLeader({"CURRENCY:SOFT:49"});
    Press("EQUIP_GUN_RANGE_0/GR_PISTOL");
    EXPECT_TRUE(IsShown("Upgrade/Icon"));
    m_ads->loaded = false;
    Press("Upgrade");
    m_ads->loaded = true;
    m_ads->watched = false;
    Press("Upgrade");
    EXPECT_EQ(PistolLevel(), 0);

    m_ads->watched.reset();
    Press("Upgrade");
    Press("Upgrade");
    m_ads->watched = true;
    RunFor(1);
    EXPECT_EQ(PistolLevel(), 1);
    EXPECT_EQ(Coins(), 49);
    // Of four presses two ask for an advertisement: neither the one with nothing loaded nor the
    // repeat during a pending answer counts.
    EXPECT_EQ(m_ads->placements, std::vector<std::string>(2, "r_lobby_squad_equipment_upgrade"));
}

TEST_F(UnitScreenTest, ABodyShowsItsOwnEffectAndNoUpgrade) {
    OpenLeader({"EQUIP_BODY:C_P_BUNNY:1"});
    Press("Items/C_P_BUNNY");
    EXPECT_TRUE(IsShown("EquipmentInfo/Window/BodyEffect"));
    EXPECT_FALSE(IsShown("Upgrade"));
    EXPECT_FALSE(IsShown("Equipped"));
    Press("EquipmentInfo/Window/Close");

    Press("EQUIP_BODY_0/C_SOLDIER");
    EXPECT_FALSE(IsShown("EquipmentInfo/Window/BodyEffect"));
    EXPECT_TRUE(IsShown("Equipped"));
}

TEST_F(UnitScreenTest, AnEmptySlotIsReportedComparesNothingAndCanBeFilled) {
    OpenLeader({"EQUIP_GUN_RANGE:GR_AUTORIFFLE:1"});
    Press("Items/GR_AUTORIFFLE");
    // Taken off behind the screen's back, so that the ally's panel opens on an empty ranged slot.
    Ally().Equipment()->Unequip(ItemOf("EQUIP_GUN_RANGE:GR_PISTOL:1"));
    Open(EPanel::SQUAD_SUBJECT, &Ally());

    Press("Items/GR_AUTORIFFLE");
    EXPECT_THAT(Errors(), ElementsAre("Something went wrong here! Please fix it!"));
    EXPECT_THAT(Texts("Difference"), IsEmpty());
    Press("Equip");
    EXPECT_EQ(Ally().Equipment()->GetEquippedGun(EquipmentData::EType::GUN_RANGE), "GR_AUTORIFFLE");
    // The only rifle is now worn, and an empty slot gives nothing back.
    EXPECT_TRUE(IsShown("Inventory/Empty"));
}

TEST_F(UnitScreenTest, OpeningItAgainOrLeavingFirstClosesItAndItsPopup) {
    OpenLeader({"EQUIP_GUN_MELEE:GM_MACHETE:1"});
    Press("Items/GM_MACHETE");
    Open(EPanel::SQUAD_SUBJECT, &Ally());
    EXPECT_FALSE(IsShown("EquipmentInfo"));
    // Three, not six: the leader's tiles must be gone once the ally's are laid out.
    EXPECT_EQ(Tiles("Worn"), 3);
    const Camera* camera = Ally().GetObject().GetComponentInChildren<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Films(Ally().Visual()->GetObject()));
    EXPECT_FALSE(camera->Films(TheRoom().GetObject()));
    EXPECT_FALSE(Leader().Visual()->GetObject().IsActive());

    Open(EPanel::SQUAD_SUBJECT, nullptr);
    EXPECT_EQ(Tiles("Worn"), 0);
    EXPECT_THAT(Texts("Stage/Attributes"), IsEmpty());
    EXPECT_TRUE(Leader().Visual()->GetObject().IsActive());
    Press("Items/GM_MACHETE");
    Press("Equip");
    // No unit is chosen, so Equip has nobody to dress and the machete stays in the inventory.
    EXPECT_EQ(Owned("EQUIP_GUN_MELEE", "GM_MACHETE"), 1);

    Open(EPanel::SQUAD_SUBJECT, &Leader());
    Press("Items/GM_MACHETE");
    UILobby::I().EndPlay();
    EXPECT_FALSE(IsShown("EquipmentInfo"));
    EXPECT_FALSE(IsShown("Safe/Unit"));
    Open(EPanel::SQUAD_SUBJECT, &Leader());
    StartLevel();
}

TEST_F(UnitScreenTest, AttributeLinesShowPlainNumbersAndSignOnlyGains) {
    auto& list = *Spawn(R"({ "extends": "lobby/attributes" })").GetComponent<UIAttributeList>();
    const auto show = [&](float a_value, bool a_signed) {
        list.Refresh({{.id = EAttributes::DAMAGE, .currentValue = a_value}}, a_signed);
        const Label& label = *list.GetObject().GetComponentInChildren<Label>();
        // Steps over the closing bracket of the sprite tag and the space behind it, leaving just
        // the number.
        return std::pair(label.Text().substr(label.Text().find('>') + 2), label.GetColor());
    };
    EXPECT_EQ(show(100, false).first, "100");
    // The float difference is about 0.100006, which must be rounded for display.
    EXPECT_EQ(show(100.3F - 100.2F, true).first, "+0.1");
    EXPECT_EQ(show(-3, true).first, "-3");
    EXPECT_EQ(show(0, true).first, "0");
    EXPECT_EQ(show(0, true).second, show(-3, true).second);
    EXPECT_NE(show(1, true).second, show(-3, true).second);
    EXPECT_NE(show(1, true).second, show(1, false).second);
    // However often the list is refreshed, one attribute keeps one line.
    EXPECT_EQ(list.GetObject().Children().size(), 1);
}

} // namespace
} // namespace Tests
