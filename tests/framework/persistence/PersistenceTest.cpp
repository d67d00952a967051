/*
 * Tests how records are scrambled, saved and read back, and above all what happens when the saved
 * data is damaged. A record lives under its key plus "_cr", and an unscrambled form under the bare
 * key is read first. Frames() commits the preferences and moves the commit before into the backup,
 * and Restart() starts again from the files. Most damage tests follow that pattern: commit a good
 * record, commit the damage, restart, read, then restart once more to see that the repair was
 * saved. The last tests cover visit times and statistics, which are stored by other means.
 */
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

// A record without required fields: a field that does not read falls back to its default, and the
// rest is kept.
struct Progress {
    int level = 0;
    std::vector<std::string> names;

    bool operator==(const Progress&) const = default;

    RECORD_FIELDS(Progress, level, names)
};

class PersistenceTest : public EngineTest {
protected:
    // 20:00 with an offset of 120 minutes, so local time is 22:00. The expected texts below tell
    // the two apart.
    PersistenceTest() { Clock::UseFake(*DateTime::FromParts(2024, 5, 10, 20), 120); }
    ~PersistenceTest() override { Clock::UseReal(); }
};

TEST(XOREncryption, IsPaddedBase64OfTheBytesXoredWithTheRepeatedKey) {
    // The first byte of "3" is 0x33, xored with "k", 0x6B, gives 0x58, which is "WA==" in Base64.
    // In "keyk" each byte meets its equal, which shows that the key starts over at the fourth. The
    // last case shows that bytes are xored, not characters.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"3", "WA=="}, {"ke", "AAA="}, {"keyk", "AAAAAA=="}, {"é{}x", "qMwCFh0="}};
    for (const auto& [plain, scrambled] : cases) {
        EXPECT_EQ(XOREncryption::Encrypt(plain, "key"), scrambled);
        EXPECT_EQ(XOREncryption::Decrypt(scrambled, "key"), plain);
    }
    // A length that is no multiple of four, too much padding, a space, and text after the padding:
    // each gives no result, not a part of one.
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
    // The key is the stored id followed by the build's suffix, and the scrambled text is the plain
    // JSON of the record.
    EXPECT_EQ(XOREncryption::Decrypt(Preferences::GetString("K_cr"), id + std::string(BuildSettings::SaveSuffix)),
              R"({"level":3,"names":["Ёж"]})");

    Preferences::SetString("AM350XSUB", "zzzzzzzz");
    // Under another id the text no longer reads. Without a default given, a shared_ptr comes back
    // null.
    EXPECT_EQ(Persistence::GetEncrypted<std::shared_ptr<Progress>>("K"), nullptr);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("K_cr")));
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
    // Cut short, of another kind, empty, or wrong inside. The list with a level of 9 and the last
    // text have readable parts, and none of these may show up in the result.
    for (const char* plain : {"{\"level\":", "7", "null", "{}", R"([{"level":9}])", R"({"level":{"x":1}, "names":5)"}) {
        SCOPED_TRACE(plain);
        Persistence::SaveEncrypted("K", saved);
        Preferences::SetString("K", plain);
        EXPECT_EQ(Persistence::GetEncrypted("K", fallback), saved);
        EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("read from its scrambled form")));
        EXPECT_FALSE(Preferences::HasKey("K")) << "the record read is written back, without the damaged plain form";

        Preferences::SetString("K_cr", "not base 64!");
        EXPECT_EQ(Persistence::GetEncrypted("K", fallback), fallback);
        EXPECT_THAT(Warnings(), ElementsAre(AllOf(HasSubstr("K_cr"), HasSubstr("starts afresh"))));
        // Another default is passed here on purpose: getting the first one back proves that it was
        // saved in place of the damage.
        EXPECT_EQ(Persistence::GetEncrypted("K", saved), fallback) << "the default stands in for the damage";
        EXPECT_THAT(Warnings(), IsEmpty());
    }
}

