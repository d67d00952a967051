/*
 * Checks the small helpers for texts, numbers, curves, random draws, lists, hierarchy searches,
 * team tags, sprites and web pages. Most tests feed literal values to a function and compare the
 * result, often from a table of cases. The later ones spawn objects from JSON first, and the
 * sprite test runs frames so that its loads can finish before it looks.
 */
#include "framework/core/Hierarchy.h"

#include "framework/core/Application.h"
#include "framework/core/Lists.h"
#include "framework/core/Numbers.h"
#include "framework/core/Polynomials.h"
#include "framework/core/Sprites.h"
#include "framework/core/TeamTag.h"
#include "framework/core/Texts.h"
#include "platform/host/Device.h"
#include "platform/ui/Image.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

using namespace ExtensionMethods;
using Helpers = FrameworkTest;

TEST_F(Helpers, ShortenBigNumbers) {
    // Digits beyond the shown ones are cut, not rounded: 123456 gives 123.4K, not 123.5K. Numbers
    // come as strings because 10^68 fits no built-in integer. That value is 100 × 10^66 and still
    // has a suffix; one more zero runs past the last one and gets " o_O". Empty input gives "-1".
    const std::pair<std::string, std::string> cases[] = {{"", "-1"},
                                                         {"7", "7"},
                                                         {"999", "999"},
                                                         {"1000", "1.00K"},
                                                         {"12345", "12.3K"},
                                                         {"123456", "123.4K"},
                                                         {"1234567", "1.2M"},
                                                         {"1" + std::string(68, '0'), "100.0AR"},
                                                         {"1" + std::string(69, '0'), "1.0 o_O"}};
    for (const auto& [digits, text] : cases) EXPECT_EQ(GetBigNumWithPrefix(digits, false), text);
    // The flag puts a space before the suffix, and it stays even when there is no suffix.
    EXPECT_EQ(GetBigNumWithPrefix("7", true), "7 ");
    EXPECT_EQ(GetBigNumWithPrefix("1000", true), "1.00 K");
}

TEST_F(Helpers, WriteDecimalsWithTheMarkOfTheLanguage) {
    using enum Constants::ELang;
    // The float cases carry binary errors that must be rounded away: 100.3F - 100.2F is about
    // 0.1000061. Two decimals must survive by default (0.55), yet -0.0001 has to become "0"
    // without a minus sign. Whole values show no mark at all.
    const std::tuple<Constants::ELang, double, std::string> cases[] = {
        {EN, 2.9, "2.9"},       {DE, 2.9, "2,9"},   {FR, 0.55, "0,55"},       {ES, 2.9F, "2,9"},
        {IT, -12.5, "-12,5"},   {PT, 1.25, "1,25"}, {RU, 0.1F + 0.2F, "0,3"}, {TR, 3, "3"},
        {ID, 1234.5, "1234,5"}, {JA, 2.9, "2.9"},   {ZH, 0.55, "0.55"},       {KO, 10, "10"},
        {HI, 2.9, "2.9"},       {NONE, 2.9, "2.9"}, {DE, -0.0001, "0"},       {FR, 100.3F - 100.2F, "0,1"}};
    for (const auto& [lang, value, text] : cases) EXPECT_EQ(DecimalText(value, lang), text) << EnumName(lang);
    // 2.96 rounds to 3.0, whose zero and mark are then dropped.
    EXPECT_EQ(DecimalText(2.96, DE, 1), "3");
    EXPECT_EQ(DecimalText(2.94, DE, 1), "2,9");
    EXPECT_EQ(DecimalText(7.5, EN, 0), "8");
}

TEST_F(Helpers, SplitAndWriteTexts) {
    EXPECT_THAT(AsList(" a , b,,c \r\n"), ElementsAre("a", "b", "c"));
    // Percentages are cut down, so 99.9 shows as 99 and an unfinished value does not read as 100.
    EXPECT_EQ(ToPercent(0.999F, true), "99%");
    EXPECT_EQ(ToPercent(1, false), "100");
    EXPECT_EQ(Utils::ListToString(std::vector{1, 2}), "( 1\t2\t )");
    // A null element leaves no trace, not even its tab.
    EXPECT_EQ(Utils::ListToString(std::vector{ItemPtr(), std::make_shared<Item>("A", "b", 1)}),
              "( Item: A/b [1/0]\t )");
    // Each UTF-16 unit is XORed with the key: 'a' 0x61 ^ 3 = 0x62 'b', and the reverse. Running it
    // twice with the same key restores the text.
    EXPECT_EQ(Utils::XorEncryption(u"ab", 3), u"ba");
}

