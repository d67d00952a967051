/*
 * Checks equipment from its records through levels, costs and shop offers to what a unit wears.
 * The fixture writes small config files, and the configs are loaded on the first call of Configs,
 * so a test that needs other files must write them before that call. Items carry the type, the id,
 * the amount and a last number that serves as the level. Units are spawned with a store of their
 * own, and equipping changes that store and the unit's attributes together.
 */
#include "game/flow/app/SaveRepair.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/equipment/EquipmentStore.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"
#include "game/flow/equipment/ShopConfig.h"
#include "tests/game/support/AttributeTexts.h"
#include "tests/game/support/GameTest.h"

namespace Tests {
namespace {

using namespace Qelvar;
using namespace EquipmentDataStatics;
using enum EquipmentData::EType;
using testing::UnorderedElementsAre;

class EquipmentTest : public GameTest {
protected:
    EquipmentTest() {
        WriteContent("config/equipment.json", R"({ "data": [
            { "type": "BODY", "id": "A", "baseAttributes": ["SPEED:1", "HEALTH:20"] },
            { "type": "BODY", "id": "B" }, { "type": "BODY", "id": "C" }, { "type": "GUN_MELEE", "id": "BAT" },
            { "type": "GUN_RANGE", "id": "LONG", "rarity": "RARE", "baseAttributes": ["DAMAGE:10", "RANGE:6", "AMMO:4"] },
            { "type": "GUN_RANGE", "id": "SHORT", "baseAttributes": ["DAMAGE:12", "RANGE:2", "AMMO:4"] }] })");
        WriteContent("config/equipment_upgrade.json", R"({ "data": [
            { "type": "GUN_RANGE", "attributesPerLevel": ["DAMAGE:1.5", "SPEED:1"],
              "upCostItem": "CURRENCY:GEM:0", "upCostFunction": { "c": 1, "d": 2.5 } }] })");
        // The list of bodies holds a blank entry and an id without a record on purpose: neither
        // may become an offer.
        WriteContent("config/shop.json", R"({ "bodies": ["A", "", "B", "C", "NO_RECORD"], "meleeGuns": ["BAT"],
            "rangeGuns": ["LONG"], "m_equipmentCost": { "c": 10, "d": 100 } })");
        WriteContent("config/subjects.json",
                     R"({ "allData": [{ "id": "UNIT", "attributes": ["HEALTH:100", "SPEED:5", "RANGE:3"] }] })");
    }

    static const QelvarConfigs& Configs() {
        // Instantiates the configs once and returns the same ones afterwards. Files written later
        // than that are not what these tests read.
        if (!QelvarConfigs::I()) Instantiate("general/Configs");
        return *QelvarConfigs::I();
    }

    /// With what a saved store keeps set aside.
    EquipmentStore& UnitWith(const std::vector<Item>& a_items, const std::vector<Item>& a_setAside = {}) {
        // Called for its effect: the configs must exist before the unit is spawned and its subject
        // looked up.
        Configs();
        const Object& unit = Spawn(R"({ "children": { "Visual": {} }, "components": {
            "Subject": { "m_visualParent": "Visual" }, "AttributeSet": {}, "Health": {}, "EquipmentStore": {} } })");
        const auto store = std::make_shared<ItemStore>();
        store->Add(a_items);
        for (const Item& item : a_setAside) store->SetAside(item);
        // Gives the unit its own HEALTH 100, SPEED 5 and RANGE 3, to which its equipment is added.
        unit.GetComponent<Subject>()->BeginPlay(Configs().subjects->Get("UNIT", true), store);
        return *unit.GetComponent<EquipmentStore>();
    }

    // The amounts are for bodies, melee guns and range guns, in that order. An offer reads as
    // id+level for price and currency, such as "A+2 for 120 SOFT".
    static std::vector<std::string> Offers(ShopConfig::Amounts a_amounts, bool a_forAd = false) {
        std::vector<std::string> offers;
        for (const auto& [item, price] : Configs().shop->GenerateNewShopEquipmentWithCost(a_amounts, a_forAd))
            offers.push_back(fmt::format("{}+{} for {} {}", item.id, item.max, price->amount, price->id));
        return offers;
    }
};

// At level 3 the damage is 10 + 3 * 1.5 = 14.5. The upgrade's SPEED is left out because the gun's
// record has none, and a body has no upgrade record, so its SPEED stays 1.
TEST_F(EquipmentTest, ALevelRaisesOnlyTheAttributesThatTheRecordHas) {
    Configs();
    EXPECT_THAT(Texts(AsData({"EQUIP_GUN_RANGE", "LONG", 1, 3})->currentAttributes),
                ElementsAre("DAMAGE [0 < 14.5 > 0]", "RANGE [0 < 6 > 6]", "AMMO [0 < 4 > 4]"));
    EXPECT_EQ(AsData({"EQUIP_BODY", "A", 1, 3})->GetAttributeValue(EAttributes::SPEED), 1);
    // The level is worked out on a separate result, and the shared record stays as it was loaded.
    EXPECT_THAT(Configs().equipment->Get(GUN_RANGE, "LONG", false)->currentAttributes, IsEmpty());
}