TEST_F(PersistenceTest, AValueThatDoesNotReadCostsItsFieldOrItsEntryAloneWithOneWarning) {
    struct Case {
        const char* record;
        Progress read;
        /// What the warning says, or for a number beyond reach, the note.
        const char* place;
    };
    // In order: a list that is a number, a number that is a text, one bad entry in a list, which
    // alone is dropped, and numbers beyond the range of int, which stop at its ends. The unknown
    // field "more" is ignored.
    const Case cases[] = {{R"({"level":9,"names":5})", {9, {}}, "at /names: expected a list; it keeps its default"},
                          {R"({"level":"x","names":["a"]})", {0, {"a"}}, "at /level: expected a number"},
                          {R"({"level":2,"names":["a",5,"b"]})", {2, {"a", "b"}}, "at /names/1"},
                          {R"({"level":1e30,"names":[]})", {INT_MAX, {}}, "so it reads as 2147483647"},
                          {R"({"level":-99999999999,"names":[],"more":{"a":[1]}})", {INT_MIN, {}}, "-2147483648"}};
    for (const auto& [record, read, place] : cases) {
        Preferences::SetString("K", record);
        EXPECT_EQ(Persistence::GetEncrypted<Progress>("K"), read) << record;
        std::vector<std::string> lines = Warnings();
        // A number cut to the range is only a note, so it is looked for there when there is no
        // warning.
        if (lines.empty()) lines = Infos();
        EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("K: "), HasSubstr(place)))) << record;
    }
}

TEST_F(PersistenceTest, ARecordThatDoesNotParseIsReadFromTheBackupAndTheDamageKept) {
    // The first is not Base64. The second is, but does not give JSON once it is unscrambled.
    for (const std::string damage : {"not base 64!", "AAAA"}) {
        SCOPED_TRACE(damage);
        Persistence::SaveEncrypted("K", Progress{3});
        Frames();
        // A second commit, so the backup has to give the 4 committed last before the damage, not
        // the older 3.
        Persistence::SaveEncrypted("K", Progress{4});
        Frames();
        Preferences::SetString("K_cr", damage);
        Frames();
        Restart();
        EXPECT_EQ(Persistence::GetEncrypted<Progress>("K"), Progress{4});
        EXPECT_THAT(Warnings(), ElementsAre(AllOf(HasSubstr("K_cr"), HasSubstr("read from the backup"))));
        // Takes away the kept files, so each round starts without them.
        std::filesystem::remove(DataDir() / "preferences.json.damaged");
        std::filesystem::remove(DataDir() / "preferences.json.damaged.2");
    }

    // Without a backup that reads, the record is lost as before, but the file is kept as it was.
    Preferences::SetString("K_cr", "AAAA");
    Frames();
    // Another commit, so the backup now holds "AAAA" and neither copy reads.
    Preferences::SetString("K_cr", "BBBB");
    Frames();
    Restart();
    EXPECT_EQ(Persistence::GetEncrypted<Progress>("K", Progress{1}), Progress{1});
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("K_cr")));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "preferences.json.damaged"));
}

/// A record that holds nothing without its list.
struct Shelf {
    // When this list is missing, empty or of another kind, the whole record counts as holding
    // nothing and the backup is tried. Progress, which names no such field, would just keep its
    // default.
    static constexpr std::array RequiredFields{std::string_view("books")};

    std::vector<std::string> books;
    int shelves = 0;

    bool operator==(const Shelf&) const = default;

    RECORD_FIELDS(Shelf, books, shelves)
};

std::string Scrambled(std::string_view a_json) {
    // Uses the current key, so the damage is in the JSON itself and not in the scrambling.
    return XOREncryption::Encrypt(a_json, Persistence::CryptoKey());
}

// Adds to the fixture what the damage tests share: a good record and a good number in the backup,
// and the files kept after damage.
class RecordDamageTest : public PersistenceTest {
protected:
    /// The good record is committed, then the damage, so that the backup holds the good one; and the game starts again.
    void Damage(const std::function<void()>& a_damage) {
        Persistence::SaveEncrypted("K", Good);
        Persistence::SaveEncrypted("N", 7);
        // This commit and the one after the damage have to stay apart. In a single commit the
        // damage would replace the good record before any backup held it.
        Frames();
        a_damage();
        Frames();
        Restart();
    }

    bool IsKept() const { return std::filesystem::exists(DataDir() / "preferences.json.damaged"); }

    void ForgetKeptFiles() const {
        // The backup goes too, so that the next round can read only what its own commits put
        // there.
        for (const char* name : {"preferences.json.damaged", "preferences.json.damaged.2", "preferences.json.bak"})
            std::filesystem::remove(DataDir() / name);
    }

    static inline const Shelf Good{{"Ёж", "Ant"}, 2};
};

