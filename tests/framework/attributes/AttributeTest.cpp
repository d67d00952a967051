/*
 * Checks the numbers of an attribute, the modifiers that change them and the set that holds
 * attributes by id. Most tests are tables: a modifier is written as text, id|type|value|flags,
 * applied to a fresh attribute and compared with the whole expected result. An Attribute is
 * written as id, minimum, maximum, current value. The tests of AttributeSet also follow its two
 * events, one before a modifier is applied, which may rewrite it, and one after.
 */
#include "framework/attributes/AttributeSet.h"

#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

// The tests use 6 and STAMINA, or 500 and LUCK, for the same attribute. The names are registered
// while the program starts, before a test can parse one.
enum class EStat { STAMINA = 6, LUCK = 500 };
ENUM_NAMES(EStat, STAMINA, LUCK)
[[maybe_unused]] const bool g_statNames = AttributeId::RegisterNames<EStat>();

using enum AttributeModifier::EModifierType;
using EFlags = AttributeModifier::EPayloadFlags;
using Attributes = FrameworkTest;

// Text that does not parse becomes an empty modifier, so a row that expects {} is one that must be
// refused.
AttributeModifier Mf(std::string_view a_text) {
    return AttributeModifier::Parse(a_text).value_or(AttributeModifier{});
}

TEST_F(Attributes, CurrentValueClampsOrWidensItsRange) {
    // From 50 in 0 to 100: without a flag the range widens to hold the result, CLAMP stops at the
    // bound, and OVERFLOW passes it but leaves the range alone. CLAMP wins when both are given.
    // ROUND leaves an ADD at 50.5 and acts on MULTIPLY, where 12.5 becomes 12 and 37.5 becomes 38:
    // halves go to the even number.
    const std::pair<const char*, Attribute> cases[] = {{"6|ADD|-70", {6, -20, 100, -20}},
                                                       {"6|ADD|-70|CLAMP", {6, 0, 100, 0}},
                                                       {"6|ADD|80", {6, 0, 130, 130}},
                                                       {"6|ADD|80|OVERFLOW", {6, 0, 100, 130}},
                                                       {"6|SET|130|CLAMP,OVERFLOW", {6, 0, 100, 100}},
                                                       {"6|ADD|0.5|ROUND", {6, 0, 100, 50.5F}},
                                                       {"6|MULTIPLY|0.25|ROUND", {6, 0, 100, 12}},
                                                       {"6|MULTIPLY|0.75|ROUND", {6, 0, 100, 38}}};
    for (const auto& [modifier, expected] : cases) {
        Attribute attribute{6, 0, 100, 50};
        EXPECT_TRUE(attribute.ApplyAttributeMF(Mf(modifier)));
        EXPECT_EQ(attribute, expected) << modifier;
    }
}

TEST_F(Attributes, MaximumMovesTheCurrentValueOnlyWithClamp) {
    // With CLAMP the current value goes to the new maximum; without it, it stays at 50 even above
    // a maximum of 40 or 0. Here ROUND does act on ADD: 100.5 becomes 100.
    const std::pair<const char*, Attribute> cases[] = {{"6|SET|150|CLAMP", {6, 0, 150, 150}},
                                                       {"6|ADD|-60", {6, 0, 40, 50}},
                                                       {"6|ADD|0.5|ROUND", {6, 0, 100, 50}},
                                                       {"6|MULTIPLY|0", {6, 0, 0, 50}}};
    for (const auto& [modifier, expected] : cases) {
        Attribute attribute{6, 0, 100, 50};
        EXPECT_TRUE(attribute.ApplyAttributeMaxValueMF(Mf(modifier)));
        EXPECT_EQ(attribute, expected) << modifier;
    }
}

TEST_F(Attributes, ListenersRewriteAModifierAndThenSeeItApplied) {
    auto& set = Make<AttributeSet>();
    set.AddAttribute({6, 0, 100, 50});
    const Listener armour(set.e_onPreAttributeChange, [](AttributeModifier& a_mf) { a_mf.value /= 2; });
    const Listener changed(set.e_onAttributeChange, [&](const Attribute& a_attribute, const AttributeModifier& a_mf) {
        EXPECT_EQ(set.GetAttribute(6), a_attribute);
        // Applies a second modifier from inside the event of the first. The first listener halves
        // both: -20 becomes -10 and gives 40, then 2 becomes 1 and gives 41. The second event
        // carries 1, not -10, so it goes no deeper.
        if (a_mf.value == -10) set.ApplyAttributeModifier({6, ADD, 2});
    });

    EXPECT_TRUE(set.ApplyAttributeModifier({EStat::STAMINA, ADD, -20}));
    EXPECT_EQ(set.GetAttributeValue(EStat::STAMINA), 41);
    EXPECT_EQ(changed.Count(), 2);
}

TEST_F(Attributes, BadModifiersChangeNothing) {
    auto& set = Make<AttributeSet>();
    set.AddAttribute({6, 0, 100, 50});
    const Listener changed(set.e_onAttributeChange);

    EXPECT_FALSE(set.ApplyAttributeModifier({}));
    EXPECT_FALSE(set.ApplyAttributeModifier({7, ADD, 1}));
    // Counts as applied and returns true, although it logs an error and the value stays at 50. The
    // empty modifier above is refused without a message.
    EXPECT_TRUE(set.ApplyAttributeModifier({6, MULTIPLY, 0}));
    // Added last, since it would turn the earlier modifiers to attribute 7 as well. The set looks
    // the attribute up before the event, so the changed id no longer matches and the modifier is
    // refused.
    const Listener redirect(set.e_onPreAttributeChange, [](AttributeModifier& a_mf) { a_mf.attribute = 7; });
    EXPECT_FALSE(set.ApplyAttributeModifier({6, ADD, 1}));

    EXPECT_THAT(Errors(), ElementsAre("There is not atribute in set: 7", "Multiply attribute bu 0 is not allowed yet:)",
                                      HasSubstr("MF: 7  ATTRIB: 6"), "ApplyAttributeMF -> Bad Parameters!"));
    EXPECT_EQ(set.GetAttributeValue(6), 50);
    EXPECT_EQ(changed.Count(), 1);
}

