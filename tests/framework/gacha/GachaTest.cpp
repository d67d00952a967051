/*
 * Opens boxes from a small config and checks what comes out: the odds, the amounts, the list of
 * possible rewards and the errors. The draws are random, so the tests look at large samples or at
 * the set of outcomes seen, not at single results. One config, loaded in the fixture's
 * constructor, serves them all except for the broken configs of the last test.
 */
#include "framework/gacha/GACHA.h"

#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

class Gacha : public FrameworkTest {
protected:
    Gacha() {
        m_gacha.Init(*LoadConfig<GachaConfigSO>(R"({
            "boxes": [{"id": "MIX", "rewards": [{"item": "T:NEVER:1"}, {"item": "T:A:1", "weight": 1},
                                                {"item": "T:B:2:5", "weight": 3}, {"item": "T:B:1:3"}]},
                      {"id": "FLAT", "rewards": [{"item": "T:A:1:9"}]}, {"id": "HOLLOW"}],
            "multiBoxes": [{"id": "SET", "boxes": ["x:MIX:1:3", "x:MISSING:1:1", "x:MIX:2:2"]}]})"));
    }

    // For boxes that exist: value() throws on the nullopt that an unknown id gives.
    std::vector<Item> Open(std::string_view a_id, int a_amount) const {
        return m_gacha.OpenBox(a_id, a_amount).value();
    }

    GACHA& m_gacha = Make<GACHA>();
};

TEST_F(Gacha, DrawsByWeightWithAmountsFromTheWholeRange) {
    std::map<std::string, int> counts;
    std::set<std::string> seen;
    for (const Item& item : Open("MIX", 4000)) {
        ++counts[item.id];
        seen.insert(fmt::format("{}{}/{}", item.id, item.amount, item.max));
    }
    // The weights are 1 and 3, so A is due a quarter of 4000 draws. The tolerance of 100 is more
    // than three and a half standard deviations (about 27 each), so a chance failure is rare.
    EXPECT_NEAR(counts["A"], 1000, 100);
    // Both ends of 2 to 5 are drawn, and a drawn item has its max cleared to 0. B1 would mean that
    // the entry without a weight had been drawn.
    EXPECT_THAT(seen, ElementsAre("A1/0", "B2/0", "B3/0", "B4/0", "B5/0"));
}

TEST_F(Gacha, AMultiBoxNeverOpensABoxItsUpperBoundOfTimes) {
    std::set<std::size_t> sizes;
    for (int i = 0; i < 50; ++i) sizes.insert(m_gacha.OpenMultiBox("SET").size());
    // "MIX:1:3" opens one or two boxes, "MIX:2:2" two, and the missing box adds nothing: 1 + 2 = 3
    // or 2 + 2 = 4, never 5.
    EXPECT_THAT(sizes, ElementsAre(3, 4));
    EXPECT_THAT(m_gacha.OpenMultiBox("MISSING"), IsEmpty());
}

TEST_F(Gacha, ListsEachPossibleRewardOnceWithItsWidestRange) {
    // NEVER is listed although it has no weight. The two B entries, 2 to 5 and 1 to 3, merge into
    // 1 to 5.
    EXPECT_EQ(m_gacha.GetPossibleReward("MIX"),
              (std::vector{Item("T", "NEVER", 1), Item("T", "A", 1), Item("T", "B", 1, 5)}));
    EXPECT_EQ(m_gacha.GetPossibleReward("HOLLOW"), std::nullopt);
}

TEST_F(Gacha, BadBoxesAreLogged) {
    EXPECT_EQ(m_gacha.OpenBox("MISSING", 1), std::nullopt);
    // Without any weight to draw by, the item comes as authored, with its range of 1 to 9 not
    // rolled.
    EXPECT_THAT(Open("FLAT", 1), ElementsAre(Item("T", "A", 1, 9)));
    EXPECT_THAT(Open("HOLLOW", 1), IsEmpty());
    EXPECT_EQ(LoadConfig<GachaConfigSO>("{}")->Get("A"), nullptr);
    // The second A is refused with an error, but the boxes after it are still added.
    EXPECT_NE(LoadConfig<GachaConfigSO>(R"({"boxes": [{"id": "A"}, {"id": "A"}, {"id": "B"}]})")->Get("B"), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("Couldn't generate reward by weight!", "Rewards are null!",
                                      "GACHA boxes config is empty!", "Unable to adddd box data! A"));
}

} // namespace
} // namespace Tests