TEST_F(RecordDamageTest, ARecordThatHoldsNothingOrIsMissingIsReadFromTheBackupAndWrittenBackAtOnce) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"null", [] { Preferences::SetString("K_cr", Scrambled("null")); }},
        {"empty", [] { Preferences::SetString("K_cr", Scrambled("{}")); }},
        {"a number", [] { Preferences::SetString("K_cr", Scrambled("5")); }},
        {"a list", [] { Preferences::SetString("K_cr", Scrambled(R"([{"books":["a"]}])")); }},
        {"no list", [] { Preferences::SetString("K_cr", Scrambled(R"({"shelves":2})")); }},
        {"a null list", [] { Preferences::SetString("K_cr", Scrambled(R"({"books":null})")); }},
        {"an empty list", [] { Preferences::SetString("K_cr", Scrambled(R"({"books":[]})")); }},
        {"an object for the list", [] { Preferences::SetString("K_cr", Scrambled(R"({"books":{},"shelves":2})")); }},
        {"a text for the list", [] { Preferences::SetString("K_cr", Scrambled(R"({"books":"","shelves":2})")); }},
        {"a number for the list", [] { Preferences::SetString("K_cr", Scrambled(R"({"books":0,"shelves":2})")); }},
        {"an empty text", [] { Preferences::SetString("K_cr", ""); }},
        {"a number for the text", [] { Preferences::SetInt("K_cr", 3); }},
        {"not Base64", [] { Preferences::SetString("K_cr", "not base 64!"); }},
        {"missing", [] { Preferences::DeleteKey("K_cr"); }},
        {"under its plain name",
         [] {
             // The scrambled text under the bare key is taken for the plain form and does not
             // parse, and the scrambled form is gone, so only the backup is left.
             Preferences::SetString("K", Preferences::GetString("K_cr"));
             Preferences::DeleteKey("K_cr");
         }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        Damage(damage);
        EXPECT_EQ(Persistence::GetEncrypted<Shelf>("K"), Good);
        EXPECT_THAT(Warnings(), ElementsAre(AllOf(HasSubstr("K"), HasSubstr("read from the backup"))));
        EXPECT_TRUE(IsKept());
        EXPECT_FALSE(Preferences::HasKey("K"));
        // The record read from the backup has been set again but not committed; this frame commits
        // it, and the second start reads it without a warning.
        Frames();
        Restart();
        EXPECT_EQ(Persistence::GetEncrypted<Shelf>("K"), Good);
        EXPECT_THAT(Warnings(), IsEmpty()) << "the record was written back";
        ForgetKeptFiles();
    }
}

TEST_F(RecordDamageTest, ANumberOfAnotherKindIsReadFromTheBackupAndWithoutOneStartsAfreshOnce) {
    // A text with a digit, an object and a list are not taken for the number 7, even where it
    // could be dug out of them.
    for (const char* json : {"null", R"("7")", R"({"a":7})", "[7]"}) {
        SCOPED_TRACE(json);
        Damage([&] { Preferences::SetString("N_cr", Scrambled(json)); });
        EXPECT_EQ(Persistence::GetEncrypted("N", 1), 7);
        EXPECT_THAT(Warnings(), ElementsAre(AllOf(HasSubstr("N_cr"), HasSubstr("read from the backup"))));
        Frames();
        Restart();
        EXPECT_EQ(Persistence::GetEncrypted("N", 1), 7);
        ForgetKeptFiles();
    }

    // Damage in both: the default, once, and the file as it was read is kept.
    Preferences::SetString("N_cr", Scrambled("{}"));
    Frames();
    // Any other change makes a new commit, which moves the damaged record into the backup as well.
    Preferences::SetInt("OTHER", 1);
    Frames();
    Restart();
    EXPECT_EQ(Persistence::GetEncrypted("N", 1), 1);
    EXPECT_THAT(Warnings(), ElementsAre(AllOf(HasSubstr("N_cr"), HasSubstr("starts afresh"))));
    EXPECT_TRUE(IsKept());
    Frames();
    Restart();
    // The default of the first read was saved, so the 5 passed here is not used.
    EXPECT_EQ(Persistence::GetEncrypted("N", 5), 1);
    EXPECT_THAT(Warnings(), IsEmpty());
    // The second start found nothing to repair, so no second file was kept.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "preferences.json.damaged.2"));

    // Absent from both: a first play, without a word.
    EXPECT_EQ(Persistence::GetEncrypted<std::shared_ptr<Shelf>>("NEW"), nullptr);
    EXPECT_THAT(Warnings(), IsEmpty());
    // A default for a key that never existed is not saved, unlike one that stands in for damage.
    EXPECT_FALSE(Preferences::HasKey("NEW_cr"));
}

