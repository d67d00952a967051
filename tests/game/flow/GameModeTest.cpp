/*
 * Checks the life of a game mode, from the first frame of its scene to the moment it is replaced,
 * and what the lobby does with upgrades and with the way into a level. Some tests act between the
 * loading of a scene and the start of its mode, so they step frames or wait for Current instead of
 * UntilStarted. The upgrade tests follow the coins in the store and the item that is handed back.
 */
#include "framework/ui-kit/UILoaderBetween.h"
#include "game/flow/props/BusAnimations.h"
#include "platform/scene/Scenes.h"
#include "tests/game/support/GameTest.h"

namespace Tests {
namespace {

using namespace Qelvar;

class GameModeTest : public GameTest {};

TEST_F(GameModeTest, AModeCanBeEndedAtEveryFrameOfItsStart) {
    UseLevel(R"("items": ["ROOM:R_HORDE:1", "QUEST:RESCUE:1"], "index": 1)");
    AddAllies(1);
    StartLevel();
    for (const char* scene : {"ACTION", "LOBBY"}) {
        // A few frames past the start, so that loads that are under way are cut short too.
        for (int frames = 1, afterStart = 0; afterStart < 4; ++frames) {
            ASSERT_LT(frames, 60);
            Scenes::Load(scene);
            Frames(frames);
            afterStart += GameMode::Initialized() ? 1 : 0;
            // Loading another scene ends the mode. Neither errors nor units, switched off ones
            // included, may be left three frames later.
            Scenes::Load("UIGeneral");
            Frames(3);
            EXPECT_THAT(Errors(), IsEmpty()) << scene << " after " << frames;
            EXPECT_THAT(Scenes::FindAll<Subject>(ESearch::All), IsEmpty()) << scene << " after " << frames;
        }
    }
}

TEST_F(GameModeTest, TheFadeLiftsOnlyOnceTheLobbyHasStartedAndItsListenersMayUseIt) {
    Launch();
    Scenes::Load("LOBBY");
    // The listener has to be attached after the mode exists but before it starts, since the event
    // comes once.
    Until([] { return LobbyGameMode::Current(); });
    const Listener started(LobbyGameMode::Current()->e_onGameStart, [] {
        EXPECT_TRUE(GameMode::Initialized());
        EXPECT_EQ(TheRoom().RoomID(), "R_LOBBY");
        EXPECT_EQ(Vec2(Leader().GetTransform().Position()), Vec2(Mode().GetPlayerSpawnPos().Position()));
        // The loader still covers the screen while the listeners run, so what they change is in
        // place before the player sees the lobby.
        EXPECT_NE(Scenes::Find<UILoaderBetween>(), nullptr);
    });
    UntilStarted();
    Until([] { return !Scenes::Find<UILoaderBetween>(); });
    EXPECT_EQ(started.Count(), 1);
}

TEST_F(GameModeTest, TheBaseModeRefusesToStart) {
    Spawn(R"({ "extends": "general/GameMode", "components": { "GameMode": {} } })");
    RunFor(0.5F);
    EXPECT_THAT(Errors(), ElementsAre("TODO: Implement in child class"));
    EXPECT_FALSE(GameMode::Initialized());
}

TEST_F(GameModeTest, AnObjectMeantForAnotherModeSwitchesItselfOff) {
    const auto meantFor = [this](std::string_view a_mode) {
        return Spawn(fmt::format(R"({{ "components": {{
            "EnableDisableObjectDependsOnGameMode": {{ "enableOn": "{}" }} }} }})",
                                 a_mode))
            .IsActive();
    };
    // While no mode runs there is nothing to compare with, and the object stays on.
    EXPECT_TRUE(meantFor("LOBBY"));
    StartLevel();
    EXPECT_FALSE(meantFor("LOBBY"));
    EXPECT_TRUE(meantFor("ACTION"));
}

