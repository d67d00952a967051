/*
 * Checks how pickups are spawned, drawn to a unit and paid into the mode's store, and how limits
 * and spawners govern their number. StartWith builds a test room on top of R_FIELD and starts the
 * level. The other helpers reach through the running room and mode, so a level must have been
 * started before they are used. A payment shows as an amount in the store, while a pickup in
 * flight still counts as lying.
 */
#include "game/flow/pickups/PickupsController.h"
#include "game/flow/rooms/RoomsController.h"
#include "tests/game/support/GameTest.h"

namespace Tests {
namespace {

using namespace Qelvar;
using enum PickupItem::EType;

class PickupsTest : public GameTest {
protected:
    /// Starts in the field, with these members added to its pickups' object and the leader at the origin.
    void StartWith(std::string_view a_members, std::string_view a_moreRooms = "") {
        // Doubled braces are literal ones for fmt, and the single pair takes a_members. The spawn
        // point at 0 puts the leader at the origin, so a pickup's coordinates give its distance
        // directly.
        WriteContent("templates/rooms/R_TEST.json", fmt::format(R"({{ "extends": "rooms/R_FIELD", "children": {{
            "Spawn": {{ "position": 0 }}, "Pickups": {{ {} }} }} }})",
                                                                a_members));
        // The further rooms follow straight after the first entry, so a_moreRooms has to begin
        // with a comma.
        UseLevel(fmt::format(R"("items": ["ROOM:R_TEST:1" {}])", a_moreRooms));
        StartLevel();
    }

    void Drop(PickupItem::EType a_type, Vec2 a_position, int a_count = 1) {
        // Without an item of its own the pickup pays what its kind pays, which is 1 for XP.
        for (int i = 0; i < a_count; ++i) Pickups().SpawnPickupItem(a_type, std::nullopt, Vec3(a_position, 0));
        Frames();
    }

    static PickupsController& Pickups() { return TheRoom().PController(); }
    static int Lying(PickupItem::EType a_type) { return Pickups().ItemsAmountByType(a_type); }
    // Uses at(0), so a missing pickup throws instead of reading past the end.
    static Transform& First(PickupItem::EType a_type) { return Pickups().GetItemsByType(a_type).at(0)->GetTransform(); }
    static int Experience() { return InMode("HIDDEN", "XP"); }
};

TEST_F(PickupsTest, APickupPaysAfterItsHopAndAFlightThatGrowsWithTheDistance) {
    StartWith("");
    for (const auto& [distance, seconds] : {std::pair{4.0F, 0.5F}, {10.0F, 1.25F}, {19.0F, 3.25F}}) {
        const int before = Experience();
        Drop(XP, {distance, 0});
        // Pickup is called directly, so the leader's reach plays no part and the flight alone is
        // timed.
        Pickups().GetItemsByType(XP).at(0)->Pickup(Mode().Store, Leader().GetTransform());
        // Looks 0.05 seconds before and after the expected moment: from 4 units away nothing is
        // paid at 0.45 seconds, and 1 is paid by 0.55.
        RunFor(seconds - 0.05F);
        EXPECT_EQ(Experience(), before) << distance;
        EXPECT_EQ(Lying(XP), 1);
        RunFor(0.1F);
        EXPECT_EQ(Experience(), before + 1) << distance;
        EXPECT_EQ(Lying(XP), 0);
    }
}

TEST_F(PickupsTest, APlacedPickupKeepsItsItemAndTheRadiusAttributeSetsTheReach) {
    StartWith(R"("children": { "Litter": {}, "Coin": { "extends": "pickups/XP", "position": [3, 0, 0],
                                                       "components": { "PickupItem": { "m_item": "STATS:COIN:7" } } } })");
    // The Litter child has no pickup component. It is reported once, and the coin beside it still
    // works.
    EXPECT_THAT(Errors(), ElementsAre("There is no pickup component! Please fix it!"));
    Pickups().SpawnPickupItem(XP, Item("STATS", "GEM", 2), {-1.5F, 0, 0});
    // The gem at a distance of 1.5 is within the leader's usual reach, the coin at 3 is not.
    RunFor(1);
    EXPECT_EQ(InMode("STATS", "GEM"), 2);
    EXPECT_EQ(InMode("STATS", "COIN"), 0);

    Leader().Attributes()->ApplyAttributeModifier({EAttributes::PICKUP_RADIUS, EModifierType::SET, 3});
    RunFor(1);
    EXPECT_EQ(InMode("STATS", "COIN"), 7);
    // The coin extends the XP template, but its own item replaces the experience.
    EXPECT_EQ(Experience(), 0);
}

