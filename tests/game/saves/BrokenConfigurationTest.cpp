/*
 * Launches a saved player on content of which one file is damaged, and checks that the game stops
 * with a single readable line and leaves the data folder alone. An overlay folder holds the
 * damaged file and is listed after the game's own content. StartOn writes the save, notes the
 * state of the folder and launches; SetOff goes on to the camp and leaves it for the level, noting
 * the folder again. The last test checks that progress saved before such a stop is there at the
 * next launch.
 */
#include "game/flow/app/GameInstance.h"
#include "platform/host/Device.h"
#include "tests/game/saves/SavedGameTest.h"
#include "tests/support/ContentDir.h"
#include "tools/drive/Report.h"

#include <fstream>
#include <sstream>

namespace Tests {
namespace {

using namespace testing;
using Log::ELevel;

/// Every file of a folder, by name.
using Files = std::map<std::string, std::string>;

// Read as binary so that the bytes compare exactly, line endings included. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::filesystem::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    return (std::stringstream() << file.rdbuf()).str();
}

// Comparing two of these maps shows a file that was added, removed or changed.
Files FilesIn(const std::filesystem::path& a_folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(a_folder))
        files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

/// The game's own file, cut off in the middle.
std::string Truncated(std::string_view a_file) {
    // The path is relative, so the tests must run from the folder that holds the content folder.
    const std::string whole = ReadFile(std::filesystem::path("content") / a_file);
    return whole.substr(0, whole.size() / 2);
}

/// The game's own file with its first `a_from` changed to `a_to`.
std::string Changed(std::string_view a_file, std::string_view a_from, std::string_view a_to) {
    std::string text = ReadFile(std::filesystem::path("content") / a_file);
    // If the phrase is not found the text stays whole, so a_from must match the spelling in the
    // content file exactly.
    if (const std::size_t at = text.find(a_from); at != std::string::npos) text.replace(at, a_from.size(), a_to);
    return text;
}

enum class EMet {
    /// At the start, before anything is written.
    AtStart,
    /// In play: when the player sets off from the camp for the selected level.
    SettingOff,
};

// One damaged file: text is its whole new content, and says lists phrases that must each occur in
// the stop line.
struct Case {
    std::string file;
    std::string text;
    /// What the one line says, beside the file's name.
    std::vector<std::string_view> says;
    // Most files are met at the start, so only the exception has to name its moment.
    EMet met = EMet::AtStart;
};

/// A player with progress, on content of which one file has been damaged or emptied.
class BrokenConfigurationTest : public SavedGameTest {
protected:
    void StartOn(const ContentDir& a_overlay) {
        m_folder.Write("preferences.json", m_saved);
        // Taken after the save is written and before the session exists, so that any write by the
        // launch itself would show as a difference.
        m_before = FilesIn(m_folder.Path());
        m_session.emplace(SessionOptions{
            .launch = {.dataDir = m_folder.Path(), .contentDirs = {"content", a_overlay.Path()}}, .fps = 20});
        // The hands are made first, within the same expression, because the bot is given a
        // reference to them.
        m_bot.emplace(*m_session, m_hands.emplace(*m_session));
    }

    /// Plays until the camp stands still, and sets off for the selected level.
    void SetOff() {
        ArriveInLobby();
        m_session->Wait(2);
        // Taking the errors also empties the log, so the test later sees just the line of the
        // stop. A failed assertion here leaves SetOff but not the test that called it.
        ASSERT_THAT(m_log.Take(ELevel::Error), IsEmpty()) << "the camp is whole";
        // Playing up to the camp may rightly write to the folder, so the state to compare with is
        // taken again.
        m_before = FilesIn(m_folder.Path());
        GameInstance::LoadScene(Qelvar::Constants::Scene::ACTION);
    }

