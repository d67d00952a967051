#include "platform/core/Preferences.h"
#include "platform/core/PreferencesFile.h"
#include "platform/core/Random.h"
#include "tests/support/EngineTest.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tests {
namespace {

using namespace Platform;
namespace fs = std::filesystem;

/// While it lives no file can grow past a size, as on a disk that fills up.
class FullDisk {
public:
    explicit FullDisk(rlim_t a_bytes) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit lowered{a_bytes, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit m_limit{};
};

class PreferencesTest : public EngineTest {
protected:
    std::string Stored(std::string_view a_suffix = "") const {
        std::ifstream file(DataDir() / fmt::format("preferences.json{}", a_suffix));
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void Overwrite(std::string_view a_text, std::string_view a_suffix = "") const {
        std::ofstream(DataDir() / fmt::format("preferences.json{}", a_suffix)) << a_text;
    }

    void Commit(int a_level) {
        Preferences::SetInt("level", a_level);
        Frames();
    }
};

TEST_F(PreferencesTest, ValuesSurviveAQuitAndTheWrongKindReadsAsTheDefault) {
    Preferences::SetInt("lowest", INT_MIN);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "\"Ёж\"\n");
    Preferences::SetString("broken", "\xff");
    Preferences::SetInt("gone", 1);
    Frames();
    Preferences::DeleteKey("gone");
    Preferences::SetFloat("volume", NAN);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("volume")));
    Restart();

    EXPECT_EQ(Preferences::GetInt("lowest"), INT_MIN);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "\"Ёж\"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetString("volume", "none"), "none");
}

TEST_F(PreferencesTest, ChangesAreWrittenAtTheFramesEndAndOnFocusLossButNotByAKill) {
    Preferences::SetInt("level", 1);
    EXPECT_EQ(Stored(), "");
    Frames();
    EXPECT_THAT(Stored(), HasSubstr("\"level\": 1\n"));

    Commit(1);
    EXPECT_EQ(Stored(".bak"), "") << "a frame that changes nothing writes nothing";

    Preferences::SetInt("level", 2);
    Engine::SetFocus(false);
    Preferences::SetInt("level", 3);
    Preferences::Abandon();
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWithoutOverwritingAnEarlierOneAndTheBackupUsed) {
    const std::string damages[] = {R"({"level": 2, "na)", "", "[1]", R"({"level": {}})", std::string(100'000, '[')};
    for (std::size_t round = 0; round < std::size(damages); ++round) {
        Commit(5);
        Commit(1);
        Commit(2);
        Restart();
        Overwrite(damages[round]);
        EXPECT_EQ(Preferences::GetInt("level"), 1);
        EXPECT_EQ(Stored(round == 0 ? ".damaged" : fmt::format(".damaged.{}", round + 1)), damages[round]);
        EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("using the backup")));
    }
    EXPECT_EQ(Stored(".damaged"), damages[0]);

    Restart();
    Overwrite("{");
    Overwrite("{", ".bak");
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("no usable backup")));
}

TEST_F(PreferencesTest, TheFileAsLoadedAndItsBackupOutlastTheCommitsOfTheRun) {
    Preferences::SetString("record", "old");
    Frames();
    Preferences::SetString("record", "new");
    Frames();
    Restart();
    const std::string loaded = Stored();
    Preferences::SetString("record", "newer");
    Frames();
    Commit(3);
    EXPECT_EQ(Preferences::GetBackupString("record"), "old");
    EXPECT_EQ(Preferences::GetBackupString("level", "none"), "none");

    Preferences::KeepAsLoaded();
    Preferences::KeepAsLoaded();
    EXPECT_EQ(Stored(".damaged"), loaded);
    EXPECT_FALSE(fs::exists(DataDir() / "preferences.json.damaged.2")) << "once a run";

    Restart();
    Preferences::KeepAsLoaded();
    EXPECT_EQ(Stored(".damaged"), loaded) << "a later damage keeps the earlier copy";
    EXPECT_EQ(Stored(".damaged.2"), Stored());
    Restart();
    Preferences::KeepAsLoaded();
    EXPECT_FALSE(fs::exists(DataDir() / "preferences.json.damaged.3")) << "the same file is kept once";
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceLeavesTheOldFileAndIsTriedAgain) {
    Commit(1);
    const std::string before = Stored();
    {
        const FullDisk disk(8);
        Commit(2);
        RunFor(3);
    }
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Progress was not saved")));
    EXPECT_EQ(Stored(), before);
    RunFor(1.1f);
    EXPECT_THAT(Stored(), HasSubstr("\"level\": 2"));

    {
        const FullDisk disk(8);
        Commit(3);
    }
    EXPECT_THAT(Errors(), testing::SizeIs(1));
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 3) << "quitting does not wait for the next try";
}

TEST_F(PreferencesTest, AFolderThatIsTakenOrUnusableIsRefusedByName) {
    {
        const PreferencesFile otherGame(DataDir());
        EXPECT_THAT(Preferences::Open().value_or(""), HasSubstr("already running on " + DataDir().string()));
    }
    Restart();
    EXPECT_EQ(Preferences::Open(), std::nullopt);

    Commit(1);
    const fs::path underAFile = DataDir() / "preferences.json" / "saves";
    EXPECT_THAT([&] { PreferencesFile{underAFile}; },
                testing::ThrowsMessage<PreferencesFile::Failure>(HasSubstr(underAFile.string())));
}

PreferenceValues Generation(int a_number) {
    PreferenceValues values{{"generation", static_cast<double>(a_number)}};
    for (int i = 0; i < 8; ++i) values[std::to_string(i)] = std::string(600, static_cast<char>('a' + a_number % 26));
    return values;
}

TEST_F(PreferencesTest, AWriterKilledAtAnyMomentLeavesTheOldStateOrTheNew) {
    PreferencesFile(DataDir()).Save(Generation(0));
    RandomStream random;
    int saved = 0;
    for (int round = 0; round < 200; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            const PreferencesFile file(DataDir());
            while (write(reports[1], &saved, sizeof saved) > 0) file.Save(Generation(++saved));
            _exit(1);
        }
        close(reports[1]);
        ASSERT_GT(read(reports[0], &saved, sizeof saved), 0);
        usleep(static_cast<useconds_t>(random.Range(0, 8000)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(reports[0], &saved, sizeof saved) > 0) {
        }
        close(reports[0]);

        const PreferenceValues loaded = PreferencesFile(DataDir()).Load();
        if (loaded != Generation(saved)) ++saved;
        ASSERT_TRUE(loaded == Generation(saved)) << "round " << round;
    }
    EXPECT_GT(saved, 0);
    EXPECT_THAT(Warnings(), IsEmpty());
}

} // namespace
} // namespace Tests
