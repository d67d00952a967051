/*
 * Starts the game on content that lacks an outfit, a gun or some achievement levels that the save
 * still holds, then mostly again on the full content. What the content does not know has to be set
 * aside: out of sight in play, kept through each save, and back in use once the content has it
 * again. To get there, the tests cut records out of copies of the shipped config files and lay
 * these over the originals. Each start ends the running game and opens the same data folder anew,
 * so what a later game shows is what the earlier one wrote.
 */
#include "framework/achievements/Achievements.h"
#include "framework/persistence/Persistence.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/equipment/EquipmentStore.h"
#include "tests/game/saves/SavedGameTest.h"
#include "tests/support/ContentDir.h"

#include <fstream>
#include <sstream>

namespace Tests {
namespace {

using namespace testing;
using Log::ELevel;

constexpr std::string_view Medic = "C_MEDIC";

// The path is relative, so the tests must run from the folder that holds content. A file that
// cannot be opened gives an empty text, on which the callers' erase then throws.
std::string ShippedFile(std::string_view a_name) {
    std::ifstream file(std::filesystem::path("content") / a_name);
    return (std::stringstream() << file.rdbuf()).str();
}

/// Content laid over the shipped one that has lost the medic's outfit, and every achievement; or a gun instead.
class Forgetful : public ContentDir {
public:
    // a_record is the beginning of a record exactly as equipment.json spells it, spaces included.
    explicit Forgetful(std::string_view a_record = R"({ "type": "BODY", "id": "C_MEDIC")") {
        std::string equipment = ShippedFile("config/equipment.json");
        const std::size_t start = equipment.find(a_record);
        // Cuts from the record's start through its closing "}," and one character more, the line
        // break: 2 + 1 = 3. The record must not be the last of its list, which has no comma, nor
        // hold an inner "},". If it is not found, erase throws, so a renamed record cannot go
        // unnoticed.
        equipment.erase(start, equipment.find("},", start) + 3 - start);
        Write("config/equipment.json", equipment);
        // Just the medic's variant empties the achievements; the one without a gun leaves them as
        // shipped.
        if (a_record.find("C_MEDIC") != std::string_view::npos) Write("config/achievements.json", "{}");
    }
};

class UnknownContentTest : public SavedGameTest {
protected:
    /// A player who wears an upgraded medic's outfit, has a spare one and has earned two achievements' levels. The
    /// player's store lists the worn outfit too, unless `a_isListed` is false.
    void LaunchMedic(std::vector<std::filesystem::path> a_content, bool a_isListed = true) {
        const std::string worn =
            StoreOf({"EQUIP_BODY:C_MEDIC:1:4", "EQUIP_GUN_MELEE:GM_BAT:1", "EQUIP_GUN_RANGE:GR_SMG:1"});
        // An unrelated outfit takes the place, so that the player's store has no trace of the
        // medic's and the squad's record is the one place that knows it.
        const std::string_view listed = a_isListed ? "EQUIP_BODY:C_MEDIC:0:4" : "EQUIP_BODY:C_P_BUNNY:0";
        // Amounts in the player's store count spares, which is why the worn bat and gun stand
        // there with 0. The new items hold one thing that the reduced content knows, the coins,
        // and one that it does not.
        const Records records{
            {"ItemStore_Player",
             StoreOf({"LEVEL:PROGRESS_0:100", "CURRENCY:SOFT:50", "SQUAD:SLOT:1", "EQUIP_BODY:C_SCOUT:1", listed,
                      "EQUIP_BODY:C_SOLDIER:1:2", "EQUIP_GUN_MELEE:GM_BAT:0", "EQUIP_GUN_RANGE:GR_SMG:0"})},
            {"ItemStore_NewItems", StoreOf({"EQUIP_BODY:C_MEDIC:1:4", "CURRENCY:SOFT:10"})},
            {"SQUAD_DATA", fmt::format(R"({{"subjects":[{{"id":"SUBJECT_PLAYER","equipmentStore":{}}}]}})", worn)},
            {"Corvel_Achievements", R"({"dataTable":{
                "ACH_KILLS_TOTAL":{"id":"ACH_KILLS_TOTAL","level":1,"minMax":{"x":500,"y":3000},"currentProgress":700,
                                   "reward":{"type":"CURRENCY","id":"SOFT","amount":50},"unclaimedReward":[0]},
                "ACH_QUEST_RESCUE":{"id":"ACH_QUEST_RESCUE","level":0,"minMax":{"x":0,"y":5},"currentProgress":3,
                                    "reward":{"type":"CURRENCY","id":"SOFT","amount":25}}}})"}};
        m_folder.Write("preferences.json", ToJson(records));
        Start(std::move(a_content));
    }