    // Level 2 is selected and lies within the reached index of 3, so setting off loads R_LEVEL_2,
    // the room that the in-play cases damage.
    const std::string m_saved =
        ToJson(Records{{"ItemStore_Player", StoreOf({"LEVEL:PROGRESS_0:100", "LEVEL:INDEX:3", "CURRENCY:SOFT:500"})},
                       {"SELECTED_LEVEL", "2"}});
    /// The data folder as it was when the broken file was met.
    Files m_before;
};

TEST_F(BrokenConfigurationTest, StopsWithOneLineThatNamesTheFileAndWritesNothingFromThen) {
    for (const Case& test : {
             Case{"config/equipment.json", R"({"data": [)", {"did not load", "parse error"}},
             Case{"config/levels.json", "[]", {"did not load"}},
             Case{"config/equipment.json", "{}", {"has no equipment"}},
             Case{"config/start.json", R"({"initialSquadItems": []})", {"no loadout for a new squad"}},
             Case{"config/subjects.json", "{}", {"no SUBJECT_PLAYER"}},
             Case{"config/start.json",
                  Changed("config/start.json", "EQUIP_BODY:C_SOLDIER", "EQUIP_BODY:C_NOBODY"),
                  {"EQUIP_BODY C_NOBODY", "which is no equipment"}},
             // A line break in what the file holds is written as an escape.
             Case{"config/equipment.json",
                  Changed("config/equipment.json", R"("type": "BODY")", R"("type": "BO\nDY")"),
                  {R"(unknown name "BO\nDY")"}},
             Case{"config/physics.json", Truncated("config/physics.json"), {"did not load", "parse error"}},
             Case{"config/layers.json", Truncated("config/layers.json"), {"did not load", "parse error"}},
             Case{"scenes/LOADING.json", Truncated("scenes/LOADING.json"), {"did not load", "parse error"}},
             Case{"catalogue.json", Truncated("catalogue.json"), {"did not load", "parse error"}},
             // Every scene is read before the first frame, also those that a player meets later.
             Case{"scenes/LOBBY.json", Truncated("scenes/LOBBY.json"), {"did not load", "parse error"}},
             Case{"scenes/ACTION.json", Truncated("scenes/ACTION.json"), {"did not load", "parse error"}},
             Case{"templates/rooms/R_LEVEL_2.json",
                  Truncated("templates/rooms/R_LEVEL_2.json"),
                  {"did not load"},
                  EMet::SettingOff},
         }) {
        SCOPED_TRACE(fmt::format("{}: {}", test.file, test.text.substr(0, 60)));
        ContentDir overlay;
        overlay.Write(std::filesystem::path(test.file), test.text);
        StartOn(overlay);
        if (test.met == EMet::SettingOff) SetOff();
        // Gives the stop time to come; the session must not need any further input for it.
        m_session->Wait(5);

        ASSERT_TRUE(m_session->StopReason());
        // A reference into the session, so it must not be used after the reset below.
        const std::string& line = *m_session->StopReason();
        EXPECT_THAT(m_log.Take(ELevel::Error), ElementsAre(line)) << "said once, and nothing after it";
        EXPECT_THAT(line, HasSubstr(test.file));
        for (const std::string_view part : test.says) EXPECT_THAT(line, HasSubstr(part));
        EXPECT_THAT(line, Not(AnyOf(HasSubstr("\n"), HasSubstr("\r"))));
        if (test.met == EMet::AtStart) EXPECT_FALSE(GameMode::Exist()) << "no scene was started";

        const std::int64_t frames = m_session->FrameCount();
        // The condition can never hold, so a session still running would go on for up to 60
        // seconds. The unchanged frame count shows that a stopped one runs no frame at all.
        EXPECT_FALSE(m_session->Until([] { return false; }, 60));
        EXPECT_EQ(m_session->FrameCount(), frames) << "nothing is waited for";
        Report report;
        EXPECT_THAT(report.Close(*m_session),
                    HasSubstr(fmt::format(R"("failure":"the game stopped: {})", line.substr(0, 40))));
        EXPECT_FALSE(report.IsOk());
        // The session is closed before the folders are compared, because shutting down is another
        // moment at which something could be written.
        m_session.reset();
        EXPECT_EQ(FilesIn(m_folder.Path()), m_before) << "not even on the way out";
        // The cases share one data folder, so each begins with an empty one.
        std::filesystem::remove_all(m_folder.Path());
        std::filesystem::create_directories(m_folder.Path());
    }
}

TEST_F(BrokenConfigurationTest, WhatTheRunCommittedBeforeAStopInPlayIsThereAtTheNextLaunch) {
    ContentDir overlay;
    overlay.Write("templates/rooms/R_LEVEL_2.json", "{");
    StartOn(overlay);
    ArriveInLobby();
    GameInstance::AddItem({"CURRENCY", "SOFT", 250});
    // This is the commit that the test is about; the broken room is not met until the scene is
    // loaded further down.
    GameInstance::Save();
    m_session->Wait(1);
    GameInstance::LoadScene(Qelvar::Constants::Scene::ACTION);
    m_session->Wait(5);
    ASSERT_TRUE(m_session->StopReason());
    // Empties the log of the expected stop, so that the checks at the end concern the second
    // launch alone.
    m_log.Take(ELevel::Error);
    // The first session has to be gone before another one opens the same data folder.
    m_session.reset();

    // No content folders are given this time, so the damaged overlay is out of play.
    m_session.emplace(SessionOptions{.launch = {.dataDir = m_folder.Path()}, .fps = 20});
    UntilStarted(GameMode::EType::LOBBY);
    // The saved 500 and the 250 added before the stop.
    EXPECT_EQ(GameInstance::GetItem("CURRENCY", "SOFT")->amount, 750);
    // The index of 3 and the selected level 2 come from the save that StartOn wrote, and they too
    // must outlast the stop.
    EXPECT_EQ(GameInstance::MaxAvailableLevelIndex(), 3);
    EXPECT_EQ(GameInstance::SelectedLevelIndex(), 2);
    EXPECT_FALSE(m_session->StopReason());
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
    EXPECT_THAT(m_log.Take(ELevel::Warning), Not(Contains(HasSubstr("damaged")))) << "the save itself was whole";
}

} // namespace
} // namespace Tests