TEST_F(RecordDamageTest, AMendIsWrittenBackAndKeepsTheFileOnce) {
    // Nothing is damaged here: the repair comes from the caller's function alone.
    Damage([] {});
    const auto mend = [](Shelf& o_shelf) {
        // Says KEPT once there is nothing left to change. A function that always said MENDED would
        // have the record written and the file kept at each read.
        if (o_shelf.shelves <= 1) return Persistence::EMend::KEPT;
        o_shelf.shelves = 1;
        return Persistence::EMend::MENDED;
    };
    EXPECT_EQ(Persistence::GetEncrypted("K", Shelf(), mend).shelves, 1);
    EXPECT_TRUE(IsKept());
    Frames();
    Restart();
    // Read without the function, so the 1 can only come from the saved record.
    EXPECT_EQ(Persistence::GetEncrypted<Shelf>("K").shelves, 1);
    EXPECT_EQ(Persistence::GetEncrypted("K", Shelf(), mend).shelves, 1);
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "preferences.json.damaged.2"));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RecordDamageTest, ARecordThatItsOwnerSaysHoldsNothingIsReadFromTheBackupWithOneWarning) {
    // What holds nothing is the owner's to say: here a shelf without books, which the type itself would read.
    const auto mend = [](Shelf& o_shelf) {
        // The JSON is sound and the required list has an entry, so only this answer can send the
        // reader to the backup. The backup's record is good by the same test.
        if (o_shelf.books == std::vector<std::string>{"none"}) return Persistence::EMend::HOLDS_NOTHING;
        return Persistence::EMend::KEPT;
    };
    Damage([] { Preferences::SetString("K_cr", Scrambled(R"({"books":["none"],"shelves":9})")); });
    EXPECT_EQ(Persistence::GetEncrypted("K", Shelf(), mend), Good);
    EXPECT_THAT(Warnings(),
                ElementsAre(AllOf(HasSubstr("K_cr"), HasSubstr("holds nothing"), HasSubstr("read from the backup"))));
    EXPECT_TRUE(IsKept());
    Frames();
    Restart();
    EXPECT_EQ(Persistence::GetEncrypted("K", Shelf(), mend), Good);
    EXPECT_THAT(Warnings(), IsEmpty()) << "the backup's record was written back";
    ForgetKeptFiles();

    // Nothing in the backup either: the default, once.
    Preferences::SetString("K_cr", Scrambled(R"({"books":["none"]})"));
    Frames();
    Preferences::SetInt("OTHER", 1);
    Frames();
    Restart();
    // With "none" in both copies the caller's default is returned, here told apart from an empty
    // Shelf by its 4.
    EXPECT_EQ(Persistence::GetEncrypted("K", Shelf{{}, 4}, mend), (Shelf{{}, 4}));
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("starts afresh")));
}

TEST_F(RecordDamageTest, TheInstallationsKeyIsTheOneThatReadsTheRecordsAndNeverANewOne) {
    // The first 36 characters are the id (8 + 4 + 4 + 4 + 12 digits and four dashes); the rest is
    // the build's suffix.
    const std::string id = Persistence::CryptoKey().substr(0, 36);
    for (const char* damage : {"removed", "empty", "changed"}) {
        SCOPED_TRACE(damage);
        Damage([&] {
            // Compared as string_view, since == on two char pointers compares addresses.
            if (damage == std::string_view("removed")) Preferences::DeleteKey("AM350XSUB");
            if (damage == std::string_view("empty")) Preferences::SetString("AM350XSUB", "");
            if (damage == std::string_view("changed")) Preferences::SetString("AM350XSUB", "zzzzzzzz");
        });
        // A number written under another key may well read as a number: a copy that the backup holds too is its.
        EXPECT_EQ(Persistence::GetEncrypted("N", 1), 7);
        EXPECT_EQ(Persistence::GetEncrypted<Shelf>("K"), Good);
        // One warning, and about the id alone: the records were never damaged and read as before
        // once the id is back from the backup.
        EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("AM350XSUB")));
        EXPECT_EQ(Preferences::GetString("AM350XSUB"), id);
        EXPECT_TRUE(IsKept());
        Frames();
        Restart();
        EXPECT_EQ(Persistence::GetEncrypted<Shelf>("K"), Good);
        EXPECT_EQ(Persistence::GetEncrypted("N", 1), 7);
        EXPECT_THAT(Warnings(), IsEmpty());
        ForgetKeptFiles();
    }
}

