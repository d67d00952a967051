/*
 * Checks that preferences survive quitting, damage, full disks, odd files and a killed writer.
 * Values are set through Preferences, written at the end of a frame, and kept in preferences.json
 * with the state before it in a .bak file. Restart() ends the run and begins another, whose stored
 * state is loaded on first use; tests therefore tamper with the files after Restart() and before
 * the first read. Warnings() and Errors() take what was logged, so each check starts from an empty
 * log. The last test leaves the engine aside and works on PreferencesFile with real processes.
 */
#include "platform/core/Preferences.h"
#include "platform/core/PreferencesFile.h"
#include "platform/core/Random.h"
#include "tests/support/EngineTest.h"

#include <csignal>
#include <fstream>
#include <span>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
        // Only the soft limit is lowered. A process without privileges could not raise the hard
        // one again, and the destructor would be unable to undo it.
        const rlimit lowered{a_bytes, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

    ~FullDisk() {
        // The limit goes back before the signal handler does; the other way round, a write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    // A write past the limit raises SIGXFSZ, which by default ends the process; when ignored, the
    // write fails with an error. As a member initialiser, this takes effect before the constructor
    // lowers the limit.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit m_limit{};
};

/// While it lives, a file's permissions bind this process even when it runs as root.
class WithoutOverride {
public:
    WithoutOverride() {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        // These two capabilities let root pass over file permissions. Both numbers are below 32,
        // so their bits are in the first of the two structures. Only the effective set changes;
        // the permitted set still holds them, which allows the destructor to restore them.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, lowered);
    }

    ~WithoutOverride() { syscall(SYS_capset, &m_header, m_saved); }

private:
    // Version 3 splits the capability bits over two data structures, hence the arrays of 2. A pid
    // of 0 means the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};

class PreferencesTest : public EngineTest {
protected:
    // A file that does not exist reads as an empty string, which the tests use to show that
    // nothing was written.
    std::string Stored(std::string_view a_suffix = "") const {
        std::ifstream file(DataDir() / fmt::format("preferences.json{}", a_suffix));
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void Overwrite(std::string_view a_text, std::string_view a_suffix = "") const {
        std::ofstream(DataDir() / fmt::format("preferences.json{}", a_suffix)) << a_text;
    }

    // Each commit that changes the value writes the file and makes the state before it the backup,
    // so Commit(1) followed by Commit(2) leaves 2 in the file and 1 in the backup.
    void Commit(int a_level) {
        Preferences::SetInt("level", a_level);
        Frames();
    }
};

TEST_F(PreferencesTest, ValuesSurviveAQuitAndTheWrongKindReadsAsTheDefault) {
    Preferences::SetInt("lowest", INT_MIN);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "\"Ёж\"\n");
    // A lone 0xFF byte is not valid UTF-8; it must not keep the other values from being saved.
    Preferences::SetString("broken", "\xff");
    Preferences::SetInt("gone", 1);
    Frames();
    // The key has already reached the file, so the deletion has to be written as well.
    Preferences::DeleteKey("gone");
    // JSON has no NAN: the value is refused with an error and the earlier 0.1 stays.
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
    // Setting a value touches no file until the frame ends.
    EXPECT_EQ(Stored(), "");
    Frames();
    EXPECT_THAT(Stored(), HasSubstr("\"level\": 1\n"));

    Commit(1);
    EXPECT_EQ(Stored(".bak"), "") << "a frame that changes nothing writes nothing";

    Preferences::SetInt("level", 2);
    // Losing focus writes at once, without waiting for a frame. The 3 set afterwards is dropped by
    // Abandon, which stands for a kill, so the next run finds 2.
    Engine::SetFocus(false);
    Preferences::SetInt("level", 3);
    Preferences::Abandon();
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWithoutOverwritingAnEarlierOneAndTheBackupUsed) {
    // A text that is cut off, an empty file, a root that is no object, a surplus brace, and
    // nesting so deep that a parser calling itself for each level could run out of stack.
    const std::string damages[] = {R"({"level": 2, "na)", "", "[1]", R"({"level": 2}})", std::string(100'000, '[')};
    for (std::size_t round = 0; round < std::size(damages); ++round) {
        // From the second round on the level is already 1, taken from the backup, so Commit(1)
        // alone would write nothing. Going through 5 makes each commit a change and leaves 2 in
        // the file and 1 in the backup.
        Commit(5);
        Commit(1);
        Commit(2);
        Restart();
        Overwrite(damages[round]);
        EXPECT_EQ(Preferences::GetInt("level"), 1);
        // The first copy has no number and the next ones count from 2: round 0 gives .damaged,
        // round 1 gives .damaged.2.
        EXPECT_EQ(Stored(round == 0 ? ".damaged" : fmt::format(".damaged.{}", round + 1)), damages[round]);
        EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("using the backup")));
    }
    EXPECT_EQ(Stored(".damaged"), damages[0]);

    Restart();
    Overwrite("{");
    Overwrite("[", ".bak");
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("no usable backup")));
    // The five rounds used the names up to .damaged.5, so the file becomes the sixth copy and its
    // backup the seventh.
    EXPECT_EQ(Stored(".damaged.6"), "{");
    EXPECT_EQ(Stored(".damaged.7"), "[") << "a damaged backup is kept too";
    Commit(3);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST_F(PreferencesTest, MembersOfAKindThatIsNeverWrittenAreKeptAsTheyStoodUntilSet) {
    // A boolean, a null, a list and an object, none of which Preferences can set. Details such as
    // 2.50, the escaped letter and the line break inside "nested" would be lost if the values were
    // parsed and written anew.
    constexpr std::string_view foreign[] = {R"("FutureFlag": true)", R"("gone": null)",
                                            R"("list": [1, 2.50, {"b": 1, "a": "\u00e9"}])",
                                            "\"nested\": {\"z\": [true,\n      false], \"a\": {}}"};
    const std::string file =
        fmt::format(R"({{ "level": 2, {}, {}, {}, {} }})", foreign[0], foreign[1], foreign[2], foreign[3]);
    Overwrite(file);
    // The backup gets the same text, so that reading a foreign member from it can be tested too.
    Overwrite(file, ".bak");
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    // The key exists although no getter can read its value, so the getters return the default.
    EXPECT_TRUE(Preferences::HasKey("FutureFlag"));
    EXPECT_EQ(Preferences::GetInt("FutureFlag", 7), 7);
    EXPECT_EQ(Preferences::GetString("list", "none"), "none");
    EXPECT_EQ(Preferences::GetBackupString("nested", "none"), "none");

    Commit(3);
    Preferences::SetString("gone", "here");
    Frames();
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetString("gone"), "here");
    // Skips the first two: "gone" has been replaced by a string, and the flag is checked on its
    // own below.
    for (const std::string_view member : std::span(foreign).subspan(2)) EXPECT_THAT(Stored(), HasSubstr(member));
    EXPECT_THAT(Stored(), HasSubstr(R"("FutureFlag": true,)"));
    EXPECT_THAT(Warnings(), IsEmpty());
}