TEST_F(Attributes, ASetHoldsAnyPositiveIdOnceAndAListReplacesAll) {
    auto& set = Make<AttributeSet>();
    for (const int id : {1, 31, 32, 500}) {
        // The list holds a valid entry, a repeat of its id and a negative id. The first entry
        // wins, so the value starts at 5, not 9, and is 4 after the ADD.
        set.AddAttributes({{id, 0, 5, 5}, {id, 0, 9, 9}, {-1, 0, 1, 1}});
        // An empty list is refused and leaves the set as it was, rather than clearing it.
        set.AddAttributes({});
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Already has"), HasSubstr("skip"), HasSubstr("-1 -> skip"),
                                          HasSubstr("Bad attributes")));
        set.ApplyAttributeModifier({id, ADD, -1});
        EXPECT_EQ(set.GetAttributeValue(id), 4);
    }
    // A new list replaces the old one, so after the last pass only 500 is left.
    for (const int id : {-1, 0, 1, 31, 32}) EXPECT_FALSE(set.HasAttribute(id));
    EXPECT_TRUE(set.RemoveAttribute(500));
    EXPECT_EQ(set.GetAttribute(500), Attribute{});
}

TEST_F(Attributes, ModifiersCombineAndRevert) {
    using namespace AttributeModifiersStatics;
    // Taken in order: (5 + 3) * 2 = 16, where multiplying first would give 13. The flags of the
    // parts are joined.
    EXPECT_EQ(Combined(Mf("6|ADD|5|CLAMP"), {Mf("6|ADD|3|CRIT"), Mf("6|MULTIPLY|2")}), Mf("6|ADD|16|CLAMP,CRIT"));
    EXPECT_EQ(Combine(Mf("6|ADD|5"), Mf("7|ADD|5")), AttributeModifier{});
    EXPECT_EQ(Combine(Mf("6|ADD|5"), Mf("6|SET|5")), AttributeModifier{});
    // A MULTIPLY is undone by 1 / value and an ADD by its negative. SET and a multiply by 0 cannot
    // be undone: they come back unchanged, with an error.
    for (const auto& [original, revert] : {std::pair{"6|MULTIPLY|4", "6|MULTIPLY|0.25"},
                                           {"6|ADD|-3", "6|ADD|3"},
                                           {"6|SET|7", "6|SET|7"},
                                           {"6|MULTIPLY|0", "6|MULTIPLY|0"}}) {
        EXPECT_EQ(Revert(Mf(original)), Mf(revert));
    }
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("combine SET"), HasSubstr("type: SET"), "Multiply value is 0!"));
}

TEST_F(Attributes, ModifierTextIsLenientAboutFlagsOnly) {
    // An unknown flag such as HOT is dropped and the others stay. A further "|" spoils the flags,
    // so CLAMP is lost there, but the modifier still holds. A bad name, type or number, or a
    // missing value, refuses the whole text.
    const std::pair<const char*, AttributeModifier> cases[] = {
        {"6|ADD|-1.5|CLAMP,FIRE", {6, ADD, -1.5F, EFlags::CLAMP | EFlags::FIRE}},
        {"LUCK|SET|1|CLAMP,HOT", {500, SET, 1, EFlags::CLAMP}},
        {"6|ADD|-10|CLAMP|X", {6, ADD, -10}},
        {"", {}},
        {"6|ADD", {}},
        {"6|PLUS|1", {}},
        {"6|ADD|1,5", {}},
        {"WIT|ADD|1", {}}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(Mf(text), expected) << text;
}

TEST_F(Attributes, ContentNamesThemByTheGamesWords) {
    // The short form is name:current:minimum:maximum. With one number, it is both current value
    // and maximum, from a minimum of 0. The object form leaves missing bounds at 0, even with a
    // current value of 2.
    EXPECT_THAT(FromJson<std::vector<Attribute>>(R"(["STAMINA:10", "LUCK:3:1:6", {"id": "LUCK", "currentValue": 2}])"),
                ElementsAre(Attribute{6, 0, 10, 10}, Attribute{500, 1, 6, 3}, Attribute{500, 0, 0, 2}));
    // In JSON the flags are parted by "|", while the text form parts them by commas.
    EXPECT_EQ(FromJson<AttributeModifier>(R"({"attribute": "LUCK", "type": "ADD", "value": 1, "flags": "CRIT|ICE"})"),
              Mf("500|ADD|1|CRIT,ICE"));
    // Unlike a modifier's text, a bad attribute in authored content throws: an unknown name in
    // either form, a missing value, or a bound that is not a number.
    for (const char* json : {R"("WIT:1")", R"("LUCK")", R"("LUCK:1:low")", R"({"id": "WIT"})"}) {
        EXPECT_THROW(JsonDocument(json, "attribute", EJsonSource::Authored).Root().As<Attribute>(), ReadError) << json;
    }
}

} // namespace
} // namespace Tests