TEST_F(RecordDamageTest, WhatThisRunWroteUnderAWrongKeyIsScrambledAnewWithTheRightOne) {
    Damage([] { Preferences::SetString("AM350XSUB", "zzzzzzzz"); });
    // Saved before any read has shown that the id is wrong, so this is scrambled with the wrong
    // key. The read of K below brings the right one back, and a record left as it was would no
    // longer read.
    Persistence::SaveEncrypted("NEW", 3);
    EXPECT_EQ(Persistence::GetEncrypted<Shelf>("K"), Good);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("AM350XSUB")));
    Frames();
    Restart();
    EXPECT_EQ(Persistence::GetEncrypted("NEW", 0), 3);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(PersistenceTest, VisitsCountByLocalHourAtMostEveryHalfHour) {
    EXPECT_TRUE(Persistence::IsFirstTimePlaying());
    Persistence::AddVisitedTime(Clock::Now());
    Clock::Advance(29 * 60);
    Persistence::AddVisitedTime(Clock::Now());
    // The visit after 29 minutes is not counted and leaves the time of the last one alone;
    // otherwise the next, one minute later, would not count either.
    EXPECT_EQ(Preferences::GetString("LAST_ACTIVE_TIME"), "05/10/2024 22:00");
    Clock::Advance(60);
    Persistence::AddVisitedTime(Clock::Now());
    // Both visits, at 22:00 and 22:30, fall in local hour 22. In UTC it would be hour 20.
    EXPECT_EQ(Preferences::GetString("VISITED_TIME"),
              R"({"visitedTimes":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,0]})");
    EXPECT_FALSE(Persistence::IsFirstTimePlaying());
}

TEST_F(PersistenceTest, ALastVisitSavedUnderAClockSetAheadReadsAsNowSoThatVisitsCountAgain) {
    // A day ahead is a flight westwards, which the local time of the last visit may well show.
    Preferences::SetString("LAST_ACTIVE_TIME", "05/11/2024 20:00");
    Persistence::AddVisitedTime(Clock::Now());
    EXPECT_THAT(Warnings(), IsEmpty());
    EXPECT_EQ(Preferences::GetString("LAST_ACTIVE_TIME"), "05/11/2024 20:00");

    Preferences::SetString("LAST_ACTIVE_TIME", "05/31/2099 10:00");
    Persistence::AddVisitedTime(Clock::Now());
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("LAST_ACTIVE_TIME: 05/31/2099 10:00 is later than now")));
    // The far time is replaced by now, so the half hour runs from 22:00 and the visit at 22:30
    // counts.
    EXPECT_EQ(Preferences::GetString("LAST_ACTIVE_TIME"), "05/10/2024 22:00");
    Clock::Advance(30 * 60);
    Persistence::AddVisitedTime(Clock::Now());
    EXPECT_THAT(Warnings(), IsEmpty());
    EXPECT_EQ(Preferences::GetString("LAST_ACTIVE_TIME"), "05/10/2024 22:30");
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 22);
}

TEST_F(PersistenceTest, TheFavouriteHourAndTheCountCopeWithAnyRecord) {
    struct Case {
        const char* record;
        int hour;
        bool isDamaged;
    };
    // Without any count the hour is 11. An empty text is no damage, but a list with fewer than 24
    // hours is, though its counts are used. Of the two equal fives the earlier hour, 1, wins.
    const Case cases[] = {{"", 11, false},
                          {"junk", 11, true},
                          {R"({"visitedTimes":[]})", 11, true},
                          {R"({"visitedTimes":null})", 11, true},
                          {R"({"visitedTimes":[9]})", 0, true},
                          {R"({"visitedTimes":[0,5,5,2]})", 1, true}};
    for (const auto& [record, hour, isDamaged] : cases) {
        Preferences::SetString("VISITED_TIME", record);
        EXPECT_EQ(Persistence::GetMostVisitedTime(), hour) << record;
        EXPECT_EQ(Warnings().size(), isDamaged ? 1U : 0U) << record;
        // A whole day keeps the local hour at 22 and is well past the half hour between visits.
        Clock::Advance(24 * 3600);
        Persistence::AddVisitedTime(Clock::Now());
        // Reading the warnings also empties the list, so they are not counted in the next round.
        Warnings();
        // Hour 22 counts one and hour 23 none, so a short or unreadable list has been brought to
        // its full 24 places.
        EXPECT_THAT(Preferences::GetString("VISITED_TIME"), testing::EndsWith(",1,0]}")) << record;
    }
}

