/*
 * Checks how a level's rooms are built, found and questioned through the mode's RoomsController,
 * and where the squad and nearby points are placed. The fixture adds R_ANNEX, a room with no
 * player spawn position but with an obstacle and quest points, to be combined with the stock
 * R_FIELD.
 */
#include "game/combat/population/SubjectsController.h"
#include "game/flow/modes/EnvironmentController.h"
#include "game/flow/rooms/RoomsController.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Qelvar;

class RoomsTest : public GameTest {
protected:
    // The points P and P#2 need different keys in JSON, yet both answer to the name P, which lets
    // a test see them take turns. The rock is 6 wide around (10, 10).
    RoomsTest() {
        WriteContent("templates/rooms/R_ANNEX.json", R"({ "extends": "rooms/room",
            "components": { "Room": { "m_roomId": "R_ANNEX", "m_playerSpawnPos": null } },
            "children": { "Scenery": null,
              "Rock": { "position": [10, 10, 0], "layer": "PlayerMoveObstacle", "components": { "BoxCollider": { "m_size": 6 } } },
              "Points": { "components": { "ActionGameQuestPoints": {} }, "children": {
                "P": { "position": [1, 0, 0] }, "Q": {}, "P#2": { "position": [2, 0, 0] } } } } })");
    }

    static RoomsController& Rooms() { return *Mode().RController; }
};

TEST_F(RoomsTest, RoomsAreBuiltInOrderPastABrokenOneAndAnswerTogether) {
    WriteContent("templates/rooms/R_BROKEN.json", "{}");
    UseLevel(R"("items": ["ROOM:R_ANNEX:1", "ROOM:R_BROKEN:1", "ROOM:R_FIELD:1"])");
    const Listener ended(StartLevel().e_onSubjectEndPlay);
    EXPECT_THAT(Errors(), ElementsAre("Something went wrong! Please fix it!"));
    EXPECT_THAT(Rooms().Rooms(), ElementsAre(Rooms().GetRoom("R_ANNEX"), Rooms().GetRoom("R_FIELD")));
    // Without an id GetRoom gives the first room in the level's order.
    EXPECT_EQ(Rooms().GetRoom()->RoomID(), "R_ANNEX");
    EXPECT_EQ(Rooms().GetRoom("R_BROKEN"), nullptr);
    // The annex comes first but has no spawn position, so the squad's place comes from the field.
    EXPECT_THAT(Leader().GetTransform().Position(), Near({0, -12, 0}));

    for (const Room* room : Rooms().Rooms()) room->SController().SpawnSubject("ENEMY_DUMMY", {-10, 10, 0});
    Frames(3);
    EXPECT_EQ(Rooms().GetSubjectsByType(Subject::EType::ENEMY, "R_FIELD").size(), 1);
    for (const Subject* enemy : Mode().GetSubjectsByType(Subject::EType::ENEMY)) Kill(*enemy);
    // One enemy was spawned in each of the two rooms, and the mode's event reports both ends.
    EXPECT_EQ(ended.Count(), 2);
}

TEST_F(RoomsTest, ARoomAddedLaterBlocksTheGroundAndHandsOutItsPointsInTurn) {
    StartLevel().StartTask(Rooms().SpawnRoom("R_ANNEX"));
    Frames(2);
    EXPECT_EQ(InMode("ROOM", "R_ANNEX"), 1);
    // The rock reaches 3 units from its centre to each side, so the nearest walkable point cannot
    // be closer than that.
    EXPECT_GE(glm::distance(Mode().EController->GetPointOnMesh({10, 10, 0}), Vec3(10, 10, 0)), 3);

    const Room& annex = *Ref(Rooms().GetRoom("R_ANNEX"));
    // Two points share the name, so the third request starts again with the first.
    for (const float x : {1.0F, 2.0F, 1.0F}) EXPECT_EQ(annex.GetQuestPoint("P")->Position().x, x);
    EXPECT_EQ(annex.GetQuestPoint("R"), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("Unable to find quest spawn point: R"));
}

TEST_F(RoomsTest, WithoutASpawnPointTheSquadStartsAtTheMode) {
    UseLevel(R"("items": [])");
    StartLevel();
    EXPECT_THAT(Errors(), ElementsAre("Unable to find any player spawn pos!"));
    EXPECT_THAT(Leader().GetTransform().Position(), Near(Vec3(0)));
}

TEST_F(RoomsTest, APointNearTheLeaderIsWalkableAndRefusedWhenAWallBringsItTooClose) {
    Vec3 point(1);
    EXPECT_FALSE(ActionGameMode::GetPointNearThePlayer(10, 70, point));
    // With no mode running the call fails and also overwrites the point with zero.
    EXPECT_EQ(point, Vec3(0));

    StartLevel();
    // Close to the walls, which keep points below 20, so some of the wanted distance of 10 is cut
    // off.
    const Vec2 corner(18, 18);
    MoveUnit(Leader(), corner);
    int accepted = 0;
    for (int i = 0; i < 100; ++i) {
        const bool farEnough = ActionGameMode::GetPointNearThePlayer(10, 70, point);
        accepted += farEnough ? 1 : 0;
        // The 70 is a squared distance, about 8.4 units. The point is filled in even when it is
        // refused.
        EXPECT_EQ(farEnough, SqrLength(Vec2(point) - corner) > 70);
        EXPECT_LT(glm::distance(Vec2(point), corner), 11);
        EXPECT_LT(std::max(point.x, point.y), 20);
    }
    // The points vary from call to call, so a wide range is accepted instead of an exact number.
    EXPECT_THAT(accepted, testing::AllOf(testing::Gt(20), testing::Lt(80)));
}

} // namespace
} // namespace Tests