    // The bot holds on to the hands and the session, and the hands to the session, so they go in
    // that order. The old game is gone before the new one opens the folder, as it writes when it
    // quits.
    void Start(std::vector<std::filesystem::path> a_content) {
        m_bot.reset();
        m_hands.reset();
        m_session.reset();
        m_session.emplace(
            SessionOptions{.launch = {.dataDir = m_folder.Path(), .contentDirs = std::move(a_content)}, .fps = 20});
        m_bot.emplace(*m_session, m_hands.emplace(*m_session));
    }

    static ItemPtr LeadersBody() {
        return GameMode::I().Player()->Equipment()->GetEquippedItem(EquipmentData::EType::BODY);
    }

    // The reference belongs to the running game, so fetch it again after each Start.
    static const Corvel::UserAchievementsData& Honors() {
        return *GameInstance::I().GetComponent<Corvel::Achievements>()->UserAchData();
    }
};

TEST_F(UnknownContentTest, WhatTheContentForgotIsKeptUnusedAndComesBackWithIt) {
    const Forgetful forgetful;
    LaunchMedic({"content", forgetful.Path()});
    // A level and the way back make the game write its records, so a thing that was dropped on
    // loading would now be gone from the file too.
    PlayALevel();
    // The 2 comes from the player's own C_SOLDIER:1:2, though the piece itself is not taken from
    // the spares.
    EXPECT_EQ(*LeadersBody(), Item("EQUIP_BODY", "C_SOLDIER", 1, 2)) << "the start's outfit stands in, as upgraded";
    EXPECT_THAT(GameInstance::SquadData()->subjects.front().equipmentStore->Items("EQUIP_BODY"), IsEmpty())
        << "but never in the saved squad";
    EXPECT_EQ(GameInstance::GetItem("EQUIP_BODY", Medic), nullptr);
    EXPECT_EQ(*GameInstance::GetItem("EQUIP_BODY", "C_SOLDIER"), Item("EQUIP_BODY", "C_SOLDIER", 1, 2))
        << "and the player's spare stays spare";
    EXPECT_EQ(Honors().Get("ACH_KILLS_TOTAL"), nullptr);
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
    const std::vector<std::string> warnings = m_log.Take(ELevel::Warning);
    for (const char* record : {"ItemStore_Player", "ItemStore_NewItems", "SQUAD_DATA"})
        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr(record), HasSubstr("does not know"), HasSubstr("C_MEDIC"))));
    EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("achievements"), HasSubstr("does not know"))));
    EXPECT_THAT(warnings, Contains(HasSubstr("no achievements")));

    // The coins were shown in the lobby and are off the list. The outfit could not be shown, so it
    // has to wait apart from the items that are still to be shown.
    const ItemStore& news = *GameInstance::NewItemsForUIProcessing();
    EXPECT_THAT(news.Items(), IsEmpty()) << "the lobby showed what it knew";
    EXPECT_THAT(news.SetAsideItems(), ElementsAre(Item("EQUIP_BODY", Medic, 1, 4))) << "and not what it did not";

    Start({"content"});
    ArriveInLobby();
    // 0 spare and 1 worn, both with their 4, just as LaunchMedic wrote them.
    EXPECT_EQ(*GameInstance::GetItem("EQUIP_BODY", Medic), Item("EQUIP_BODY", Medic, 0, 4));
    EXPECT_EQ(*GameInstance::GetItem("EQUIP_BODY", "C_SOLDIER"), Item("EQUIP_BODY", "C_SOLDIER", 1, 2));
    EXPECT_EQ(*LeadersBody(), Item("EQUIP_BODY", Medic, 1, 4));
    EXPECT_THAT(GameInstance::SquadData()->subjects.front().equipmentStore->Items("EQUIP_BODY"),
                ElementsAre(Item("EQUIP_BODY", Medic, 1, 4)));
    // At least the saved 700, since the play since then may have added to it.
    EXPECT_GE(Honors().Get("ACH_KILLS_TOTAL")->currentProgress, 700);
    EXPECT_THAT(Honors().Get("ACH_KILLS_TOTAL")->unclaimedReward, ElementsAre(0));
    EXPECT_GE(Honors().Get("ACH_QUEST_RESCUE")->currentProgress, 3);
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
    // The full content knows every record again, and what the first game wrote needs no repair, so
    // even a warning is too much here.
    EXPECT_THAT(m_log.Take(ELevel::Warning), IsEmpty());
}

