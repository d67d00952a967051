/*
 * Checks the reading, writing and arithmetic of dates, then the clock that serves them. Dates go
 * through JSON text and back so that both directions are covered at once. The clock test sets a
 * fake time and a time zone, lets the engine run, pause and restart, and compares the time that
 * has passed.
 */
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

TEST(DateTime, ReadsIsoWithOrWithoutFractionAndOffset) {
    // Each pair is the text read and the text written back. An offset is turned into UTC: 01:00 at
    // +02:30 is 22:30 of the day before. Fractions are cut after seven digits and lose trailing
    // zeros. A text without an offset stays without "Z", and an offset that leads past either end
    // of time stops there.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-02-29T22:05:09Z", "2024-02-29T22:05:09Z"},
        {"2024-05-10T22:00:00.50", "2024-05-10T22:00:00.5"},
        {"2024-05-10T22:00:00.123456789012345678901Z", "2024-05-10T22:00:00.1234567Z"},
        {"2024-01-01T01:00:00.25+02:30", "2023-12-31T22:30:00.25Z"},
        {"2024-05-10T22:00:00-0500", "2024-05-11T03:00:00Z"},
        {"0001-01-01T00:00:00+02:00", "0001-01-01T00:00:00Z"},
        {"9999-12-31T23:59:59-10", "9999-12-31T23:59:59.9999999Z"}};
    for (const auto& [text, written] : cases)
        EXPECT_EQ(ToJson(FromJson<DateTime>(ToJson(std::string(text)))), ToJson(std::string(written)));
    EXPECT_TRUE(DateTime::ParseIso("0001-01-01T00:00:00")->IsZero());
}

TEST(DateTime, RefusesWhatIsNoTime) {
    // Among these, 2023 has no 29 February, there is no year 0, and hour 24, a bare decimal point
    // and trailing characters are refused.
    for (const char* text :
         {"", "2024-05-10", "2023-02-29T00:00:00", "0000-01-01T00:00:00", "2024-05-10T24:00:00", "2024-05-10T22:00:00.",
          "2024-05-10T22:00:00+25:00", "2024-05-10T22:00:00+02:", "2024-05-10T22:00:00Zx", "-024-05-10T22:00:00"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    // This format is month first, with two digits for month and day; seconds are required and
    // nothing may follow.
    for (const char* text : {"13/45/2024 10:00:00", "5/10/2024 10:00:00", "05/10/2024 10:00", "05/10/2024 10:00:00 "})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    EXPECT_THROW(FromJson<DateTime>(R"("yesterday")"), ReadError);
}

TEST(DateTime, ArithmeticCrossesMonthsAndStopsAtTheEndsOfTime) {
    const DateTime evening = *DateTime::Parse("02/28/2024 22:15:30");
    // Date() drops the time of day. As 2024 is a leap year, two days after 28 February is 1 March.
    EXPECT_EQ(evening.Date().AddDays(2).AddHours(11).ToString(), "03/01/2024 11:00:00");
    EXPECT_EQ(evening.SecondsSince(evening.AddSeconds(1.5)), -1.5);
    // Too large a step stops at the last year instead of overflowing, and NAN below changes
    // nothing.
    EXPECT_EQ(evening.AddDays(1e300).Year(), 9999);
    EXPECT_TRUE(evening.AddSeconds(-INFINITY).IsZero());
    EXPECT_EQ(evening.AddSeconds(NAN), evening);
    EXPECT_EQ(DateTime::FromUnixSeconds(1e9).ToIso(), "2001-09-09T01:46:40Z");
}

using FakeClock = EngineTest;

TEST_F(FakeClock, FollowsRealTimeThroughPausesAndRestarts) {
    RunFor(1);
    const DateTime start = *DateTime::FromParts(2024, 5, 10, 23);
    // The second argument is the zone in minutes: 23:00 UTC plus 120 is 01:00 of the next day, so
    // Today moves on as well.
    Clock::UseFake(start, 120);
    EXPECT_EQ(Clock::Now().ToIso(), "2024-05-11T01:00:00");
    EXPECT_EQ(Clock::Today().ToIso(), "2024-05-11T00:00:00");

    Time::SetScale(0);
    RunFor(2);
    Restart();
    Clock::Advance(60);
    RunFor(3);
    // 2 seconds while paused, 60 by Advance and 3 after the restart make 65; the second run before
    // UseFake does not count.
    EXPECT_NEAR(Clock::UtcNow().SecondsSince(start), 65, 0.001);

    Clock::UseReal();
    EXPECT_NEAR(Clock::UtcNow().UnixSeconds(), static_cast<double>(std::time(nullptr)), 5);
}

} // namespace
} // namespace Tests
