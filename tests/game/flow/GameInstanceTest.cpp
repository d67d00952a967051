/*
 * Covers what the game keeps and does between scenes: start-up, the item store, the saved squad
 * and switches, level selection, scene loading, reminders and advertisements. GameInstanceTest
 * drives the running game, where Launch gives the store and UntilStarted goes on until a mode has
 * started. Saved values, content and some fakes are put in place before the launch that is to use
 * them. GameConfigTest instead loads configuration classes from short texts, without starting a
 * level.
 */
#include "framework/locale/Locale.h"
#include "framework/persistence/Persistence.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/StartConfig.h"
#include "game/flow/config/SubjectsConfig.h"
#include "platform/core/BuildSettings.h"
#include "platform/scene/Scenes.h"
#include "tests/game/support/GameTest.h"
#include "tools/drive/Sight.h"

namespace Tests {
namespace {

using namespace Qelvar;

class GameInstanceTest : public GameTest {};

TEST_F(GameInstanceTest, ANewPlayerStartsInTheFirstLevelWithTheStartingItems) {
    WriteContent("config/start.json", R"({ "initialItems": ["CURRENCY:SOFT:30", "SQUAD:SLOT:2"], "initialSquadItems": [
        { "items": ["EQUIP_BODY:C_SOLDIER:1"] }, { "items": ["EQUIP_BODY:C_JEDI:1"] }], "xpProgress": [{}, { "c": 9 }] })");
    Launch();
    // The store is checked before the level starts and must hold exactly the two configured items.
    // The starting bodies go to the units and are not listed here.
    EXPECT_THAT(GameInstance::Store()->Items(), ElementsAre(Item("CURRENCY", "SOFT", 30), Item("SQUAD", "SLOT", 2)));

    UntilStarted();
    EXPECT_EQ(Scenes::ActiveName(), "ACTION");
    EXPECT_EQ(Level().LevelData()->index, 0);
    // An assertion, because the checks below take the unit at index 1. The first configured unit
    // becomes the leader and the second an ally.
    ASSERT_EQ(TheSquad().Size(), 2);
    EXPECT_EQ(Leader().ID(), "SUBJECT_PLAYER");
    EXPECT_EQ(TheSquad().GetSubject(1)->ID(), "SUBJECT_ALLY");
    EXPECT_TRUE(TheSquad().GetSubject(1)->EquipmentStore()->Has("EQUIP_BODY", "C_JEDI", 1));
    EXPECT_TRUE(m_ads->bannerShown);
}

TEST_F(GameInstanceTest, StartUpWaitsForTheAdvertising) {
    // Put in place before LOADING runs, so that start-up finds an advertising service that is not
    // ready. Five seconds without a scene change show that it waits, and UntilStarted that it goes
    // on once the service is ready.
    auto& ads = Advertising::Provide<FakeAdvertising>();
    ads.ready = false;
    Scenes::Load("LOADING");
    RunFor(5);
    EXPECT_EQ(Scenes::ActiveName(), "LOADING");
    ads.ready = true;
    UntilStarted();
}

TEST_F(GameInstanceTest, OnlyWhatWasSavedOutlivesTheProcess) {
    Launch();
    GameInstance::AddItem({"CURRENCY", "SOFT", 70});
    GameInstance::NewItemsForUIProcessing()->Add({"SQUAD", "SLOT", 1});
    AddAllies(1);
    GameInstance::Save();
    // Added after Save, so these 5 must be gone after the relaunch and 70 remain. The level index
    // on the next line is also set after Save but does come back, so it does not depend on that
    // call.
    GameInstance::AddItem({"CURRENCY", "SOFT", 5});
    GameInstance::SetSelectedLevelIndex(2);

    Relaunch();
    EXPECT_EQ(Owned("CURRENCY", "SOFT"), 70);
    EXPECT_TRUE(GameInstance::NewItemsForUIProcessing()->Has("SQUAD", "SLOT", 1));
    EXPECT_EQ(GameInstance::SquadData()->subjects.size(), 2);
    EXPECT_EQ(GameInstance::SelectedLevelIndex(), 2);
}

TEST_F(GameInstanceTest, WithoutTheRootsThereIsNoStoreAndNothingIsSaved) {
    // A request for zero coins is met as soon as a store exists, as the last check shows, so false
    // here means that there is none. The two calls log one error each, in this order.
    EXPECT_FALSE(GameInstance::HasItem("CURRENCY", "SOFT", 0));
    GameInstance::Save();
    EXPECT_THAT(Errors(), ElementsAre("Something went wrong here! Please fix it!",
                                      "GameInstance doesn't exist! Nothing saved..."));
    Launch();
    EXPECT_TRUE(GameInstance::HasItem("CURRENCY", "SOFT", 0));
}