TEST_F(UnknownContentTest, AnOutfitWornOverOneThatTheContentForgotSendsThatOneToTheSparesSetAside) {
    for (const bool isListed : {true, false}) {
        const Forgetful forgetful;
        LaunchMedic({"content", forgetful.Path()}, isListed);
        ArriveInLobby();
        // Throws away what the launch said about the unknown outfit, so that the check below sees
        // the equip alone.
        m_log.Take(ELevel::Warning);
        for (const char* button : {"SquadButton", "squad_card#1", "C_SCOUT", "Equip"}) Tap(button);
        m_session->Wait(1);
        EXPECT_EQ(LeadersBody()->id, "C_SCOUT");
        EXPECT_EQ(GameInstance::GetItem("EQUIP_BODY", "C_SOLDIER")->amount, 1) << "what stood in was not the player's";
        EXPECT_EQ(GameInstance::GetItem("EQUIP_BODY", Medic), nullptr);
        // The medic's outfit that was worn becomes a spare while still unknown. Where it was
        // listed, 0 + 1 makes 1; where it was not, a new entry of 1 is made. Both keep the 4.
        EXPECT_THAT(GameInstance::Store()->SetAsideItems(), ElementsAre(Item("EQUIP_BODY", Medic, 1, 4)));
        EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
        EXPECT_THAT(m_log.Take(ELevel::Warning), IsEmpty());

        Start({"content"});
        ArriveInLobby();
        EXPECT_EQ(*LeadersBody(), Item("EQUIP_BODY", "C_SCOUT", 1, 0));
        // The one spare scout's outfit is now the worn one, 1 - 1 = 0.
        EXPECT_EQ(GameInstance::GetItem("EQUIP_BODY", "C_SCOUT")->amount, 0);
        EXPECT_EQ(*GameInstance::GetItem("EQUIP_BODY", Medic), Item("EQUIP_BODY", Medic, 1, 4));
        EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
    }
}

TEST_F(UnknownContentTest, AnAllyWhoseGunTheContentForgotFightsWithTheStartsAndKeepsItsOwn) {
    // The achievements stay as shipped here, as the record names no medic.
    const Forgetful forgetful(R"({ "type": "GUN_RANGE", "id": "GR_SUNBEAM")");
    const auto member = [](std::string_view a_id, std::string_view a_gun) {
        return fmt::format(R"({{"id":"{}","equipmentStore":{}}})", a_id,
                           StoreOf({"EQUIP_BODY:C_SCOUT:1", "EQUIP_GUN_MELEE:GM_BAT:1", a_gun}));
    };
    m_folder.Write(
        "preferences.json",
        ToJson(Records{{"ItemStore_Player", StoreOf({"LEVEL:PROGRESS_0:100", "SQUAD:SLOT:2",
                                                     "EQUIP_GUN_RANGE:GR_PISTOL:0:3", "EQUIP_GUN_RANGE:GR_SMG:1"})},
                       {"SQUAD_DATA", fmt::format(R"({{"subjects":[{},{}]}})",
                                                  member("SUBJECT_PLAYER", "EQUIP_GUN_RANGE:GR_PISTOL:1:3"),
                                                  member("SUBJECT_ALLY", "EQUIP_GUN_RANGE:GR_SUNBEAM:1:2"))}}));
    Start({"content", forgetful.Path()});
    ArriveInLobby();
    // Subjects count from 0 and squad cards from 1, so the ally is subject 1 but squad_card#2. The
    // gun is looked up at each call, since Start replaces the game.
    const auto allysGun = [] {
        return GameMode::I().PController->Squad()->GetSubject(1)->Equipment()->GetEquippedItem(
            EquipmentData::EType::GUN_RANGE);
    };
    EXPECT_EQ(*allysGun(), Item("EQUIP_GUN_RANGE", "GR_PISTOL", 1, 3));
    for (const char* button : {"SquadButton", "squad_card#2", "GR_SMG", "EquipmentInfo/Window/Close",
                               "EQUIP_GUN_RANGE_0", "EquipmentInfo/Window/Close", "Unit/Header/Close"})
        Tap(button);
    m_session->Wait(1);
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());

    Start({"content"});
    ArriveInLobby();
    EXPECT_EQ(*allysGun(), Item("EQUIP_GUN_RANGE", "GR_SUNBEAM", 1, 2));
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
}