// The two helpers turn opposite ways: Angle grows clockwise from up and stays positive (left is
// 270, not -90), while Rotate goes counter-clockwise, so rotating (1, 0) by 90 takes its Angle
// from 90 to 0.
TEST_F(Helpers, MeasureAnglesFromUpAndRotateCounterClockwise) {
    for (const auto& [vector, degrees] :
         {std::pair{Vec2(0, 1), 0}, {Vec2(1, 0), 90}, {Vec2(0, -1), 180}, {Vec2(-1, 0), 270}}) {
        EXPECT_NEAR(Angle(vector), degrees, 1e-3);
    }
    EXPECT_NEAR(glm::distance(Rotate({1, 0}, 90), Vec2(0, 1)), 0, 1e-6);
}

TEST_F(Helpers, SolveAndRemapCurves) {
    // Coefficients start at the highest power: 1·8 + 2·4 + 3·2 + 4 = 26. The extra parentheses
    // keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_FLOAT_EQ((CubicFunction{1, 2, 3, 4}.Value(2)), 26);
    EXPECT_FLOAT_EQ((QuadraticFunction{1, 0, 0}.GetPositiveRootFor(4)), 2);
    // A negative leading coefficient swaps the order of the two roots, and the positive one must
    // still be chosen.
    EXPECT_FLOAT_EQ((QuadraticFunction{-1, 0, 0}.GetPositiveRootFor(-4)), 2);
    // Without a square term the formula would divide by zero; 2x + 1 = 5 is solved as a line. The
    // default-constructed function below returns the requested value itself.
    EXPECT_FLOAT_EQ((QuadraticFunction{0, 2, 1}.GetPositiveRootFor(5)), 2);
    EXPECT_FLOAT_EQ(QuadraticFunction{}.GetPositiveRootFor(5), 5);
    // Unclamped, 15 on a 0 to 10 scale continues past the end to 1.5; clamped, it stops at 1.
    EXPECT_FLOAT_EQ(Utils::Remap(15, {0, 10}, {0, 1}, false), 1.5F);
    EXPECT_FLOAT_EQ(Utils::Remap(15, {0, 10}, {0, 1}, true), 1);
}