TEST_F(EquipmentTest, WhatNamesNoRecordIsLoggedAndGivesNothing) {
    Configs();
    for (const Item& item : {Item("EQUIP_HAT", "A"), Item("EQUIP_BODY", "Z"), Item("E", "A")}) {
        EXPECT_EQ(AsData(item), nullptr);
        // Each pass expects just its own error, so reading the errors also clears them.
        EXPECT_THAT(Errors(), ElementsAre("Unable to convert " + item.ToString() + " to EquipmentData struct"));
    }
    // Asking for the type of an unknown name gives NONE without logging: the check below finds no
    // error but its own.
    EXPECT_EQ(EquipmentType({"EQUIP_HAT", "A"}), NONE);
    EXPECT_EQ(EquipmentType({"SPARE_BODY", "A"}), NONE);
    const EquipmentData nameless{.type = BODY};
    EXPECT_FALSE(AsItem(&nameless));
    EXPECT_THAT(Errors(), ElementsAre("Unable to convert EquipmentData [ BODY, , NONE] to Item struct"));
}

// The cost is 1 * level + 2.5, so level 0 costs 2.5, rounded to 2, and level 1 costs 3.5, rounded
// to 4. Rounding halves up would give 3 for the first. A type without a record gets a price of
// 999999 instead of an error.
TEST_F(EquipmentTest, UpgradeCostsRoundHalvesToEvenAndATypeWithoutARecordIsOutOfReach) {
    const EquipmentUpgradeConfig& upgrades = *Configs().equipmentUpgrade;
    EXPECT_EQ(upgrades.GetUpgradeCost(GUN_RANGE, 0), Item("CURRENCY", "GEM", 2));
    EXPECT_EQ(upgrades.GetUpgradeCost(GUN_RANGE, 1), Item("CURRENCY", "GEM", 4));
    EXPECT_EQ(upgrades.GetUpgradeCost(BODY, 0), Item("CURRENCY", "SOFT", 999999));
}

TEST_F(EquipmentTest, OfTwoRecordsForOneThingTheFirstStays) {
    WriteContent("config/equipment.json", R"({ "data": [{ "type": "BODY", "id": "A", "rarity": "RARE" },
        { "type": "BODY", "id": "A", "rarity": "EPIC" }, { "type": "HELM", "id": "A", "rarity": "RARE" }, { "id": "B" }] })");
    WriteContent("config/equipment_upgrade.json", R"({ "data": [{ "type": "BODY", "upCostFunction": { "d": 1 } },
        { "type": "BODY", "upCostFunction": { "d": 2 } }, { "type": "HELM" }] })");
    // The helm shares its id with the body but not its type, so the lookup by type keeps both. The
    // lookup by rarity goes by id alone, and there the helm is skipped as a duplicate among the
    // RARE ones.
    EXPECT_EQ(Configs().equipment->Get(BODY, "A", false)->rarity, EquipmentData::ERarity::RARE);
    EXPECT_EQ(Configs().equipment->GetByType(HELM).size(), 1);
    EXPECT_EQ(Configs().equipment->GetByRarity(EquipmentData::ERarity::RARE).size(), 1);
    EXPECT_EQ(Configs().equipmentUpgrade->GetUpgradeCost(BODY, 0).amount, 1);
    // A record without a cost function is priced like a type without a record.
    EXPECT_EQ(Configs().equipmentUpgrade->GetUpgradeCost(HELM, 0).amount, 999999);
    EXPECT_THAT(Errors(), UnorderedElementsAre("TYPE: Duplicated equipment id! A Skipping...",
                                               "RARITY: Duplicated equipment id! A Skipping...", HasSubstr("BODY")));
}

// The result is the other piece minus the worn one: RANGE 2 - 6 = -4 and DAMAGE 12 - 10 = 2. AMMO
// is equal and SPEED is in neither, so both are left out. The order is that of `shown`, not that
// of the records.
TEST_F(EquipmentTest, AComparisonListsOnlyWhatDiffers) {
    Configs();
    const EquipmentDataPtr worn = AsData({"EQUIP_GUN_RANGE", "LONG"});
    const EquipmentDataPtr other = AsData({"EQUIP_GUN_RANGE", "SHORT"});
    const std::array shown{EAttributes::RANGE, EAttributes::AMMO, EAttributes::DAMAGE, EAttributes::SPEED};
    EXPECT_THAT(Texts(GetAttributesDifference(worn.get(), other.get(), shown)),
                ElementsAre("RANGE [0 < -4 > 0]", "DAMAGE [0 < 2 > 0]"));
    // With nothing on one side the piece's own values are listed, and they stay positive whichever
    // side is null.
    const auto itsOwn = ElementsAre("RANGE [0 < 6 > 0]", "AMMO [0 < 4 > 0]", "DAMAGE [0 < 10 > 0]");
    EXPECT_THAT(Texts(GetAttributesDifference(worn.get(), nullptr, shown)), itsOwn);
    EXPECT_THAT(Texts(GetAttributesDifference(nullptr, worn.get(), shown)), itsOwn);
}