TEST_F(RecordDamageTest, AnHourThatDoesNotReadOrIsBelowZeroCountsZeroWhereItStandsAndTheMendIsWrittenBack) {
    std::vector<std::string> hours(24, "1");
    hours[3] = "\"x\"";
    hours[7] = "-1";
    hours[20] = "5";
    Preferences::SetString("VISITED_TIME", fmt::format(R"({{"visitedTimes":[{}]}})", fmt::join(hours, ",")));
    Frames();
    Restart();
    // The bad entries have to stay as zeros. Dropped, as in an ordinary list, the one at place 3
    // would shift the five down to hour 19.
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 20);
    EXPECT_THAT(Warnings(),
                ElementsAre(AllOf(HasSubstr("/visitedTimes/3"), HasSubstr("2 hour(s) in all count 0 where"))));
    EXPECT_EQ(Preferences::GetString("VISITED_TIME"),
              R"({"visitedTimes":[1,1,1,0,1,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,5,1,1,1]})");
    EXPECT_TRUE(IsKept());
    Frames();
    Restart();
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 20);
    EXPECT_THAT(Warnings(), IsEmpty());

    // A record that holds nothing is read from the backup like any other.
    Preferences::SetString("VISITED_TIME", R"({"visitedTimes":null})");
    Frames();
    // The mended record was committed before this damage, so the backup has it.
    Restart();
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 20);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("read from the backup")));
}

TEST_F(PersistenceTest, AStoredTimeThatDoesNotMatchItsFormatReadsAsZero) {
    Persistence::SaveTimeToPersist("T", Clock::Now().AddSeconds(5), true);
    EXPECT_EQ(Persistence::GetTimeFromPersistByKey("T", true), Clock::Now().AddSeconds(5));
    EXPECT_TRUE(Persistence::GetTimeFromPersistByKey("absent", true).IsZero());
    EXPECT_TRUE(Persistence::GetTimeFromPersist("13/45/2024 10:00", false).IsZero());
    // One note, for the month 13; a key that is absent gives zero without a word.
    EXPECT_THAT(Infos(), ElementsAre("Error parsing Time!"));
}

TEST_F(PersistenceTest, StatisticsAreZeroWithoutDataAndComeBackAfterASave) {
    Stats& stats = Object::Create("Stats").AddComponent<Stats>();
    // Before BeginPlay() there is no data, so the value is not kept and 0 comes back.
    EXPECT_EQ(stats.Set_INT("kills", 3), 0);
    stats.BeginPlay("STATS");
    EXPECT_EQ(stats.Set_INT("kills", 3), 3);
    EXPECT_EQ(stats.Set_FLOAT("", 3), 0);
    // Whole and fractional statistics share one table: the 3 set as an int becomes 2.5, and
    // Get_INT then cuts it to 2.
    EXPECT_EQ(stats.data->DeltaStat("kills", -0.5f), 2.5f);
    EXPECT_EQ(stats.Get_INT("kills"), 2);
    // Times are kept in whole seconds, so the half second is lost.
    EXPECT_EQ(stats.Set_DT("seen", Clock::Now().AddSeconds(0.5)), Clock::Now());
    stats.Save();
    // Moves the clock so that a time made up at loading, not read from the save, would show as a
    // minute later.
    Clock::Advance(60);
    EXPECT_EQ(ToJson(Stats::Load("STATS")),
              R"({"fData":{"Placeholder":123.0,"kills":2.5},)"
              R"("sData":{"DateTime_Created":"05/10/2024 20:00:00","seen":"05/10/2024 22:00:00"}})");
}

} // namespace
} // namespace Tests
