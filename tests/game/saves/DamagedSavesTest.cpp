/*
 * Starts the whole game on preference files and records that are cut short, malformed, hostile or
 * out of range, and checks that play goes on. Most tests run to a first fight, and most then check
 * what was logged. The fixture writes squad JSON by hand, so a test can hold values that the game
 * would not write itself. A table of damages drives one long parameterised test, which goes
 * through the screens, into a fight and back to the lobby. The log capture spans a whole test and
 * is emptied level by level as it is read, so the order of the log checks matters.
 */
#include "framework/achievements/Achievements.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionGameMode.h"
#include "tests/game/saves/SavedGameTest.h"

#include <unistd.h>

namespace Tests {
namespace {

using namespace testing;
using Log::ELevel;

// Keys without the _cr ending that SQUAD_DATA_cr and HAPTIC_ENABLE_cr carry below; what the tests
// store under them is plain JSON.
constexpr const char* Player = "ItemStore_Player";
constexpr const char* NewItems = "ItemStore_NewItems";
constexpr const char* Members = "SQUAD_DATA";
constexpr const char* Honors = "Corvel_Achievements";

// The helpers for building records are public and static because Damages, which is no member,
// calls them too.
class DamagedSavesTest : public SavedGameTest {
public:
    using SavedGameTest::StoreOf;

    // The id goes in unescaped and the store must already be JSON. Doubled braces are how fmt
    // writes a single one.
    static std::string Member(std::string_view a_id, std::string a_store = Loadout()) {
        return fmt::format(R"({{"id":"{}","equipmentStore":{}}})", a_id, a_store);
    }
    static std::string Loadout() {
        return StoreOf({"EQUIP_BODY:C_SCOUT:1", "EQUIP_GUN_MELEE:GM_AXE:1", "EQUIP_GUN_RANGE:GR_SMG:1"});
    }
    static std::string SquadOf(const std::vector<std::string>& a_members) {
        return fmt::format(R"({{"subjects":[{}]}})", fmt::join(a_members, ","));
    }

protected:
    /// A player who has been to the lobby before, but for the records given.
    void LaunchVeteran(Records a_records) {
        // emplace does nothing when the key is already there, so a test that brings its own player
        // record keeps it, and this one fills in for the others.
        a_records.emplace(Player, StoreOf({"LEVEL:PROGRESS_0:100", "CURRENCY:SOFT:50", "SQUAD:SLOT:1"}));
        Launch(a_records);
    }

    // The order of the taps is the way through the screens: a button can be reached once the one
    // before it has opened its page. Tap throws when its button does not come within reach, so a
    // screen that fails to open ends the test here.
    void OpenEveryScreenAndSetOff() {
        ArriveInLobby();
        for (const char* button : {"SquadButton", "squad_card#1", "EQUIP_GUN_RANGE_0", "Upgrade",
                                   "EquipmentInfo/Window/Close", "Unit/Header/Close", "Squad/Header/Close"})
            Tap(button);
        Visit("Shop");
        Tap("Shop/Header/Close");
        Visit("Honors");
        for (const char* button : {"BadgesTab", "TasksTab", "AchievementsTab", "Honors/Header/Close"}) Tap(button);
        Visit("Map");
        // The map can open on a level that has no Go to press. One step back is tried, and if that
        // does not help, the next Tap throws.
        if (!Sight::IsVisible("Go")) Tap("PrevLevel");
        Tap("Go");
    }

    // Being in a level is not enough: the bot must also score a first FRAG within the limit, which
    // shows that the player and the enemies work.
    void ExpectAFight() {
        UntilStarted(GameMode::EType::ACTION);
        EXPECT_EQ(GameMode::I().Player()->ID(), "SUBJECT_PLAYER");
        EXPECT_TRUE(m_bot->PlayUntil([] { return GameMode::I().Store->Has("STATS", "FRAG", 1); }, 60));
    }