TEST_F(EquipmentTest, TheShopOffersWhatWasNeverOwnedAtThePlayersBestLevelOfItsType) {
    Configs();
    // An amount of 0 still marks B as once owned, so it is not offered again. Its level 2 is the
    // best among bodies and sets both the level of the offers and their price, 10 * 2 + 100 = 120.
    GameInstance::AddItem({"EQUIP_BODY", "B", 0, 2});
    EXPECT_THAT(Offers({9, 0, 0}), UnorderedElementsAre("A+2 for 120 SOFT", "C+2 for 120 SOFT"));
    // No gun was ever owned, so these offers are at level 0. Offers for an ad all cost one view.
    EXPECT_THAT(Offers({0, 1, 1}, true), ElementsAre("BAT+0 for 1 ADS_WATCH", "LONG+0 for 1 ADS_WATCH"));

    std::set<std::vector<std::string>> draws;
    // Drawing one body at random can give A, C or no offer at all. Fifty draws make it very likely
    // that all three turn up, and the set drops the repeats.
    for (int i = 0; i < 50; ++i) draws.insert(Offers({1, 0, 0}));
    EXPECT_THAT(draws,
                UnorderedElementsAre(ElementsAre("A+2 for 120 SOFT"), ElementsAre("C+2 for 120 SOFT"), IsEmpty()));

    for (const char* id : {"A", "C"}) GameInstance::AddItem({"EQUIP_BODY", id, 1});
    EXPECT_THAT(Offers({9, 0, 0}), IsEmpty());
}

// HEALTH is 100 + 20 and its maximum grows with it, while SPEED reaches 5 + 1 = 6 over a maximum
// that stays 5. RANGE is the longest of 3, 6 and 2, not their sum. DAMAGE is 10 + 2 * 1.5 from the
// gun at level 2, plus a bonus of 4, which makes 17.
TEST_F(EquipmentTest, AUnitSumsItsSourcesButTakesTheLongestRangeAndOnlyHealthOutgrowsItsMaximum) {
    const EquipmentStore& unit = UnitWith({{"EQUIP_BODY", "A", 1},
                                           {"EQUIP_GUN_RANGE", "LONG", 1, 2},
                                           {"ATTRIBUTE_BONUS", "DAMAGE", 4, 9},
                                           {"ATTRIBUTE_BONUS", "RANGE", 2},
                                           {"ATTRIBUTE_BONUS", "CHARM", 1}});
    EXPECT_THAT(Texts(unit.GetCombinedAttributes()),
                ElementsAre("HEALTH [0 < 120 > 120]", "SPEED [0 < 6 > 5]", "RANGE [0 < 6 > 6]", "DAMAGE [0 < 17 > 0]",
                            "AMMO [0 < 4 > 4]"));
}

TEST_F(EquipmentTest, EquippingGivesBackWhatWasWornAtItsLevelAndTheUnitFeelsEachChange) {
    EquipmentStore& unit = UnitWith({});
    const Subject& subject = *unit.GetComponent<Subject>();
    const Listener changes(unit.e_onEquipmentChange);
    ItemPtr removed;
    // `removed` is an output: null when the place was empty, otherwise the piece that was taken
    // off.
    unit.Equip(std::make_shared<Item>("EQUIP_GUN_RANGE", "LONG", 1), removed);
    EXPECT_EQ(removed, nullptr);
    unit.OnItemUpgrade("EQUIP_GUN_RANGE", "LONG", 2);
    // The unit does not wear SHORT, so this upgrade is ignored. The damage comes from LONG at
    // level 2: 10 + 3 = 13.
    unit.OnItemUpgrade("EQUIP_GUN_RANGE", "SHORT", 5);
    EXPECT_EQ(subject.Value(EAttributes::DAMAGE), 13);

    const auto other = std::make_shared<Item>("EQUIP_GUN_RANGE", "SHORT", 1);
    unit.Equip(other, removed);
    // The piece comes back with the level it reached while worn, not the one it was equipped with.
    EXPECT_EQ(*removed, Item("EQUIP_GUN_RANGE", "LONG", 1, 2));
    EXPECT_THAT(unit.Store()->Items(), ElementsAre(*other));
    // The new gun reaches 2, so the unit's own range of 3 applies again.
    EXPECT_EQ(subject.Value(EAttributes::RANGE), 3);

    // LONG is no longer worn. Both this call and the one with a null item return null and log one
    // error each.
    EXPECT_EQ(unit.Unequip(*removed), nullptr);
    EXPECT_EQ(unit.Equip(nullptr, removed), nullptr);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Item is not in the store."), "Trying to equip null item!"));
    EXPECT_EQ(*unit.Unequip(*other), *other);
    EXPECT_EQ(unit.GetEquippedGun(GUN_RANGE), "");
    EXPECT_EQ(changes.Count(), 3);
}

