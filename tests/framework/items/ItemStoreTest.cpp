/*
 * Exercises the item store: adding, removing, limits, moving between stores, saving, and items set
 * aside out of play, then the authored price lists and the store for big numbers. The fixture
 * records each change event as a tuple, so a test can check the event along with the amount held.
 * The event reports the amount asked for, which can differ from what the limits let through. Save
 * tests compare whole JSON texts, so the order of entries counts as well.
 */
#include "framework/items/ItemStore.h"

#include "framework/items/BigNum.h"
#include "framework/items/ItemsSO.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

class Items : public FrameworkTest {
protected:
    /// The amount held, the delta, and whether the entry was new.
    using Change = std::tuple<int, int, bool>;

    ItemStore m_store;
    std::vector<Change> m_changes;
    // Declared after the store and the list it uses, so it is made last and destroyed first.
    Listener<const Item&, int, bool> m_listener{
        m_store.e_onItemChange,
        [this](const Item& a_item, int a_delta, bool a_new) { m_changes.emplace_back(a_item.amount, a_delta, a_new); }};
};

TEST_F(Items, AddingKeepsTheFirstMaxAndReportsTheRequestedAmount) {
    m_store.Add({"CURRENCY", "SOFT", 10, 5}, false);
    m_store.Add({"CURRENCY", "SOFT", 3, 99}, false);
    m_store.Add({"CURRENCY", "SOFT", 1, 99}, true);

    // The flag decides whether the max applies: 10 and 13 stand above the max of 5, and the third
    // call cuts 14 down to 5. Its delta is still 1, though the amount fell by 8. The later max of
    // 99 is ignored.
    EXPECT_THAT(m_changes, ElementsAre(Change{10, 10, true}, Change{13, 3, false}, Change{5, 1, false}));
    EXPECT_THAT(m_store.Items(), ElementsAre(Item("CURRENCY", "SOFT", 5, 5)));
}

TEST_F(Items, RemovingNeedsTheWholeAmountAndDropsAnEntryOnlyWhenAsked) {
    m_store.Add({Item("A", "x", 13), Item("B", "y", 2)});
    m_changes.clear();

    EXPECT_FALSE(m_store.Remove("A", "x", 14, true));
    EXPECT_TRUE(m_store.Remove("A", "x", 13, true));
    EXPECT_EQ(m_store.Get("A"), nullptr);
    // A list is not taken as a whole: the first entry removes both B, then the second finds none
    // and the call returns false.
    EXPECT_FALSE(m_store.Remove({Item("B", "y", 2), Item("B", "y", 1)}, false));
    // The entry stays at 0 because dropping was not asked for, and a store with nothing but zero
    // entries still counts as empty.
    EXPECT_TRUE(m_store.Has("B", "y", 0));
    EXPECT_TRUE(m_store.Empty());
    EXPECT_THAT(m_changes, ElementsAre(Change{0, -13, false}, Change{0, -2, false}));
}

TEST_F(Items, AListenerMayRefillOrClearTheStoreDuringARemoval) {
    m_store.Add({"A", "x", 1});
    bool clear = false;
    const Listener meddler(m_store.e_onItemChange, [&](const Item&, int a_delta, bool) {
        // The refill below raises the same event with +1, and without this return the listener
        // would call itself without end.
        if (a_delta > 0) return;
        if (clear) m_store.Clear();
        m_store.Add({"A", "x", 1});
    });

    for (const bool clearFirst : {false, true}) {
        clear = clearFirst;
        // The entry was due to be dropped at 0, but the listener has refilled it, or cleared the
        // store and made a new one, before Remove() returns. The new amount has to survive.
        EXPECT_TRUE(m_store.Remove("A", "x", 1, true));
        EXPECT_TRUE(m_store.Has("A", "x", 1));
    }
}

TEST_F(Items, AmountsStopAtTheirLimitsAndNamelessItemsAreRefused) {
    m_store.Add(
        {Item("A", "x", INT_MAX), Item("A", "x", 5), Item("A", "y", 1), Item("B", "z", INT_MIN), Item("B", "z", -1)});
    // Removing -7 adds 7, which has to stop at INT_MAX as an addition does.
    EXPECT_TRUE(m_store.Remove("A", "x", -7, false));
    EXPECT_EQ(m_store.Get("A", "x", false)->amount, INT_MAX);
    // The sum over a type is limited too: INT_MAX for x and 1 for y.
    EXPECT_EQ(m_store.ItemsAmount("A"), INT_MAX);
    EXPECT_EQ(m_store.ItemsAmount("B"), INT_MIN);
    // The sum keeps the type and id of the left item. The maxima add up, 5 + 1 = 6, while the
    // amount stops at its limit.
    EXPECT_EQ(Item("A", "x", INT_MAX, 5) + Item("B", "y", 3, 1), Item("A", "x", INT_MAX, 6));

    m_changes.clear();
    m_store.Add({Item("", "x", 1), Item("A", "", 1)});
    EXPECT_EQ(Errors().size(), 2U);
    EXPECT_THAT(m_changes, IsEmpty());
}

