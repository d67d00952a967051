#include "framework/persistence/Persistence.h"
#include "framework/persistence/Stats.h"
#include "framework/persistence/XOREncryption.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Preferences.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Corvel;

struct Progress {
    int level = 0;
    std::vector<std::string> names;

    bool operator==(const Progress&) const = default;

    RECORD_FIELDS(Progress, level, names)
};

class PersistenceTest : public EngineTest {
protected:
    PersistenceTest() { Clock::UseFake(*DateTime::FromParts(2024, 5, 10, 20), 120); }
    ~PersistenceTest() override { Clock::UseReal(); }
};

TEST(XOREncryption, IsPaddedBase64OfTheBytesXoredWithTheRepeatedKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"3", "WA=="}, {"ke", "AAA="}, {"keyk", "AAAAAA=="}, {"é{}x", "qMwCFh0="}};
    for (const auto& [plain, scrambled] : cases) {
        EXPECT_EQ(XOREncryption::Encrypt(plain, "key"), scrambled);
        EXPECT_EQ(XOREncryption::Decrypt(scrambled, "key"), plain);
    }
    for (const char* text : {"WA=", "W===", "W A=", "WA==WA=="})
        EXPECT_FALSE(XOREncryption::Decrypt(text, "key")) << text;
}

TEST_F(PersistenceTest, ARecordIsScrambledWithTheInstallationsKeyAndSurvivesARestart) {
    EXPECT_EQ(Persistence::GetEncrypted("K", 4), 4);
    const Progress progress{3, {"Ёж"}};
    Persistence::SaveEncrypted("K", progress);
    Restart();

    EXPECT_EQ(Persistence::GetEncrypted<Progress>("K"), progress);
    const std::string id = Preferences::GetString("AM350XSUB");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(XOREncryption::Decrypt(Preferences::GetString("K_cr"), id + std::string(BuildSettings::SaveSuffix)),
              R"({"level":3,"names":["Ёж"]})");

    Preferences::SetString("AM350XSUB", "zzzzzzzz");
    EXPECT_EQ(Persistence::GetEncrypted<std::shared_ptr<Progress>>("K"), nullptr);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("K_cr")));
}

TEST_F(PersistenceTest, ThePlainFormComesFirstUntilTheNextSave) {
    Persistence::SaveEncrypted("K", 7);
    Preferences::SetString("K", "8");
    EXPECT_EQ(Persistence::GetEncrypted("K", 0), 8);
    Persistence::SaveEncrypted("K", 9);
    EXPECT_FALSE(Preferences::HasKey("K"));
    EXPECT_EQ(Persistence::GetEncrypted("K", 0), 9);
}

TEST_F(PersistenceTest, AnUnreadableFormIsLoggedAndLeavesNothingOfItselfInTheResult) {
    const Progress saved{3, {"a"}}, fallback{1};
    for (const char* plain : {"{\"level\":", "7", "null", R"([{"level":9}])", R"({"level":{"x":1}, "names":5)"}) {
        SCOPED_TRACE(plain);
        Persistence::SaveEncrypted("K", saved);
        Preferences::SetString("K", plain);
        EXPECT_EQ(Persistence::GetEncrypted("K", fallback), saved);
        EXPECT_THAT(Errors(), testing::SizeIs(1));

        Preferences::SetString("K_cr", "not base 64!");
        EXPECT_EQ(Persistence::GetEncrypted("K", fallback), fallback);
        EXPECT_THAT(Errors(), testing::SizeIs(2));
    }
}

TEST_F(PersistenceTest, AValueThatDoesNotReadCostsItsFieldOrItsEntryAloneWithOneWarning) {
    struct Case {
        const char* record;
        Progress read;
        /// What the warning says, or for a number beyond reach, the note.
        const char* place;
    };
    const Case cases[] = {{R"({"level":9,"names":5})", {9, {}}, "at /names: expected a list; it keeps its default"},
                          {R"({"level":"x","names":["a"]})", {0, {"a"}}, "at /level: expected a number"},
                          {R"({"level":2,"names":["a",5,"b"]})", {2, {"a", "b"}}, "at /names/1"},
                          {R"({"level":1e30,"names":[]})", {INT_MAX, {}}, "so it reads as 2147483647"},
                          {R"({"level":-99999999999,"names":[],"more":{"a":[1]}})", {INT_MIN, {}}, "-2147483648"}};
    for (const auto& [record, read, place] : cases) {
        Preferences::SetString("K", record);
        EXPECT_EQ(Persistence::GetEncrypted<Progress>("K"), read) << record;
        std::vector<std::string> lines = Warnings();
        if (lines.empty()) lines = Infos();
        EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("K: "), HasSubstr(place)))) << record;
    }
}