// The cape is of a type that the content does not know, yet it is set aside like the body without
// a record. NONE, AMOUNT and an empty type are dropped for good.
TEST_F(EquipmentTest, ASavedPieceOfNoTypeIsDroppedAndOneThatTheContentLacksSetAside) {
    ItemStore store;
    store.Add({Item("EQUIP_BODY", "A", 1), Item("EQUIP_BODY", "GONE", 1), Item("EQUIP_CAPE", "RED", 1),
               Item("EQUIP_NONE", "A", 1), Item("EQUIP_AMOUNT", "A", 1), Item("EQUIP_", "A", 1)});
    EXPECT_TRUE(SaveRepair::Repair(store, "the test's", Configs()));
    EXPECT_THAT(store.Items(), ElementsAre(Item("EQUIP_BODY", "A", 1)));
    EXPECT_THAT(store.SetAsideItems(), ElementsAre(Item("EQUIP_BODY", "GONE", 1), Item("EQUIP_CAPE", "RED", 1)));
}

TEST_F(EquipmentTest, APieceSetAsideIsWornAsTheStartsOwnUntilAnotherIsEquippedOverIt) {
    // The start equips a range gun and nothing else, so it can stand in for the gun that was set
    // aside but not for the helm or the cape.
    WriteContent("config/start.json", R"({ "initialSquadItems": [{ "items": ["EQUIP_GUN_RANGE:SHORT:1"] }] })");
    for (const bool isOwned : {false, true}) {
        if (isOwned) GameInstance::AddItem({"EQUIP_GUN_RANGE", "SHORT", 0, 3});
        EquipmentStore& unit =
            UnitWith({{"EQUIP_BODY", "A", 1}},
                     {{"EQUIP_GUN_RANGE", "GONE", 1, 7}, {"EQUIP_HELM", "GONE", 1}, {"EQUIP_CAPE", "GONE", 1}});
        const ItemStorePtr worn = unit.Store();
        const Item standIn("EQUIP_GUN_RANGE", "SHORT", 1, isOwned ? 3 : 0);

        EXPECT_EQ(unit.GetEquippedGun(GUN_RANGE), "SHORT") << "the start has no helm and no cape to stand in";
        EXPECT_THAT(unit.WornItems(), ElementsAre(Item("EQUIP_BODY", "A", 1), standIn));
        EXPECT_THAT(Texts(unit.GetCombinedAttributes()),
                    Contains(HasSubstr(isOwned ? "DAMAGE [0 < 16.5" : "DAMAGE [0 < 12")));
        unit.OnItemUpgrade("EQUIP_GUN_RANGE", "SHORT", 4);
        EXPECT_EQ(unit.GetEquippedItem(GUN_RANGE)->max, 4) << "as good as the player's own";
        EXPECT_THAT(worn->Items(), ElementsAre(Item("EQUIP_BODY", "A", 1))) << "and never in the saved store";

        ItemPtr removed;
        bool isSetAside = false;
        unit.Equip(std::make_shared<Item>("EQUIP_GUN_RANGE", "LONG", 1), removed, isSetAside);
        ASSERT_NE(removed, nullptr);
        EXPECT_EQ(*removed, Item("EQUIP_GUN_RANGE", "GONE", 1, 7));
        EXPECT_TRUE(isSetAside);
        EXPECT_THAT(unit.GetEquippedItems("EQUIP_GUN_RANGE"), ElementsAre(Item("EQUIP_GUN_RANGE", "LONG", 1)));
        EXPECT_THAT(worn->SetAsideItems(), ElementsAre(Item("EQUIP_HELM", "GONE", 1), Item("EQUIP_CAPE", "GONE", 1)));

        // An ordinary exchange now. The flag still holds true from the call before, so Equip has
        // to write it each time, not just when it is true.
        unit.Equip(std::make_shared<Item>("EQUIP_GUN_RANGE", "SHORT", 1), removed, isSetAside);
        EXPECT_EQ(*removed, Item("EQUIP_GUN_RANGE", "LONG", 1));
        EXPECT_FALSE(isSetAside);
        EXPECT_THAT(Errors(), IsEmpty());
    }
}

} // namespace
} // namespace Tests