TEST_F(GameInstanceTest, ASavedSquadWithoutUnitsIsReplacedAndWhatItWearsIsListedAsOwned) {
    // Saved before the launch, which finds a squad without units and must put a squad of one in
    // its place.
    Persistence::SaveEncrypted("SQUAD_DATA", SquadData{});
    Launch();
    GameInstance::AddItem({"EQUIP_GUN_MELEE", "GM_BAT", 2});
    GameInstance::AddItem({"EQUIP_GUN_RANGE", "GR_AUTORIFFLE", 1});
    ASSERT_EQ(GameInstance::SquadData()->subjects.size(), 1);

    EXPECT_EQ(Owned("EQUIP_GUN_MELEE", "GM_BAT"), 2);
    const Item spare("EQUIP_GUN_RANGE", "GR_AUTORIFFLE", 1);
    // With true the pistol worn by the unit is listed too, with amount 0 because no spare one is
    // in the store. With false just the spare rifle is left.
    EXPECT_THAT(GameInstance::GetEquipment(EquipmentData::EType::GUN_RANGE, true),
                ElementsAre(spare, Item("EQUIP_GUN_RANGE", "GR_PISTOL", 0)));
    EXPECT_THAT(GameInstance::GetEquipment(EquipmentData::EType::GUN_RANGE, false), ElementsAre(spare));
}

TEST_F(GameInstanceTest, OnlyRealGainsInALevelAreKeptForTheLobbyToShow) {
    EnterLobby();
    // Coins gained in the lobby must not be listed. They still count towards the balance, which
    // ends at 100 + 7 = 107.
    GameInstance::AddItem({"CURRENCY", "SOFT", 100});
    StartLevel();
    const std::vector<Item> shown{
        {"CURRENCY", "SOFT", 7}, {"EQUIP_BODY", "C_JEDI", 1}, {"SQUAD", "SLOT", 1}, {"BADGE", "DODGES", 1}};
    for (const Item& item : shown) GameInstance::AddItem(item);
    // Neither a HIDDEN item nor an amount of 0 may reach the list, which has to equal the four
    // shown items in the order in which they were added.
    GameInstance::AddItem({"HIDDEN", "XP", 5});
    GameInstance::AddItem({"EQUIP_BODY", "C_P_BUNNY", 0});

    EXPECT_EQ(GameInstance::NewItemsForUIProcessing()->Items(), shown);
    EXPECT_EQ(Owned("CURRENCY", "SOFT"), 107);
}

TEST_F(GameInstanceTest, LevelIndicesStayWithinTheConfiguredLevels) {
    Launch();
    EXPECT_EQ(GameInstance::MaxAvailableLevelIndex(), 0);
    GameInstance::AddItem({"LEVEL", "INDEX", 10});
    EXPECT_EQ(GameInstance::MaxAvailableLevelIndex(), 2);
    // GetItem hands out the store's own item, so writing to it changes what the next call reads.
    // An amount of -4 is raised to 0, just as 10 was lowered to 2 above.
    GameInstance::GetItem("LEVEL", "INDEX")->amount = -4;
    EXPECT_EQ(GameInstance::MaxAvailableLevelIndex(), 0);
    GameInstance::SetSelectedLevelIndex(-3);
    EXPECT_EQ(GameInstance::SelectedLevelIndex(), 0);

    const LevelsConfig& levels = *QelvarConfigs::I()->levels;
    EXPECT_EQ(levels.GetLevelData(-1)->index, 0);
    // Index 7 is not cut down to the highest index, 2, but leads to level 1, as 7 modulo three
    // levels does.
    EXPECT_EQ(levels.GetLevelData(7)->index, 1);
    EXPECT_THAT(Warnings(), ElementsAre("Use adjusted level index..."));
    // A configuration without levels has nothing to adjust to, so the result is null and an error
    // is logged.
    EXPECT_EQ(LevelsConfig().GetLevelData(4), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("Unable to find level data by index! 4"));
}

TEST_F(GameInstanceTest, ASecondLoadDuringTheFadeIsIgnoredAndTheNewSceneBeginsUnpaused) {
    StartLevel();
    // Attached once the level has started, so that its own scene change is not counted and the
    // load of the lobby is the one change expected.
    const Listener changes(Scenes::ActiveSceneChanged());
    GameInstance::LoadScene("LOBBY");
    Frames(2);
    GameInstance::LoadScene("ACTION");
    // Pausing during the fade checks that the pause does not carry over: the time scale must be
    // back at 1 in the lobby.
    ActionGameMode::SetState(ActionGameMode::EActionState::PAUSED);
    UntilStarted();
    // Two more seconds would let the second load show itself if it had been put off instead of
    // ignored.
    RunFor(2);

    EXPECT_EQ(Scenes::ActiveName(), "LOBBY");
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameInstanceTest, HapticsFollowTheSavedSwitch) {
    // The first pass saves nothing and so checks that haptics are on by default; the second saves
    // 0 before the relaunch. A new fake in each pass starts its count afresh, so the expected
    // number of impacts equals the switch.
    for (const int enabled : {1, 0}) {
        if (enabled == 0) Persistence::SaveEncrypted("HAPTIC_ENABLE", 0);
        Relaunch();
        UntilStarted();
        const auto& haptics = Haptics::Provide<FakeHaptics>();
        GameInstance::HapticPlay();
        EXPECT_EQ(haptics.impacts, enabled);
    }
}