TEST_F(Items, OnlyLiveEntriesReachTheStore) {
    EXPECT_EQ(m_store.CapacityForTheItem("A", "x"), -1);
    m_store.Add({"A", "x", 1});
    // With false, Get() gives the entry itself, so this max is kept; with true it gives a copy,
    // and the 9 is lost with it. The copied store has entries of its own too. Capacity is then 4 -
    // 1 = 3; a leak would show as 8 or 2.
    m_store.Get("A", "x", false)->max = 4;
    m_store.Get("A", "x", true)->max = 9;
    ItemStore(m_store).Add({"A", "x", 1});
    EXPECT_EQ(m_store.CapacityForTheItem("A", "x"), 3);
}

TEST_F(Items, MoveBetweenStoresWithinTheCapacity) {
    ItemStore other;
    m_store.Add({"A", "x", 10});
    // The capacity of 3 wins over the 5 asked for.
    EXPECT_TRUE(ItemStoreStatics::MoveItemTo(m_store, 3, other, {"A", "x", 5}));
    EXPECT_EQ(other.ItemsAmount("A"), 3);
    // An item without an amount moves all that is left, here 7, and the next call finds nothing to
    // move.
    EXPECT_TRUE(ItemStoreStatics::MoveItemTo(m_store, other, {"A", "x"}));
    EXPECT_EQ(other.ItemsAmount("A"), 10);
    EXPECT_FALSE(ItemStoreStatics::MoveItemTo(m_store, other, {"A", "x"}));
}

TEST_F(Items, AreSavedInTheirFixedFormAndReadBackWhateverTheDamage) {
    // A table that a save lacks holds nothing, so a new store writes an empty one.
    EXPECT_EQ(ToJson(m_store), R"({"Data":{}})");
    EXPECT_TRUE(FromJson<ItemStore>(R"({"Data":null})").Empty());

    m_store.Add({"A", "x", 2, 5});
    EXPECT_EQ(ToJson(m_store), R"({"Data":{"A":{"x":{"type":"A","id":"x","amount":2,"max":5,"TypeIDPair":"A_x"}}}})");
    EXPECT_EQ(FromJson<ItemStore>(ToJson(m_store)).Items(), m_store.Items());
    // The keys of the tables win over the fields: the entry saved under "y" with the id "z" comes
    // back as y, and its type comes from "A". Null entries and tables are skipped.
    EXPECT_THAT(FromJson<ItemStore>(R"({"Data":{"A":{"x":null,"y":{"id":"z","amount":1}},"B":null}})").Items(),
                ElementsAre(Item("A", "y", 1)));
}