TEST_F(PickupsTest, AnOrbPaysOnceThoughTwoUnitsTouchItAndAGrabAllMeetsItInFlight) {
    AddAllies(1);
    StartLevel();
    const Vec2 leader(Leader().GetTransform().Position());
    MoveUnit(*TheSquad().GetSubject(1), leader + Vec2(2, 0));
    // The ally stands 2 units from the leader, so the orb lies 1 unit from both.
    Drop(XP, leader + Vec2(1, 0));
    Frames(2);
    // Without this check the grab-all might meet an orb that is still lying, which is a different
    // case.
    ASSERT_TRUE(Pickups().GetItemsByType(XP).at(0)->IsCollected());
    Drop(ALL_XP_GRAB, leader);
    RunFor(2);
    EXPECT_EQ(Experience(), 1);
    EXPECT_EQ(Lying(ALL_XP_GRAB), 0);
}

TEST_F(PickupsTest, AGrabAllPullsTheOrbsOfEveryRoomAndIsItselfGoneAtOnce) {
    StartWith("", R"(, "ROOM:R_FIELD:1")");
    const auto& haptics = Haptics::Provide<FakeHaptics>();
    // Fifteen orbs in each of two rooms make the 30 expected below.
    for (const Room* room : Mode().RController->Rooms())
        for (int i = 0; i < 15; ++i) room->PController().SpawnPickupItem(XP, std::nullopt, {8, i - 7, 0});
    Pickups().SpawnPickupItem(ALL_XP_GRAB, Item("STATS", "MAGNET", 1), Vec3(0));
    Frames(3);
    EXPECT_EQ(Lying(ALL_XP_GRAB), 0);
    RunFor(2);
    EXPECT_EQ(Experience(), 30);
    // A grab-all does not pay the item it was given; it only sets the orbs moving.
    EXPECT_EQ(InMode("STATS", "MAGNET"), 0);
    EXPECT_EQ(haptics.impacts, 1);
}

TEST_F(PickupsTest, OrbsStopOneAboveTheirLimit) {
    StartWith(R"("components": { "PickupsController": { "m_xpPickupsLimit": 3 } })");
    for (int i = 0; i < 6; ++i) {
        // This spot is about 14.1 units from the leader, out of reach, so nothing is picked up
        // while the numbers are counted.
        Drop(XP, {10, 10});
        Drop(ALL_XP_GRAB, {10, 10});
    }
    // With a limit of 3 the fourth orb is still let in and the last two are refused. The limit
    // does not hold for the grab-alls, so six of them lie there.
    EXPECT_EQ(Lying(XP), 4);
    EXPECT_EQ(Lying(ALL_XP_GRAB), 6);
}

TEST_F(PickupsTest, ASpawnerTopsItsKindUpByOneASecondAwayFromTheLeader) {
    StartWith(R"("components": { "PickupSpawner": { "m_spawnPickups": ["XP"] } })");
    Until([] { return Lying(XP) > 0; }, 1.1F);
    RunFor(0.8F);
    // The next orb is not yet due. After 3 more seconds there are two and not four, so the spawner
    // stops there.
    EXPECT_EQ(Lying(XP), 1);
    RunFor(3);
    EXPECT_EQ(Lying(XP), 2);
    EXPECT_NEAR(glm::length(First(XP).Position()), 10, 0.8);
}

TEST_F(PickupsTest, AGrabAllComesOnlyWhenManyOrbsLieAboutAndIsNeverLeftFarBehind) {
    StartWith(R"("components": { "PickupSpawner_GrabAllXPSpecific": {
        "m_spawnPickups": ["ALL_XP_GRAB"], "m_pickupsLimit": 1, "m_xpPickupsAmount": 5 } })");
    Drop(XP, {15, 15}, 5);
    RunFor(1.5F);
    // Five orbs do not suffice for an amount of 5; the sixth brings the grab-all.
    EXPECT_EQ(Lying(ALL_XP_GRAB), 0);
    Drop(XP, {15, 15});
    RunFor(2.5F);
    ASSERT_EQ(Lying(ALL_XP_GRAB), 1);

    First(ALL_XP_GRAB).SetPosition({12, 0, 0});
    RunFor(1.1F);
    EXPECT_EQ(First(ALL_XP_GRAB).Position().x, 12);
    // At 12 units it was left alone, but at 19 it is brought back to about 10 units from the
    // leader.
    First(ALL_XP_GRAB).SetPosition({19, 0, 0});
    RunFor(1.1F);
    EXPECT_NEAR(glm::length(First(ALL_XP_GRAB).Position()), 10, 0.8);
}

} // namespace
} // namespace Tests