/// Something other than a file where one of the store's files goes.
struct InTheWay {
    const char* what;
    std::string_view suffix;
    void (*make)(const fs::path& a_path);
    /// What the launch reads: 1 from the backup, 2 from the file.
    int level;
    // A part of the single warning that the launch and the following save may give together.
    const char* warning;
    /// What is kept as "preferences.json.damaged", if anything.
    fs::file_type kept;
};

// Opening a pipe to read waits until someone writes to it, so a launch that simply opened it would
// hang.
void MakePipe(const fs::path& a_path) {
    ASSERT_EQ(mkfifo(a_path.c_str(), 0600), 0);
}

void MakeFolder(const fs::path& a_path) {
    fs::create_directory(a_path);
}

// A folder with something in it cannot be deleted by a plain remove, and its content may matter to
// someone, so it has to be set aside.
void MakeFolderWithAFile(const fs::path& a_path) {
    fs::create_directory(a_path);
    std::ofstream(a_path / "kept") << "anything";
}

void MakeLoop(const fs::path& a_path) {
    // The link points to its own name, so following it fails instead of finding a missing file.
    fs::create_symlink(a_path.filename(), a_path);
}

// Works on the file already there, which is why the test does not remove it first for this row.
void MakeUnreadable(const fs::path& a_path) {
    fs::permissions(a_path, fs::perms::none);
}