TEST_F(PersistenceTest, ARecordThatDoesNotParseIsReadFromTheBackupAndTheDamageKept) {
    for (const std::string damage : {"not base 64!", "AAAA"}) {
        SCOPED_TRACE(damage);
        Persistence::SaveEncrypted("K", Progress{3});
        Frames();
        Persistence::SaveEncrypted("K", Progress{4});
        Frames();
        Preferences::SetString("K_cr", damage);
        Frames();
        Restart();
        EXPECT_EQ(Persistence::GetEncrypted<Progress>("K"), Progress{4});
        EXPECT_THAT(Warnings(), ElementsAre(AllOf(HasSubstr("K_cr"), HasSubstr("read from the backup"))));
        std::filesystem::remove(DataDir() / "preferences.json.damaged");
        std::filesystem::remove(DataDir() / "preferences.json.damaged.2");
    }

    // Without a backup that reads, the record is lost as before, but the file is kept as it was.
    Preferences::SetString("K_cr", "AAAA");
    Frames();
    Preferences::SetString("K_cr", "BBBB");
    Frames();
    Restart();
    EXPECT_EQ(Persistence::GetEncrypted<Progress>("K", Progress{1}), Progress{1});
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("K_cr")));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "preferences.json.damaged"));
}

TEST_F(PersistenceTest, VisitsCountByLocalHourAtMostEveryHalfHour) {
    EXPECT_TRUE(Persistence::IsFirstTimePlaying());
    Persistence::AddVisitedTime(Clock::Now());
    Clock::Advance(29 * 60);
    Persistence::AddVisitedTime(Clock::Now());
    EXPECT_EQ(Preferences::GetString("LAST_ACTIVE_TIME"), "05/10/2024 22:00");
    Clock::Advance(60);
    Persistence::AddVisitedTime(Clock::Now());
    EXPECT_EQ(Preferences::GetString("VISITED_TIME"),
              R"({"visitedTimes":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,0]})");
    EXPECT_FALSE(Persistence::IsFirstTimePlaying());
}

TEST_F(PersistenceTest, TheFavouriteHourAndTheCountCopeWithAnyRecord) {
    struct Case {
        const char* record;
        int hour;
        bool isDamaged;
    };
    const Case cases[] = {{"", 11, false},
                          {"junk", 11, true},
                          {R"({"visitedTimes":[]})", 11, true},
                          {R"({"visitedTimes":null})", 11, true},
                          {R"({"visitedTimes":[9]})", 0, false},
                          {R"({"visitedTimes":[0,5,5,2]})", 1, false}};
    for (const auto& [record, hour, isDamaged] : cases) {
        Preferences::SetString("VISITED_TIME", record);
        EXPECT_EQ(Persistence::GetMostVisitedTime(), hour) << record;
        EXPECT_EQ(Warnings().size(), isDamaged ? 1U : 0U) << record;
        Clock::Advance(24 * 3600);
        Persistence::AddVisitedTime(Clock::Now());
        Warnings();
        EXPECT_THAT(Preferences::GetString("VISITED_TIME"), testing::EndsWith(",1,0]}")) << record;
    }
}

TEST_F(PersistenceTest, AStoredTimeThatDoesNotMatchItsFormatReadsAsZero) {
    Persistence::SaveTimeToPersist("T", Clock::Now().AddSeconds(5), true);
    EXPECT_EQ(Persistence::GetTimeFromPersistByKey("T", true), Clock::Now().AddSeconds(5));
    EXPECT_TRUE(Persistence::GetTimeFromPersistByKey("absent", true).IsZero());
    EXPECT_TRUE(Persistence::GetTimeFromPersist("13/45/2024 10:00", false).IsZero());
    EXPECT_THAT(Infos(), ElementsAre("Error parsing Time!"));
}

TEST_F(PersistenceTest, StatisticsAreZeroWithoutDataAndComeBackAfterASave) {
    Stats& stats = Object::Create("Stats").AddComponent<Stats>();
    EXPECT_EQ(stats.Set_INT("kills", 3), 0);
    stats.BeginPlay("STATS");
    EXPECT_EQ(stats.Set_INT("kills", 3), 3);
    EXPECT_EQ(stats.Set_FLOAT("", 3), 0);
    EXPECT_EQ(stats.data->DeltaStat("kills", -0.5f), 2.5f);
    EXPECT_EQ(stats.Get_INT("kills"), 2);
    EXPECT_EQ(stats.Set_DT("seen", Clock::Now().AddSeconds(0.5)), Clock::Now());
    stats.Save();
    Clock::Advance(60);
    EXPECT_EQ(ToJson(Stats::Load("STATS")),
              R"({"fData":{"Placeholder":123.0,"kills":2.5},)"
              R"("sData":{"DateTime_Created":"05/10/2024 20:00:00","seen":"05/10/2024 22:00:00"}})");
}

} // namespace
} // namespace Tests
