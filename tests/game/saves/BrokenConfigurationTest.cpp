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

struct Case {
    std::string_view file;
    std::string_view text;
    /// What the one line says.
    std::vector<std::string_view> says;
};

/// A player with progress, on content whose configuration has been damaged or emptied.
class BrokenConfigurationTest : public SavedGameTest {
protected:
    void StartOn(const ContentDir& a_overlay) {
        m_folder.Write("preferences.json", m_saved);
        m_session.emplace(SessionOptions{
            .launch = {.dataDir = m_folder.Path(), .contentDirs = {"content", a_overlay.Path()}}, .fps = 20});
    }

    std::string PreferencesFile() const {
        std::ifstream file(m_folder.Path() / "preferences.json");
        return (std::stringstream() << file.rdbuf()).str();
    }

    const std::string m_saved =
        ToJson(Records{{"ItemStore_Player", StoreOf({"LEVEL:PROGRESS_0:100", "LEVEL:INDEX:3", "CURRENCY:SOFT:500"})},
                       {"SELECTED_LEVEL", "2"}});
};

TEST_F(BrokenConfigurationTest, StopsAtOnceWithOneLineAndWritesNothing) {
    for (const auto& [file, text, says] : {
             Case{"config/equipment.json", R"({"data": [)", {"did not load", "config/equipment.json", "parse error"}},
             Case{"config/levels.json", "[]", {"did not load", "config/levels.json"}},
             Case{"config/equipment.json", "{}", {"has no equipment"}},
             Case{"config/start.json", R"({"initialSquadItems": []})", {"no loadout for a new squad"}},
             Case{"config/subjects.json", "{}", {"no SUBJECT_PLAYER"}},
         }) {
        SCOPED_TRACE(fmt::format("{}: {}", file, text));
        ContentDir overlay;
        overlay.Write(std::filesystem::path(file), text);
        StartOn(overlay);
        m_session->Wait(5);

        ASSERT_TRUE(m_session->StopReason());
        const std::vector<std::string> errors = m_log.Take(ELevel::Error);
        ASSERT_THAT(errors, ElementsAre(*m_session->StopReason())) << "said once, and nothing else went wrong";
        for (const std::string_view part : says) EXPECT_THAT(errors.front(), HasSubstr(part));
        EXPECT_FALSE(GameMode::Exist()) << "no scene was loaded";

        const std::int64_t frames = m_session->FrameCount();
        EXPECT_FALSE(m_session->Until([] { return false; }, 60));
        EXPECT_EQ(m_session->FrameCount(), frames) << "nothing is waited for";
        Report report;
        EXPECT_THAT(report.Close(*m_session), HasSubstr(fmt::format(R"("failure":"{})", errors.front().substr(0, 40))));
        EXPECT_FALSE(report.IsOk());
        EXPECT_EQ(PreferencesFile(), m_saved);
        m_session.reset();
    }
}

TEST_F(BrokenConfigurationTest, PlaysWithTheProgressOnceTheConfigurationIsWholeAgain) {
    ContentDir overlay;
    overlay.Write("config/levels.json", "{}");
    StartOn(overlay);
    m_session->Wait(5);
    ASSERT_TRUE(m_session->StopReason());
    m_log.Take(ELevel::Error);

    m_session.emplace(SessionOptions{.launch = {.dataDir = m_folder.Path()}, .fps = 20});
    UntilStarted(GameMode::EType::LOBBY);
    EXPECT_EQ(GameInstance::GetItem("CURRENCY", "SOFT")->amount, 500);
    EXPECT_EQ(GameInstance::MaxAvailableLevelIndex(), 3);
    EXPECT_EQ(GameInstance::SelectedLevelIndex(), 2);
    EXPECT_FALSE(m_session->StopReason());
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
}

} // namespace
} // namespace Tests