TEST_F(PreferencesTest, WhatStandsWhereTheFilesGoNeitherHangsTheLaunchNorStopsSaving) {
    using enum fs::file_type;
    const InTheWay cases[] = {
        {"a pipe for the file", "", MakePipe, 1, "is not a file and was kept as preferences.json.damaged; using", fifo},
        {"a folder for the file", "", MakeFolderWithAFile, 1, "is not a file and was kept", directory},
        {"a link that loops for the file", "", MakeLoop, 1, "is not a file and was kept", symlink},
        {"a folder for the backup", ".bak", MakeFolderWithAFile, 2, "bak is not a file and was set aside", directory},
        {"a pipe for the backup", ".bak", MakePipe, 2, "bak is not a file and was set aside", fifo},
        {"a link that loops for the backup", ".bak", MakeLoop, 2, "bak is not a file and was set aside", symlink},
        {"a backup that cannot be read", ".bak", MakeUnreadable, 2, "bak is left out, as it cannot be read", not_found},
        {"a folder for the temporary file", ".tmp", MakeFolder, 2, "tmp was not a file and was removed", not_found},
        {"a folder that holds something for the temporary file", ".tmp", MakeFolderWithAFile, 2,
         "tmp is not a file and was set aside as preferences.json.damaged", directory},
        {"a pipe for the temporary file", ".tmp", MakePipe, 2, "tmp was not a file and was removed", not_found},
        {"a link that loops for the temporary file", ".tmp", MakeLoop, 2, "tmp was not a file", not_found},
    };
    for (const InTheWay& row : cases) {
        SCOPED_TRACE(row.what);
        Commit(1);
        Commit(2);
        Restart();
        const fs::path path = DataDir() / fmt::format("preferences.json{}", row.suffix);
        // Clears the way for the pipe, folder or link. Nothing happens if the path does not exist,
        // as may be the case for the temporary file.
        if (row.make != MakeUnreadable) fs::remove(path);
        row.make(path);
        {
            // Limited to the load on first use, so that the rest of the row runs with the usual
            // rights.
            const WithoutOverride asAPlayer;
            EXPECT_EQ(Preferences::GetInt("level"), row.level);
        }
        Commit(3);
        // Taken after the commit, so that a problem met at the launch and again on saving would
        // show as two warnings.
        EXPECT_THAT(Warnings(), ElementsAre(HasSubstr(row.warning)));
        EXPECT_THAT(Errors(), IsEmpty());
        // Looks at the entry itself without following it: a looping link is reported as a symlink,
        // and a missing copy as not_found.
        EXPECT_EQ(fs::symlink_status(DataDir() / "preferences.json.damaged").type(), row.kept);
        Restart();
        EXPECT_EQ(Preferences::GetInt("level"), 3) << "the next save succeeds";
        // The second save of a launch shows that the backup is an ordinary file again, whatever
        // stood in its place.
        Commit(4);
        EXPECT_TRUE(fs::is_regular_file(DataDir() / "preferences.json.bak"));
        EXPECT_THAT(Warnings(), IsEmpty()) << "once set aside, it is gone";
        Restart();
        // Empties the folder so that the next row starts with no earlier .damaged file.
        fs::remove_all(DataDir());
        fs::create_directory(DataDir());
    }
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
    // At the launch the file held "new" and the backup "old". Two commits have replaced both on
    // disk since, but this still answers from the backup as it was loaded.
    EXPECT_EQ(Preferences::GetBackupString("record"), "old");
    EXPECT_EQ(Preferences::GetBackupString("level", "none"), "none");

    // Keeps the text that the launch read, with "new", and not the present file with "newer".
    Preferences::KeepAsLoaded();
    Preferences::KeepAsLoaded();
    EXPECT_EQ(Stored(".damaged"), loaded);
    EXPECT_FALSE(fs::exists(DataDir() / "preferences.json.damaged.2")) << "once a run";

    Restart();
    Preferences::KeepAsLoaded();
    EXPECT_EQ(Stored(".damaged"), loaded) << "a later damage keeps the earlier copy";
    // This run has changed nothing, so the file on disk is still the one that was loaded. It
    // differs from the first copy and gets the next number.
    EXPECT_EQ(Stored(".damaged.2"), Stored());
    Restart();
    Preferences::KeepAsLoaded();
    // The file equals the copy made in the run before, so no third one appears.
    EXPECT_FALSE(fs::exists(DataDir() / "preferences.json.damaged.3")) << "the same file is kept once";
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceLeavesTheOldFileAndIsTriedAgain) {
    Commit(1);
    const std::string before = Stored();
    {
        // Eight bytes cannot hold even the one member "level", so the save is sure to fail.
        const FullDisk disk(8);
        Commit(2);
        // Long enough for further tries, yet the failure may be logged just once.
        RunFor(3);
    }
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Progress was not saved")));
    EXPECT_EQ(Stored(), before);
    // The limit is gone and no value has changed since, so it is the repeated try that brings 2
    // into the file.
    RunFor(1.1f);
    EXPECT_THAT(Stored(), HasSubstr("\"level\": 2"));

    {
        const FullDisk disk(8);
        Commit(3);
    }
    EXPECT_THAT(Errors(), testing::SizeIs(1));
    // No frame runs between the end of the limit and the quit, so quitting itself has to write the
    // 3.
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 3) << "quitting does not wait for the next try";
}