TEST_F(GameInstanceTest, RemindersGoOutOnThePackagesChannelWithTheGamesOwnTexts) {
    const auto& reminders = NotificationService::Provide<FakeNotifications>();
    Launch();
    UntilStarted();
    // The reminders are read after the game loses focus, which is when a player leaves it.
    Engine::SetFocus(false);
    EXPECT_EQ(reminders.channel.id, BuildSettings::PackageId);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& reminder : reminders.Contents().scheduled) texts.emplace_back(reminder.title, reminder.body);
    // By id, so that a translator's edit keeps it and a wrong id fails it.
    const auto text = [](std::string_view a_when) {
        return std::pair(Locale::GetText(fmt::format("SID_NOTIF_{}_TITLE", a_when)),
                         Locale::GetText(fmt::format("SID_NOTIF_{}_DESC", a_when)));
    };
    EXPECT_THAT(texts, ElementsAre(text("DAY_1"), text("DAY_2"), text("DAY_3"), text("DAY_7"), text("HOURS_8")));
}

TEST_F(GameInstanceTest, InterstitialsAreOffAndAMissingRewardedAdvertisementSaysSo) {
    StartLevel();
    std::vector<bool> answers;
    const auto answer = [&answers](bool a_watched) { answers.push_back(a_watched); };
    // One callback serves the three requests. The single true in the answers therefore shows that
    // neither the refused interstitial nor the missing rewarded advertisement calls it; both just
    // return false.
    EXPECT_FALSE(GameInstance::ShowADInterPlease(&Mode(), answer, "between"));
    EXPECT_TRUE(GameInstance::ShowADRewardPlease(&Mode(), answer, "reward"));
    Frames(5);

    // From here on no advertisement is loaded. The player is told so on the screen, and the
    // service gets no further placement.
    m_ads->loaded = false;
    EXPECT_FALSE(GameInstance::ShowADRewardPlease(&Mode(), answer, "none"));
    RunFor(0.5F);
    EXPECT_THAT(Drive::Sight::Dump(), HasSubstr(Locale::GetText("SID_NO_ADS_AVAILABLE")));
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(m_ads->placements, ElementsAre("reward"));
}

class GameConfigTest : public FrameworkTest {};

TEST_F(GameConfigTest, ExperienceStartsAtZeroAndRoundsHalvesToEven) {
    const auto start = LoadConfig<StartConfig>(R"({ "xpProgress": [{}, { "c": 3, "d": 1.5 }] })");
    EXPECT_EQ(start->GetXPData(0, 1), Vec4(0, 0, 0, 4));
    // The values fit 3 times the level plus 1.5: level 1 gives 4.5, rounded to 4, level 2 gives
    // 7.5, rounded to 8, and level 3 gives 10.5, rounded to 10. Level 0 is the exception and gives
    // 0.
    EXPECT_EQ(start->GetXPData(2, 1), Vec4(2, 8, 8, 10));
}

TEST_F(GameConfigTest, TheFirstSubjectOfAnIdStaysAndItsCopiesAreTheirOwn) {
    const auto subjects = LoadConfig<SubjectsConfig>(
        R"({ "allData": [{ "id": "A", "attributes": ["HEALTH:5"] }, { "id": "A", "attributes": ["HEALTH:9"] }] })");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Something went wrong here! Please fix it!")));
    // With true the caller gets a copy to change. Setting its health to 1 must leave the
    // configured 5 as it is, and that 5 also shows that the first of the two entries with this id
    // was kept.
    subjects->Get("A", true)->attributes[0].currentValue = 1;
    EXPECT_EQ(subjects->Get("A", false)->attributes[0].currentValue, 5);
    EXPECT_EQ(subjects->Get("B", true), nullptr);
}

TEST_F(GameConfigTest, ARarityWithoutAColourIsClearAndAllAreWhiteBeforeTheRootLoads) {
    using enum EquipmentData::ERarity;
    EXPECT_EQ(QelvarConfigs::GetRarityColor(RARE), (Color{1, 1, 1, 1}));
    Spawn(R"({ "components": { "QelvarConfigs": { "equipmentRarityColors": ["#000000", "#FF0000"] } } })");
    // COMMON takes the second colour of the list, so the first belongs to the value before it.
    // RARE lies past the end and gets a fully transparent colour instead of the white used before
    // loading.
    EXPECT_EQ(QelvarConfigs::GetRarityColor(COMMON), (Color{1, 0, 0, 1}));
    EXPECT_EQ(QelvarConfigs::GetRarityColor(RARE), (Color{0, 0, 0, 0}));
}

} // namespace
} // namespace Tests