    /// Errors and warnings.
    std::vector<std::string> Complaints() {
        // Both levels are emptied by this, so a check on errors alone has to come before the call,
        // as in HostileRecordsTest.
        std::vector<std::string> lines = m_log.Take(ELevel::Warning);
        std::ranges::move(m_log.Take(ELevel::Error), std::back_inserter(lines));
        return lines;
    }
};

TEST_F(DamagedSavesTest, AFileThatIsEmptyCutShortOrNoiseGivesANewGame) {
    for (const std::string_view file : {"", R"({"LANG":1,"SQUAD_DATA_cr":"S0R)", "\x89PNG\r\n\x1a\xff{"}) {
        // A running game writes as it quits, so it must be gone before the folder is prepared for
        // the next round.
        m_session.reset();
        // With the last round's backup in place, the game could start from that instead of the
        // damaged file. In the first round there is nothing to remove, which is no error.
        std::filesystem::remove(m_folder.Path() / "preferences.json.bak");
        LaunchOnFile(file);
        ExpectAFight();
        // Exactly one line over both levels: a damaged file is reported once, not once for each
        // record that it lacks.
        EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("is damaged")));
    }
}

TEST_F(DamagedSavesTest, RecordsThatCannotBeReadGiveANewGame) {
    // Each record fails in its own way: text for a number, a list for an object, a null member, a
    // level too large for an integer, and text that cannot be decoded.
    Launch({{Player, R"({"Data":{"CURRENCY":{"SOFT":{"amount":"many"}}}})"},
            {NewItems, "[]"},
            {Members, R"({"subjects":[null]})"},
            {Honors, R"({"dataTable":{"ACH_KILLS_TOTAL":{"level":1e99}}})"},
            {"HAPTIC_ENABLE_cr", "not Base64"}});
    ExpectAFight();
    // Other lines may be there too, but the five matchers need five different lines, so one line
    // that names several records would not do.
    EXPECT_THAT(Complaints(), IsSupersetOf({HasSubstr(Player), HasSubstr(NewItems), HasSubstr(Members),
                                            HasSubstr(Honors), HasSubstr("HAPTIC_ENABLE")}));
}

TEST_F(DamagedSavesTest, PlainValuesOutOfRangeDoNoHarm) {
    LaunchOnFile(
        R"({"LANG":-77,"SOUND_VOLUME":1e30,"BG_MUSIC_VOLUME":-4,"AM350XSUB":5,"LAST_ACTIVE_TIME":"12/31/9999 23:59",
                     "VISITED_TIME":"{\"visitedTimes\":null}","SELECTED_LEVEL":"-2147483648"})");
    ExpectAFight();
    // The second start reads what the first run left behind, so a bad value that was kept must do
    // no harm then either.
    m_session->Restart();
    ExpectAFight();
}

struct Damage {
    std::string name;
    Records records;
    /// A part of the line that the log must have.
    std::string complaint;
    // Members expected in the fight, after the repair: a hundred saved leaders come down to 7.
    int squadSize = 1;
    /// False where the game goes on logging errors about what it cannot find.
    bool isMended = true;
};

// GoogleTest finds this by argument type, and PrintToStringParamName makes the test's name of the
// output. Names must therefore be unique and consist of letters, digits and underscores.
void PrintTo(const Damage& a_damage, std::ostream* o_stream) {
    *o_stream << a_damage.name;
}