TEST_F(PreferencesTest, AFolderThatIsTakenOrUnusableIsRefusedByName) {
    {
        const PreferencesFile otherGame(DataDir());
        // Open returns the reason when it fails and nothing when it succeeds. The folder is held
        // by otherGame until the end of this block.
        EXPECT_THAT(Preferences::Open().value_or(""), HasSubstr("already running on " + DataDir().string()));
    }
    Restart();
    EXPECT_EQ(Preferences::Open(), std::nullopt);

    Commit(1);
    // The commit has made preferences.json a regular file, so no folder can be created below it.
    const fs::path underAFile = DataDir() / "preferences.json" / "saves";
    EXPECT_THAT([&] { PreferencesFile{underAFile}; },
                testing::ThrowsMessage<PreferencesFile::Failure>(HasSubstr(underAFile.string())));
}

PreferenceValues Generation(int a_number) {
    PreferenceValues values{{"generation", static_cast<double>(a_number)}};
    // The letter depends on the number, so a mix of two neighbouring generations equals neither.
    // Letters repeat after 26, where the "generation" member still tells 27 from 1.
    for (int i = 0; i < 8; ++i) values[std::to_string(i)] = std::string(600, static_cast<char>('a' + a_number % 26));
    return values;
}

TEST_F(PreferencesTest, AWriterKilledAtAnyMomentLeavesTheOldStateOrTheNew) {
    // A temporary object, so the folder is released again before the first writer needs it.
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
            // Leaves without running the destructors and exit handlers that the fork copied from
            // the test.
            _exit(1);
        }
        // The parent must not keep a writing end, or the read that drains the pipe would wait
        // forever after the writer's death.
        close(reports[1]);
        // Waits for the first report, so the writer has opened the folder and is about to save
        // before the random delay starts.
        ASSERT_GT(read(reports[0], &saved, sizeof saved), 0);
        usleep(static_cast<useconds_t>(random.Range(0, 8000)));
        kill(writer, SIGKILL);
        // Once the writer has been waited for, its hold on the folder is gone and the file can be
        // opened here.
        waitpid(writer, nullptr, 0);
        // Reads up to the end of the pipe, which leaves the last report in saved.
        while (read(reports[0], &saved, sizeof saved) > 0) {
        }
        close(reports[0]);

        const PreferenceValues loaded = PreferencesFile(DataDir()).Load();
        // The save under way may have been completed before the kill, so the next number is
        // accepted as well. The next writer continues from the number found.
        if (loaded != Generation(saved)) ++saved;
        ASSERT_TRUE(loaded == Generation(saved)) << "round " << round;
    }
    // If no save had ever been completed, the rounds would have proved nothing.
    EXPECT_GT(saved, 0);
    // A load that had to fall back on the backup would have left a warning.
    EXPECT_THAT(Warnings(), IsEmpty());
}

} // namespace
} // namespace Tests