TEST_F(UnknownContentTest, WhatALostSquadWoreBecomesSpareAlsoWhenTheContentForgotIt) {
    const Forgetful forgetful;
    m_folder.Write("preferences.json",
                   ToJson(Records{{"ItemStore_Player", StoreOf({"LEVEL:PROGRESS_0:100", "EQUIP_BODY:C_MEDIC:0:4"})},
                                  {"SQUAD_DATA", "{"}}));
    Start({"content", forgetful.Path()});
    ArriveInLobby();
    // The lost outfit is counted as spare, but stays hidden while the content lacks it.
    EXPECT_EQ(GameInstance::GetItem("EQUIP_BODY", Medic), nullptr);

    Start({"content"});
    ArriveInLobby();
    // From 0 in the record to 1: the lost squad's piece came back although the content did not
    // know it at the time.
    EXPECT_EQ(*GameInstance::GetItem("EQUIP_BODY", Medic), Item("EQUIP_BODY", Medic, 1, 4));
}

TEST_F(UnknownContentTest, AnAchievementAtALevelThatTheLadderLacksWaitsForALongerOne) {
    constexpr std::string_view saved = R"({"id":"ACH_KILLS_TOTAL","level":9,"minMax":{"x":900000,"y":2000000},
        "currentProgress":1000000,"reward":{"type":"CURRENCY","id":"SOFT","amount":5000},"unclaimedReward":[7,8]})";
    m_folder.Write(
        "preferences.json",
        ToJson(Records{{"ItemStore_Player", StoreOf({"LEVEL:PROGRESS_0:100", "SQUAD:SLOT:1"})},
                       {"Corvel_Achievements", fmt::format(R"({{"dataTable":{{"ACH_KILLS_TOTAL":{}}}}})", saved)}}));
    Start({"content"});
    // The level makes the other achievements count and be written, and the one set aside must come
    // through that same write.
    PlayALevel();
    EXPECT_EQ(Honors().Get("ACH_KILLS_TOTAL"), nullptr);
    EXPECT_EQ(Honors().Get("ACH_TOTAL_ACTIONS")->currentProgress, 1) << "the others count";
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
    EXPECT_THAT(m_log.Take(ELevel::Warning), Contains(AllOf(HasSubstr("does not know"), HasSubstr("ACH_KILLS_TOTAL"))));

    // Reads the stored record itself, since the achievements in the running game leave this entry
    // out.
    const auto written =
        Persistence::GetEncrypted<std::shared_ptr<Corvel::UserAchievementsData>>("Corvel_Achievements");
    // Both sides go through ToJson, so the line break and spacing in the text above make no
    // difference.
    EXPECT_EQ(ToJson(written->Get("ACH_KILLS_TOTAL")), ToJson(FromJson<Corvel::AchievementData>(saved)));
}