// GoogleTest calls this while it registers the tests, before a fixture exists, so it can use just
// the static helpers.
std::vector<Damage> Damages() {
    using T = DamagedSavesTest;
    const std::string leader = T::Member("SUBJECT_PLAYER");
    const std::string ally = T::Member("SUBJECT_ALLY");
    // Each text keeps the form TYPE:ID:AMOUNT, since StoreOf takes the value of the parse and
    // would throw without one. What is wrong is the type or the id: a path, markup, or GR_SMG, a
    // ranged gun, as a melee one.
    const std::string unknown =
        T::StoreOf({"LEVEL:PROGRESS_0:1", "EQUIP_BODY:../../../etc/passwd:1", "EQUIP_GUN_RANGE:GR_NOTHING:1",
                    "EQUIP_GUN_MELEE:GR_SMG:1", "EQUIP_:X:1", "EQUIP_AMOUNT:X:1", "BADGE:<size=9999%>:1",
                    "CURRENCY/../x:SOFT:1", "SQUAD:SLOT:3"});
    const auto numbers = [](std::string_view a_number) {
        std::string store =
            T::StoreOf({"LEVEL:PROGRESS_0:7:7", "LEVEL:PROGRESS_1:7:7", "LEVEL:INDEX:7:7", "CURRENCY:SOFT:7:7",
                        "SQUAD:SLOT:7:7", "BADGE:KILLS_TOTAL:7:7", "BADGE:DODGES:7:7", "LEVEL_BADGES_0:KILLS_TOTAL:7:7",
                        "EQUIP_BODY:C_SCOUT:7:7", "EQUIP_GUN_MELEE:GM_AXE:7:7", "EQUIP_GUN_RANGE:GR_SMG:7:7"});
        // Puts the number into the finished JSON, where each 7 stands right after a colon. The
        // step past the colon keeps it and replaces the one digit, so "amount":7 becomes
        // "amount":2147483647. The number holds no colon, so the search cannot find it again.
        for (std::size_t at = 0; (at = store.find(":7", at)) != std::string::npos;) store.replace(++at, 1, a_number);
        return Records{{Player, store},
                       {NewItems, store},
                       {Members, T::SquadOf({T::Member("SUBJECT_PLAYER", store)})},
                       {"SELECTED_LEVEL", std::string(a_number)}};
    };
    // A row that leaves out the last two values expects a squad of 1 and no errors. To set
    // isMended, a row has to spell out the squad size before it, even when that is 1.
    return {
        {"NullAndMissingFields",
         {{Player, R"({"Data":{"LEVEL":{"PROGRESS_0":{"max":null}},"CURRENCY":null,"SQUAD":{"SLOT":null}}})"},
          {NewItems, "null"},
          {Members, R"({"subjects":[{"id":null},{"id":"SUBJECT_PLAYER"},{"id":"SUBJECT_ALLY","equipmentStore":{}}]})"}},
         "SQUAD_DATA was repaired",
         3},
        {"NoMembers", {{Members, R"({"subjects":null})"}}, "holds nothing"},
        {"NoLeader", {{Members, T::SquadOf({ally, ally})}}, "made the leader of", 2},
        {"NobodyKnown", {{Members, T::SquadOf({T::Member("../subjects/enemy")})}}, "made the leader of"},
        {"AHundredLeaders", {{Members, T::SquadOf(std::vector(100, leader))}}, "was full", 7},
        {"ABossInTheSquad", {{Members, T::SquadOf({leader, T::Member("BOSS_YETI")})}}, "made an ally", 2},
        {"UnknownAndHostileIds",
         {{Player, unknown}, {NewItems, unknown}, {Members, T::SquadOf({T::Member("SUBJECT_PLAYER", unknown)})}},
         "dropped the item"},
        {"HugeNumbers", numbers("2147483647"), "is beyond", 3},
        {"NegativeNumbers", numbers("-2147483648"), "is beyond"},
        {"UnknownBadgesAndCurrencies",
         {{Player, T::StoreOf({"LEVEL:PROGRESS_0:1", "BADGE:NOTHING:1", "LEVEL_BADGES_0:NOTHING:1"})},
          {NewItems, T::StoreOf({"CURRENCY:GEMS:5", "BADGE:NOTHING:1", "WHAT:EVER:1"})}},
         "NOTHING",
         1,
         false},
        {"HostileAchievements",
         {{Honors, R"({"dataTable":{
            "<color=#FF0000>":{"id":"<color=#FF0000>","unclaimedReward":[0]},
            "ACH_KILLS_TOTAL":{"id":"ACH_KILLS_TOTAL","level":2147483647,"currentProgress":2147483647},
            "ACH_DAYS_IN_GAME":{"id":"ACH_DAYS_IN_GAME","minMax":{"x":9,"y":-9},"unclaimedReward":[-1,99],
                                "reward":{"type":"../","id":">"},"lastUpdateDT":"9999-12-31T23:59:59Z"}}})"}},
         "achievements was repaired",
         1,
         false},
    };
}

class HostileRecordsTest : public DamagedSavesTest, public WithParamInterface<Damage> {};

TEST_P(HostileRecordsTest, GiveAPlayableGameAndALogLine) {
    LaunchVeteran(GetParam().records);
    OpenEveryScreenAndSetOff();
    ExpectAFight();
    // Counts the squad that is in the level, not the saved one.
    EXPECT_EQ(GameMode::I().PController->Squad()->Size(), GetParam().squadSize);
    ActionGameMode::Current()->GameOver();
    m_session->Wait(4);
    Tap("Next");
    ArriveInLobby();
    // Must come before Complaints, which would take the errors. For a mended row the complaint can
    // then be a warning alone; for the others it may be at either level.
    if (GetParam().isMended) EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
    EXPECT_THAT(Complaints(), Contains(HasSubstr(GetParam().complaint)));
}

INSTANTIATE_TEST_SUITE_P(Saves, HostileRecordsTest, ValuesIn(Damages()), PrintToStringParamName());