TEST_F(GameModeTest, AnUpgradeTakesTheCostOfTheCurrentLevelUnlessItIsFree) {
    LobbyGameMode& lobby = EnterLobby();
    const ItemPtr pistol = GameInstance::GetItem("EQUIP_GUN_RANGE", "GR_PISTOL");
    // The level of an item is its max here. The upgrade from level 2 costs 70: with 69 coins it is
    // refused and nothing is taken, and one more coin makes it possible and leaves 0.
    pistol->max = 2;
    std::vector<int> announced;
    const Listener upgrades(lobby.e_onEquipmentUpgrade, [&](const Item& a_item) { announced.push_back(a_item.max); });
    ItemPtr upgraded;

    GameInstance::AddItem({"CURRENCY", "SOFT", 69});
    EXPECT_FALSE(LobbyGameMode::CanUpgradeItem(*pistol));
    EXPECT_FALSE(lobby.UpgradeEquipment(*pistol, false, upgraded));
    EXPECT_EQ(Owned("CURRENCY", "SOFT"), 69);

    GameInstance::AddItem({"CURRENCY", "SOFT", 1});
    EXPECT_TRUE(LobbyGameMode::CanUpgradeItem(*pistol));
    EXPECT_TRUE(lobby.UpgradeEquipment(*pistol, false, upgraded));
    EXPECT_EQ(Owned("CURRENCY", "SOFT"), 0);
    // The caller gets an item of its own and not the one from the store.
    EXPECT_NE(upgraded, pistol);

    // Free, so it works with no coins left. The item passed in is owned by the same pointer that
    // receives the result. Although that item is not the stored one, the stored pistol rises to 4
    // as well.
    EXPECT_TRUE(lobby.UpgradeEquipment(*upgraded, true, upgraded));
    EXPECT_EQ(upgraded->max, 4);
    EXPECT_EQ(pistol->max, 4);
    EXPECT_THAT(announced, ElementsAre(3, 4));
}

TEST_F(GameModeTest, NothingIsChargedForAnItemThatIsNotHeldOrNotKnown) {
    LobbyGameMode& lobby = EnterLobby();
    GameInstance::AddItem({"CURRENCY", "SOFT", 500});
    const Item notHeld("EQUIP_GUN_RANGE", "GR_AUTORIFFLE", 1);
    // Starts out set, so that null afterwards shows that a refused upgrade clears the result.
    ItemPtr upgraded = std::make_shared<Item>();
    EXPECT_FALSE(LobbyGameMode::CanUpgradeItem(notHeld));
    EXPECT_FALSE(lobby.UpgradeEquipment(notHeld, false, upgraded));
    EXPECT_EQ(upgraded, nullptr);

    EXPECT_FALSE(lobby.UpgradeEquipment({"EQUIP_HELM", "BUCKET", 1}, false, upgraded));
    EXPECT_THAT(Errors(), testing::Contains("Unable to upgrade item! EQUIP_HELM_BUCKET"));
    EXPECT_EQ(Owned("CURRENCY", "SOFT"), 500);
}

TEST_F(GameModeTest, TheSquadBoardsTheBusBeforeTheLevelLoadsAndLeavesAtOnceWithoutOne) {
    EnterLobby().GoAction();
    EXPECT_FALSE(Leader().GetObject().IsActive());
    // The units have gone into the bus, but the load has not begun yet. It follows the boarding.
    EXPECT_FALSE(GameInstance::IsLoadingScene());
    Until([] { return ActionGameMode::Current(); });
    UntilStarted();

    LobbyGameMode& lobby = EnterLobby();
    // Without the bus there is no boarding to wait for: the leader stays visible and the load
    // begins within the call.
    Scenes::Find<BusAnimations>()->GetObject().Destroy();
    lobby.GoAction();
    EXPECT_TRUE(Leader().GetObject().IsActive());
    EXPECT_TRUE(GameInstance::IsLoadingScene());
}

} // namespace
} // namespace Tests