TEST_F(UnknownContentTest, AnAchievementCountsAndPaysWhatTheLadderHasAndTheRestWaitsForIt) {
    ContentDir gap;
    std::string ladder = ShippedFile("config/achievements.json");
    // Takes out the ladder's line for level 1 together with its line break, the + 1. Levels before
    // and after it remain, so the save's level 2 is known while one of its unclaimed rewards is
    // not.
    const std::size_t line = ladder.find(R"({ "id": "ACH_COMPLETE_LEVELS", "level": 1)");
    ladder.erase(line, ladder.find('\n', line) + 1 - line);
    gap.Write("config/achievements.json", ladder);
    // The second is damaged besides: its progress cannot be, and becomes the least that its level took.
    for (const int progress : {4, -4}) {
        // Level 2 runs from 3 to 6, with the rewards of levels 0 and 1 still to be claimed. The
        // season is a field that the other records here do not have, and it must survive every
        // write.
        const std::string saved = fmt::format(R"({{"id":"ACH_COMPLETE_LEVELS","level":2,"minMax":{{"x":3,"y":6}},
        "currentProgress":{},"reward":{{"type":"CURRENCY","id":"SOFT","amount":200}},"unclaimedReward":[0,1],"season":7}})",
                                              progress);
        SCOPED_TRACE(saved);
        // The game that is still running writes as it quits.
        Start({});
        m_session.reset();
        m_folder.Write("preferences.json",
                       ToJson(Records{{"ItemStore_Player", StoreOf({"LEVEL:PROGRESS_0:100", "SQUAD:SLOT:1"})},
                                      {"Corvel_Achievements",
                                       fmt::format(R"({{"dataTable":{{"ACH_COMPLETE_LEVELS":{}}}}})", saved)}}));
        // Looked up at each call, because every Start below replaces the game and its components.
        const auto achievements = [] { return GameInstance::I().GetComponent<Corvel::Achievements>(); };
        const auto claim = [&] { return achievements()->ClaimReward("ACH_COMPLETE_LEVELS"); };

        Start({"content", gap.Path()});
        ArriveInLobby();
        const std::vector<std::string> warnings = m_log.Take(ELevel::Warning);
        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("does not know"), HasSubstr("ACH_COMPLETE_LEVELS 1"))));
        // A progress of -4 is reported once, and 4 not at all.
        EXPECT_EQ(std::ranges::count_if(
                      warnings, [](const std::string& a_line) { return a_line.find("progress") != std::string::npos; }),
                  progress < 0 ? 1 : 0);
        const int counted = Honors().Get("ACH_COMPLETE_LEVELS")->currentProgress;
        // 4 stays 4, while -4 is raised to 3, where the level begins.
        EXPECT_EQ(counted, std::max(progress, 3));
        // Makes 5 of 4, or 4 of 3. Both are short of the 6 that ends the level, so no new reward
        // comes in.
        achievements()->UpdateAchievementProgress_Internal("ACH_COMPLETE_LEVELS", 1, false);
        EXPECT_EQ(Honors().Get("ACH_COMPLETE_LEVELS")->currentProgress, counted + 1) << "it counts";
        // Level 0 pays its 50. Level 1 is missing from this ladder, so the second claim gives
        // nothing, and the record must still hold the 1 for later.
        EXPECT_EQ(claim(), Item("CURRENCY", "SOFT", 50)) << "and pays what the ladder has";
        EXPECT_EQ(claim(), std::nullopt) << "but not what it lacks";
        const auto written =
            Persistence::GetEncrypted<std::shared_ptr<Corvel::UserAchievementsData>>("Corvel_Achievements");
        EXPECT_THAT(ToJson(written->Get("ACH_COMPLETE_LEVELS")),
                    AllOf(HasSubstr(R"("unclaimedReward":[1])"), HasSubstr(R"("season":7)")));

        Start({"content"});
        ArriveInLobby();
        EXPECT_THAT(ToJson(Honors().Get("ACH_COMPLETE_LEVELS")), HasSubstr(R"("season":7)"));
        // The full ladder has level 1 again, and the reward that waited pays its 100, once.
        EXPECT_EQ(claim(), Item("CURRENCY", "SOFT", 100));
        EXPECT_EQ(claim(), std::nullopt);
        // One more round through the reduced content and back: an entry that is set aside and
        // restored must not bring back rewards already paid.
        Start({"content", gap.Path()});
        ArriveInLobby();
        Start({"content"});
        ArriveInLobby();
        EXPECT_EQ(claim(), std::nullopt) << "and not twice";
        EXPECT_EQ(Honors().Get("ACH_COMPLETE_LEVELS")->level, 2);
        EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
        // Empties the warnings, so that the count of progress lines in the next round starts from
        // nothing.
        m_log.Take(ELevel::Warning);
    }
}

} // namespace
} // namespace Tests
