/*
 * Checks the ability data without a level: which entries of a tree are open for a set of owned
 * abilities, and how the configurations treat repeated and unknown ids. Trees are built in place
 * or loaded from JSON text, and results are compared as lists of ids, so order counts.
 */
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/abilities/AbilitiesTreeConfig.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Qelvar;

AbilityIds Ids(const AbilityTree::Entries& a_entries) {
    AbilityIds ids;
    for (const AbilityTreeEntry* entry : a_entries) ids.push_back(entry->abilityId);
    return ids;
}

using AbilityTreeTest = FrameworkTest;

TEST_F(AbilityTreeTest, AnEntryOpensOnceAllBeforeItInItsOwnTreeAreOwned) {
    // `D` is declared first but has index 2, so the rows below show that the index sets the order.
    // `A` names an ability of another tree and still opens with nothing owned.
    const AbilityTree tree{"T",
                           {{"T", 2, "D", {"B", "C"}},
                            {"T", 0, "A", {"OF_ANOTHER_TREE"}, {"B", "C"}},
                            {"T", 1, "B", {"A"}},
                            {"T", 1, "C", {"A"}}}};
    // Owning `A` and `B` opens only `C`, as `D` needs both. Owned entries are not offered again,
    // so a full set gives an empty list.
    const std::pair<AbilityIds, AbilityIds> cases[] = {
        {{}, {"A"}}, {{"A"}, {"B", "C"}}, {{"A", "B"}, {"C"}}, {{"A", "B", "C"}, {"D"}}, {{"A", "B", "C", "D"}, {}}};
    for (const auto& [owned, open] : cases) EXPECT_EQ(Ids(tree.GetNextEntriesForSelection(owned)), open);

    std::vector<AbilityIds> rows;
    std::ranges::transform(tree.GetEntriesByIndex(), std::back_inserter(rows), Ids);
    EXPECT_EQ(rows, (std::vector<AbilityIds>{{"A"}, {"B", "C"}, {"D"}}));
}

TEST_F(AbilityTreeTest, ConfigurationsKeepTheFirstOfAnIdAndReportUnknownOnes) {
    const auto abilities =
        LoadConfig<AbilitiesConfig>(R"({ "data": [{ "id": "A", "cooldown": 1 }, { "id": "A", "cooldown": 2 }] })");
    // With `true` the caller gets a copy: the 3 written here does not reach the stored record. The
    // 1 read next also shows that the second `A` was dropped.
    abilities->Get("A", true)->cooldown = 3;
    EXPECT_EQ(abilities->Get("A", false)->cooldown, 1);
    EXPECT_EQ(abilities->Get("", false), nullptr);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Duplicated ability id: A"), HasSubstr("Unable to find ability")));

    const auto trees = LoadConfig<AbilitiesTreeConfig>(
        R"({ "data": [{ "id": "T", "entries": [{ "abilityId": "A" }] }, { "id": "T" }] })");
    // The second `T` has no entries, so finding `A` depends on the first one being kept.
    EXPECT_EQ(trees->FindTreeByAbility("A"), trees->GetTree("T"));
    EXPECT_EQ(trees->GetTree("U"), nullptr);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Duplicated ability tree with id T"), HasSubstr("fix it! U")));
}

} // namespace
} // namespace Tests
