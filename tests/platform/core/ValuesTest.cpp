/*
 * Checks how plain values are rounded, parsed, rotated, drawn at random and saved as JSON, mostly
 * at the edges of their ranges. The JSON tests read a small record from text and write it back, so
 * one string comparison covers field order, defaults and clamping.
 */
#include "platform/core/Containers.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gmock/gmock.h>

#include <climits>

namespace Tests {
namespace {

using namespace Platform;

TEST(Rounding, GoesHalfToEvenAndNeverOverflows) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond an int stop at its
    // limits, and NaN gives 0.
    const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},        {2.5, 2},         {-2.5, -2},
                                            {2.51, 3}, {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(NumberTexts, ParseWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15);
    for (const char* text : {"", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    // A decimal comma, the special values and 1e99, which is beyond a float, are all refused.
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Rotations, SurviveEulerAnglesAndStayUprightWhenReversed) {
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    for (const Vec3& degrees : {Vec3(10, 20, 30), Vec3(-80, 170, -100), Vec3(90, 40, 0)})
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(FromEuler(degrees))), FromEuler(degrees))), 1, 1e-5);
    // Opposite directions have no cross product to turn about. The axis must be chosen, and here
    // it has to be z, which therefore stays put.
    const Quat aboutFace = FromToRotation({0, 1, 0}, {0, -1, 0});
    EXPECT_NEAR((aboutFace * Vec3(0, 1, 0)).y, -1, 1e-5);
    EXPECT_NEAR((aboutFace * Vec3(0, 0, 1)).z, 1, 1e-5);
}

TEST(RandomRanges, ExcludeTheUpperWholeNumber) {
    RandomStream stream(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(stream.Range(3, 3), 3);
}

enum class ESize { SMALL, LARGE };
ENUM_NAMES(ESize, SMALL, LARGE)

struct Parcel {
    std::string label;
    ESize size = ESize::SMALL;
    float weight = 0;
    OrderedMap<std::string, int> counts;
    std::shared_ptr<Parcel> inner;

    // The order here is the order in which the fields are written, whatever order the text had.
    RECORD_FIELDS(Parcel, label, size, weight, counts, inner)
};

TEST(SavedRecords, KeepTheirOrderAndSkipUnknownFields) {
    const auto parcel = FromJson<Parcel>(R"({"weight":2,"age":1,"label":"a\"b","size":1,"counts":{"z":1,"a":2}})");
    EXPECT_EQ(ToJson(parcel), R"({"label":"a\"b","size":1,"weight":2.0,"counts":{"z":1,"a":2},"inner":null})");
}

TEST(SavedRecords, ThatDoNotParseOrAreOfTheWrongShapeAreRefused) {
    // The second and third parse but are no objects, the fourth lacks its closing brace, and the
    // last is nested 5,000 deep.
    const std::string cases[] = {"", "[]", "null", R"({"label":3)", std::string(5000, '[') + std::string(5000, ']')};
    for (const std::string& text : cases) EXPECT_THROW(FromJson<Parcel>(text), ReadError) << text.substr(0, 40);
}

TEST(SavedRecords, KeepTheirDefaultForAFieldThatDoesNotReadAndDropAnEntryThatDoesNot) {
    const Log::Capture log;
    // A whole number that is too large is clamped, 4294967296 to 2147483647, while 1e300 leaves
    // the weight at its default. The bad label inside "inner" costs that field and not the whole
    // inner record.
    const auto parcel = FromJson<Parcel>(
        R"({"label":3,"size":"HUGE","weight":1e300,"counts":{"a":4294967296,"b":"x","c":2},"inner":{"label":[]}})");
    EXPECT_EQ(ToJson(parcel),
              R"({"label":"","size":0,"weight":0.0,"counts":{"a":2147483647,"c":2},"inner":{"label":"","size":0,)"
              R"("weight":0.0,"counts":{},"inner":null}})");

    // Content stays strict.
    EXPECT_THROW(JsonDocument(R"({"counts":{"b":"x"}})", "content", EJsonSource::Authored).Root().As<Parcel>(),
                 ReadError);
}

} // namespace
} // namespace Tests