TEST_F(Helpers, DrawWithinTheirBounds) {
    // The upper bound is excluded and numbers don't repeat, so five draws use up 0 to 4. Asking
    // for a sixth gives an empty list, not a shorter one.
    EXPECT_THAT(RndNums(0, 5, 5), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(RndNums(0, 5, 6), IsEmpty());

    std::set<int> near;
    std::set<std::vector<int>> orders;
    // Enough rounds to make a chance failure negligible: with even odds, one given order of three
    // stays unseen with probability (5/6)^200, about 1.5e-16.
    for (int i = 0; i < 200; ++i) {
        near.insert(RandomNear(1, 5));
        std::vector<int> numbers = RndNums(0, 4, 3);
        EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 3U);
        // Each shuffle starts from the same order, so the set can reach exactly 3! = 6
        // arrangements.
        numbers = {1, 2, 3};
        Shuffle(numbers);
        orders.insert(numbers);
    }
    EXPECT_THAT(near, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(orders.size(), 6U);
}

TEST_F(Helpers, GiveDefaultsOutsideAListAndCopyItsRecords) {
    const std::vector items{std::make_shared<Item>("A", "b", 1)};
    EXPECT_EQ(GetSafe(items, -1), nullptr);
    EXPECT_EQ(GetSafe(items, 1), nullptr);
    // For a value type the default is all zeros, alpha included.
    EXPECT_EQ(GetSafe(std::vector<Color>(), 0), (Color{0, 0, 0, 0}));
    EXPECT_EQ(ExtensionMethods::Random(std::vector<ItemPtr>()), nullptr);

    const std::vector copies = CopyList(items);
    // The copy holds new records with equal values, so changing one leaves the source list alone.
    EXPECT_NE(copies[0], items[0]);
    EXPECT_EQ(*copies[0], *items[0]);
}

TEST_F(Helpers, SearchTheHierarchyDepthFirst) {
    Transform* root = &Spawn(R"({"children": {
        "A": {"children": {"B": {"active": false, "components": {"TeamTag": {"teamId": 1}}}}},
        "B": {"components": {"TeamTag": {"teamId": 2}}}}})")
                           .GetTransform();

    // Depth first means the inactive B inside A is met before the root's own child B, though that
    // one is nearer.
    EXPECT_EQ(FindTransformByNameAndGetComponent<TeamTag>(root, "B")->teamId, 1);
    EXPECT_EQ(FindTransformByName(root, "C"), nullptr);
    EXPECT_EQ(GetTransformInChildByName(root, "B")->GetObject().GetComponent<TeamTag>()->teamId, 2);
    // This lookup sees only direct children and returns the parent itself when the name is
    // missing, so a null check cannot detect a miss as it can with FindTransformByName.
    EXPECT_EQ(GetTransformInChildByName(root, "C"), root);

    std::vector<Ref<TeamTag>> tags;
    Utils::FindAllComponents(root, tags);
    ASSERT_EQ(tags.size(), 2U);
    EXPECT_EQ(tags[0]->teamId, 1);
}

TEST_F(Helpers, TellFriendFromFoeByTheLeftSidesTag) {
    const Object* left = &Make<TeamTag>().GetObject();
    const Object* right = &Make<TeamTag>().GetObject();
    struct Case {
        int team, enemy, otherTeam;
        bool hostile;
    };
    // Enemy 0 makes each other team hostile. A named enemy such as 3 makes only that team hostile,
    // so team 2 is left in peace. The last row has team and enemy -1 and is hostile to team 1.
    for (const auto [team, enemy, otherTeam, hostile] :
         {Case{1, 0, 2, true}, {1, 0, 1, false}, {1, 3, 3, true}, {1, 3, 2, false}, {-1, -1, 1, true}}) {
        TeamTagStatics::SetTeamTag(left, team, enemy);
        TeamTagStatics::SetTeamTag(right, otherTeam);
        EXPECT_EQ(TeamTagStatics::IsEnemyTeam(left, right), hostile);
    }

    // The teams are -1 and 1 after the last case, so only taking over the other tag makes them
    // match.
    TeamTagStatics::SetTeamTag(right, left);
    EXPECT_TRUE(TeamTagStatics::IsFriendlyTeam(left, right));
    const Object* untagged = &Object::Create("Rock");
    // Without a tag an object is neither friend nor foe, so "not friendly" must not be read as
    // hostile.
    EXPECT_FALSE(TeamTagStatics::IsFriendlyTeam(left, untagged));
    EXPECT_FALSE(TeamTagStatics::IsEnemyTeam(left, untagged));
}

TEST_F(Helpers, LoadASpriteOntoAnImageAndKeepItWhenALoadFails) {
    WriteContent("sprites/dot.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8"/>)");
    auto* image = Spawn(R"({"active": false, "components": {"Widget": {}, "Image": {}}})").GetComponent<Image>();
    LoadSpriteAsync(image, "dot");
    // The failing load is started second: it has to report its error without clearing the sprite
    // the first one set.
    LoadSpriteAsync(image, "missing");
    Frames();

    EXPECT_EQ(image->GetSprite(), Assets::Get<Sprite>("dot"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("missing")));
}

TEST_F(Helpers, OpenPagesThatTheDeviceAccepts) {
    const Listener opened(Device::UrlOpened());
    Utils::OpenTermsAndPrivacyUrl();
    Utils::OpenGameStoreUrl();
    Utils::OpenInstagramUrl();
    EXPECT_EQ(opened.Count(), 3);
}

} // namespace
} // namespace Tests