TEST_F(Items, WhatIsSetAsideIsWrittenBackInItsSavedPlace) {
    const std::string saved = ToJson(FromJson<ItemStore>(R"({"Data":{
        "A":{"a0":{"amount":1},"a1":{"amount":2,"max":3}},"B":{"b0":{"amount":4}},"C":{"c0":{"amount":5}}}})"));
    // The sets cover one entry, one from each of two tables, an order other than the saved one,
    // and all of them.
    for (const std::vector<std::string>& kept :
         std::vector<std::vector<std::string>>{{"a0"}, {"a1", "b0"}, {"b0", "a0"}, {"a0", "a1", "b0", "c0"}}) {
        auto store = FromJson<ItemStore>(saved);
        for (const std::string& id : kept)
            store.SetAside(*store.Get(std::string(1, char(std::toupper(id[0]))), id, true));
        EXPECT_EQ(store.Items().size(), 4 - kept.size());
        EXPECT_EQ(ToJson(store), saved) << fmt::format("{}", fmt::join(kept, ","));
        // A copy of the store has to carry the items set aside, and their places, along.
        EXPECT_EQ(ToJson(ItemStore(store)), saved);
    }

    // Play goes on around them: what was set aside keeps its neighbours, and what is new comes after.
    auto store = FromJson<ItemStore>(saved);
    std::vector<Change> changes;
    const Listener<const Item&, int, bool> listener{
        store.e_onItemChange,
        [&](const Item& a_item, int a_delta, bool a_new) { changes.emplace_back(a_item.amount, a_delta, a_new); }};
    store.SetAside(*store.Get("A", "a1", true));
    store.SetAside(*store.Get("C", "c0", true));
    store.SetAside({"C", "c0", 2, 9});
    store.SetAside({"D", "d0", 1, 2});
    // a1 is set aside, so the 10 goes to it there: 2 + 10 = 12, above its max of 3 and without an
    // event.
    store.Add({"A", "a1", 10});
    EXPECT_THAT(changes, IsEmpty()) << "what is set aside changes out of play";
    store.Remove({"A", "a0", 1}, true);
    store.Add({"A", "a2", 6});
    EXPECT_THAT(changes, ElementsAre(Change{0, -1, false}, Change{6, 6, true}));
    EXPECT_EQ(store.Get("A", "a1", false), nullptr);
    // Reading and writing the expected text fills in the fields left out here. c0 is 5 + 2 = 7 and
    // keeps its first max, none, not the later 9.
    EXPECT_EQ(ToJson(store), ToJson(FromJson<ItemStore>(R"({"Data":{
        "A":{"a1":{"amount":12,"max":3},"a2":{"amount":6}},"B":{"b0":{"amount":4}},"C":{"c0":{"amount":7}},
        "D":{"d0":{"amount":1,"max":2}}}})")));

    EXPECT_EQ(store.TakeSetAside("C"), Item("C", "c0", 7));
    EXPECT_EQ(store.TakeSetAside("C"), std::nullopt);
    // Clears what is in play, a2 and b0. What is set aside stays, except c0, which was taken just
    // above.
    store.Clear();
    EXPECT_EQ(ToJson(store), ToJson(FromJson<ItemStore>(
                                 R"({"Data":{"A":{"a1":{"amount":12,"max":3}},"D":{"d0":{"amount":1,"max":2}}}})")));
}

TEST_F(Items, AreAuthoredAsTextOrObjectsAndATypoIsAnError) {
    const auto prices = LoadConfig<ItemsSO>(R"({"OverrideItemsType": "GEAR", "WithCost": [
        {"item": "X:hat:1:3", "price": {"type": "CURRENCY", "id": "SOFT", "amount": 9}}, {"item": "X:hat:2"}]})");
    // The second hat is the error, and the first one keeps its place, with the type GEAR instead
    // of X.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("hat")));
    EXPECT_EQ(prices->Get("hat")->item, Item("GEAR", "hat", 1, 3));
    EXPECT_EQ(prices->Get("hat")->price, Item("CURRENCY", "SOFT", 9));

    // Too few parts, an amount or a max that is no number, and a part too many: each refuses the
    // whole config.
    for (const char* text : {"A:x", "A:x:many", "A:x:1:top", "A:x:1:2:3"}) {
        EXPECT_EQ(LoadConfig<ItemsSO>(fmt::format(R"({{"WithCost": [{{"item": "{}"}}]}})", text)), nullptr);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("TYPE:ID:AMOUNT")));
    }

    EXPECT_EQ(LoadConfig<ItemsSO>("{}")->Get("hat"), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("Empty item list!"));
}

TEST_F(Items, BigNumbersGoBeyondMachineIntegers) {
    BigNumStore store;
    const Listener changed(store.e_onBigNumChange);
    BigNum gold{"GOLD", BigInteger("100000000000000000001")};
    store.Add(gold);
    gold.ApplyCoef(1.5F);
    EXPECT_FALSE(store.Has(gold));
    EXPECT_TRUE(store.Remove(gold));
    // The store keeps its own number, so the coefficient changed only the local one, to
    // 150000000000000000001. Unlike the item store, it lets a removal go below zero, even where
    // Has() says no.
    EXPECT_EQ(store.Get("GOLD")->ToString(), "BigNum [ GOLD , -50000000000000000000 ]");

    EXPECT_FALSE(store.Remove({"GEMS", 1}));
    EXPECT_THAT(Errors(), ElementsAre("Unable remove BigNum -> there is no such number!"));
    // The addition and the removal; the failed removal raises nothing.
    EXPECT_EQ(changed.Count(), 2);
}

} // namespace
} // namespace Tests
