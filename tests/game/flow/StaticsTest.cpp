/*
 * Covers the free helper functions that other game code shares: reading items and attributes from
 * text, choosing and sorting them, showing them, rating a subject's strength, and spawning
 * effects. The parsing tests need no level and compare whole lists, also checking which errors
 * were logged. The tests of might and of effect modifiers start a level, because they work on live
 * subjects.
 */
#include "game/flow/statics/AttributeReads.h"
#include "game/flow/statics/AttributesStatics.h"
#include "game/flow/statics/ItemLists.h"
#include "game/flow/statics/Presentation.h"
#include "game/flow/statics/Spawning.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "tests/game/support/AttributeTexts.h"
#include "tests/game/support/GameTest.h"

namespace Tests {
namespace {

using namespace Qelvar;
using namespace QelvarStatics;

class StaticsTest : public GameTest {};

TEST_F(StaticsTest, AnItemListIsReadUpToItsFirstBadEntry) {
    struct Case {
        const char* text;
        std::vector<Item> items;
        // Null means that the text is read without an error. An empty string is different: it is
        // the bad entry after a trailing bar, as in "A:B:1|".
        const char* badEntry = nullptr;
    };
    for (const auto& [text, expected, badEntry] : {
             Case{"", {}},
             Case{"A:B:1|C:D: -2 :3", {{"A", "B", 1}, {"C", "D", -2, 3}}},
             Case{"A:B:1:x|C:D:2:3:4", {{"A", "B", 1}, {"C", "D", 2}}},
             Case{"A:B:1|", {{"A", "B", 1}}, ""},
             Case{"A:B|C:D:1", {}, "A:B"},
             Case{"A:B:1.5", {}, "A:B:1.5"},
         }) {
        // Starts with an old item, to show that the list is replaced and not added to, even when
        // the first entry is bad.
        std::vector<Item> items{{"OLD", "OLD"}};
        // Entries before the bad one are kept and those after it are not read: "A:B|C:D:1" gives
        // an empty list. An unreadable fourth part or a surplus fifth one is merely ignored.
        EXPECT_EQ(TryParseItemsList(text, items), badEntry == nullptr) << text;
        EXPECT_EQ(items, expected) << text;
        if (badEntry) EXPECT_THAT(Errors(), ElementsAre(fmt::format("Unable to parse item from: {}  :(", badEntry)));
    }
}

TEST_F(StaticsTest, AnAttributeListTakesCommasAndKeepsAPlaceForEachBadEntry) {
    const char* none = "ZERO [0 < 0 > 0]";
    // The parts are id, value, minimum and maximum, and a comma counts as a decimal point, so
    // "1,5" is 1.5. An unreadable minimum becomes 0.
    EXPECT_THAT(
        Texts(AttributesStatics::ListFromString("HEALTH:1,5|SPEED: 2e1 :-1:30.5|AMMO:3:x:6|RANGE:far|AMMO|MANA:1")),
        ElementsAre("HEALTH [0 < 1.5 > 0]", "SPEED [-1 < 20 > 30.5]", "AMMO [0 < 3 > 6]", none, none, none));
    // Three entries are bad and each leaves a zero in its place, but only the unknown id is
    // logged.
    EXPECT_THAT(Errors(), ElementsAre("BAD Attribute id! MANA"));
}

TEST_F(StaticsTest, AttributeItemsOfOneIdAreSummedUnderTheLaterMaximum) {
    // SPEED becomes 2 + 3 = 5 under the later maximum of 9. The lower-case health and the
    // ATTRIBUTE_BONUS item are left out, so HEALTH stays at 50. The order is that of first
    // appearance.
    EXPECT_THAT(Texts(AttributesStatics::ToAttributeList({{"ATTRIBUTE", "SPEED", 2, 4},
                                                          {"ATTRIBUTE", "HEALTH", 50, 100},
                                                          {"ATTRIBUTE", "health", 1},
                                                          {"ATTRIBUTE_BONUS", "SPEED", 1},
                                                          {"ATTRIBUTE", "SPEED", 3, 9}})),
                ElementsAre("SPEED [0 < 5 > 9]", "HEALTH [0 < 50 > 100]"));
}

TEST_F(StaticsTest, AListKeepsItsOwnOrderWhenFilteredAndARecordTakesTheFilters) {
    const EquipmentData record{.currentAttributes = AttributesStatics::ListFromString("SPEED:1|AMMO:2|RANGE:3")};
    const std::array filter{EAttributes::RANGE, EAttributes::LIVES, EAttributes::SPEED};
    // LIVES is in the filter but not in the list, and it is skipped without leaving a place.
    EXPECT_THAT(Texts(GetAttributesOfInterest(record.currentAttributes, filter)),
                ElementsAre("SPEED [0 < 1 > 0]", "RANGE [0 < 3 > 0]"));
    EXPECT_THAT(Texts(GetAttributesOfInterest(&record, filter)), ElementsAre("RANGE [0 < 3 > 0]", "SPEED [0 < 1 > 0]"));
}

TEST_F(StaticsTest, EquipmentIsListedBodiesFirst) {
    ItemStore store;
    store.Add({{"EQUIP_GUN_MELEE", "BAT", 1}, {"CURRENCY", "SOFT", 5}, {"EQUIP_BODY", "SUIT", 0, 2}});
    // The body was added last and has an amount of 0, yet it is listed, and listed first. The
    // currency is not equipment and is left out.
    EXPECT_THAT(GetEquipment(store), ElementsAre(Item("EQUIP_BODY", "SUIT", 0, 2), Item("EQUIP_GUN_MELEE", "BAT", 1)));
}

TEST_F(StaticsTest, ASingleItemShowsOnlyItsIconAndCanvasPositionsCountFromTheCentre) {
    const Object& canvas = SpawnCanvas(R"("Price": { "components": { "Widget": {}, "Label": {} } })");
    auto& label = Get<Label>("Price");
    SetItemText(&label, {"CURRENCY", "SOFT", 1});
    EXPECT_EQ(label.Text(), "<sprite name=CURRENCY_SOFT> ");
    SetItemText(&label, {"CURRENCY", "SOFT", 0});
    EXPECT_EQ(label.Text(), "<sprite name=CURRENCY_SOFT> 0");
    // The result is measured from the canvas centre at (540, 960): 1080 - 540 = 540 and 480 - 960
    // = -480.
    EXPECT_EQ(ScreenToCanvasPosition(*canvas.GetComponent<Canvas>(), {1080, 480}), Vec2(540, -480));
}

TEST_F(StaticsTest, MightIsAMagazinesDamageOverItsTimeAndNeverDividesByZero) {
    StartLevel();
    const Subject& biter = SpawnUnit("ENEMY_BITER", {10, 10});
    EXPECT_EQ(GetSubjectVitality(biter), 20 * 2);
    EXPECT_EQ(GetSubjectMight(biter), 0);
    // The leader deals 10 * 4 damage in 1.5 seconds. The biter above has vitality but a might of
    // 0.
    EXPECT_FLOAT_EQ(GetSubjectMight(Leader()), 10 * 4 / 1.5F);
    for (const EAttributes time : {EAttributes::RANGE_COOLDOWN, EAttributes::RELOAD_TIME})
        Leader().Attributes()->ApplyAttributeModifier({time, EModifierType::SET, 0});
    // With both times at 0 there is nothing to divide by, and the answer is 0 instead of infinity.
    EXPECT_EQ(GetSubjectMight(Leader()), 0);
}

TEST_F(StaticsTest, AnEffectsModifiersCanBeStackedAndTakenOffAgain) {
    StartLevel();
    ApplyAttributeModifiersFromEffect(Leader().Attributes(), "E_SPEED", 3, true);
    EXPECT_EQ(Leader().Value(EAttributes::SPEED), 8);
    ApplyAttributeModifiersFromEffect(Leader().Attributes(), "E_SPEED", 2, false);
    // Each stack is worth 1, so taking two of the three off brings 8 down to 6.
    EXPECT_EQ(Leader().Value(EAttributes::SPEED), 6);
}

TEST_F(StaticsTest, AnEffectOnItsWayEndsWithItsInstigatorOrItsScene) {
    WriteContent("templates/Puff.json", R"({ "components": { "Timer": {} } })");
    WriteContent("scenes/Empty.json", "{}");
    const auto puffs = [] { return Scenes::FindAll<Timer>(ESearch::All).size(); };
    Object& stays = Object::Create("Stays");
    Object& goes = Object::Create("Goes");
    PlayVFXByAddress("Puff", Vec3(0), &stays);
    PlayVFXByAddress("Puff", Vec3(0), nullptr);
    PlayVFXByAddress("Puff", Vec3(0), &goes);
    PlayVFXByAddress("Puff", goes.GetTransform(), &stays);
    // The effects are still on their way here. The third loses its instigator and the fourth the
    // transform it was meant for, so two of four appear.
    goes.Destroy();
    Frames(2);
    EXPECT_EQ(puffs(), 2);

    PlayVFXByAddress("Puff", Vec3(0), nullptr);
    Scenes::Load("Empty");
    Frames(3);
    // Loading a scene removes the two puffs that were there and also drops the one just asked for.
    EXPECT_EQ(puffs(), 0);
}

} // namespace
} // namespace Tests