TEST_F(DamagedSavesTest, AnHonorsRecordFromAnOlderGameOrWithADamagedEntryKeepsEveryGoodEntry) {
    Launch({{Honors, R"({"dataTable":{
        "ACH_KILLS_TOTAL":{"id":"ACH_KILLS_TOTAL","level":0,"minMax":{"x":0,"y":10},"currentProgress":7},
        "ACH_MELEE_KILLS":null}})"}});
    ExpectAFight();

    // Gives -1 for an entry that does not exist, to tell it from a new one that stands at 0.
    const auto progress = [](std::string_view a_id) {
        const auto* honors = GameInstance::I().GetComponent<Corvel::Achievements>();
        const Corvel::AchievementPtr entry = honors->UserAchData()->Get(a_id);
        return entry ? entry->currentProgress : -1;
    };
    // At least 7, as the fight may have added to the saved count.
    EXPECT_GE(progress("ACH_KILLS_TOTAL"), 7);
    EXPECT_EQ(progress("ACH_MELEE_KILLS"), 0);
    EXPECT_EQ(progress("ACH_QUEST_RESCUE"), 0);
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
    // One warning in all: the null entry is reported, while ACH_QUEST_RESCUE, which the record
    // does not mention, starts at 0 without a word.
    EXPECT_THAT(m_log.Take(ELevel::Warning), ElementsAre(HasSubstr("ACH_MELEE_KILLS")));
}

TEST_F(DamagedSavesTest, AMemberWhoCannotBeSpawnedStaysSavedThroughAnEquip) {
    LaunchVeteran({{Player, StoreOf({"LEVEL:PROGRESS_0:1", "EQUIP_GUN_RANGE:GR_SNIPER:1"})},
                   {Members, SquadOf({Member("SUBJECT_PLAYER"), Member("SUBJECT_GUEST", StoreOf({"HAT:RED:1"}))})}});
    ArriveInLobby();
    // The equip changes the leader alone, but the squad is saved as a whole, so the guest and its
    // HAT must go through that write.
    for (const char* button : {"SquadButton", "squad_card#1", "GR_SNIPER", "Equip"}) Tap(button);
    m_session->Restart();
    ArriveInLobby();

    const std::vector<SubjectState>& members = GameInstance::SquadData()->subjects;
    // Stops here on a wrong size, as members[1] below would be out of bounds.
    ASSERT_EQ(members.size(), 2U);
    EXPECT_TRUE(members[0].equipmentStore->Has("EQUIP_GUN_RANGE", "GR_SNIPER", 1));
    EXPECT_TRUE(members[1].equipmentStore->Has("HAT", "RED", 1));
}

TEST_F(DamagedSavesTest, WhatALostSquadWoreBecomesSpare) {
    LaunchVeteran({{Player, StoreOf({"LEVEL:PROGRESS_0:1", "EQUIP_GUN_RANGE:GR_SNIPER:0:6", "EQUIP_BODY:C_SOLDIER:0"})},
                   {Members, "{"}});
    ArriveInLobby();
    // The player's store lists a worn piece with its spare amount, here 0. With the squad's record
    // unreadable, the lost sniper is counted back in, 0 to 1, and keeps its 6.
    EXPECT_EQ(*GameInstance::GetItem("EQUIP_GUN_RANGE", "GR_SNIPER"), Item("EQUIP_GUN_RANGE", "GR_SNIPER", 1, 6));
    // This is the outfit that a new leader starts in, so it is worn again and none is spare.
    EXPECT_EQ(GameInstance::GetItem("EQUIP_BODY", "C_SOLDIER")->amount, 0);
}

using ReadOnlyFolderDeathTest = DamagedSavesTest;

TEST_F(ReadOnlyFolderDeathTest, TheGameSaysSoAndDoesNotStart) {
    // Runs in the child process of EXPECT_EXIT. _Exit ends it without running the destructors of
    // the fixture, which belongs to the parent.
    const auto launchWithoutRights = [&] {
        constexpr uid_t nobody = 65534;
        // Root may write whatever the folder's mode says, so the child gives up its rights first.
        // Should that fail, code 2 cannot be taken for the expected 1.
        if (geteuid() == 0 && setuid(nobody) != 0) std::_Exit(2);
        std::string problem;
        const bool started =
            Platform::Launch({.dataDir = m_folder.Path(), .contentDirs = {"content"}}, 1, problem) != nullptr;
        // EXPECT_EXIT matches its pattern against the child's stderr, so the problem has to be
        // printed there.
        fmt::print(stderr, "{}\n", problem);
        std::_Exit(started ? 0 : 1);
    };
    std::filesystem::permissions(m_folder.Path(), std::filesystem::perms{0555});
    EXPECT_EXIT(launchWithoutRights(), ExitedWithCode(1), "Cannot write to the data folder .*: Permission denied");
}

} // namespace
} // namespace Tests
