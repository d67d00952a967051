/*
 * Takes loot boxes through their states, from new to opened, under a fake clock, across restarts
 * and changes of the slot layout. Begin() builds a controller with its config and starts it;
 * called again within a test, it stands for a later launch that finds the saved slots. By default
 * slot 0 holds the supply box and two slots are free. Opening time is counted from the clock, so
 * tests advance it instead of waiting.
 */
#include "framework/loot-boxes/LootBoxController.h"

#include "platform/core/Clock.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

using enum LootBoxData::EState;

class LootBoxes : public FrameworkTest {
protected:
    LootBoxes() { Clock::UseFake(DateTime::FromUnixSeconds(1e9)); }
    ~LootBoxes() override { Clock::UseReal(); }

    LootBoxController& Begin(std::string_view a_slots = R"({"id": "SUPPLY_DAILY"}, null, null)") {
        auto& boxes = Make<LootBoxController>();
        boxes.GACHA = &Make<GACHA>();
        // The text goes through fmt::format, so braces meant for the JSON are doubled and the
        // single pair takes the slots.
        boxes.data = LoadConfig<LootBoxConfigSO>(fmt::format(R"({{
            "storeDataSettings": {{"slots": [{}], "simultaneousOpeningBoxesCount": 1}},
            "lootBoxes": [{{"id": "SUPPLY_DAILY", "openConditions": "TIME:S:0:600", "gachaId": "GEMS", "rewardAmount": 3}},
                          {{"id": "WOOD", "openConditions": "TIME:S:0:60", "gachaId": "GEMS", "rewardAmount": 1}},
                          {{"id": "GOLD", "openConditions": "TIME:S:0:90"}}],
            "GACHAData": {{"boxes": [{{"id": "GEMS", "rewards": [{{"item": "GEM:A:1", "weight": 1}}]}}]}}}})",
                                                             a_slots));
        boxes.BeginPlay();
        return boxes;
    }
};

TEST_F(LootBoxes, ABoxGoesFromNewToOpenedAndLeavesItsSlot) {
    LootBoxController& boxes = Begin();
    const Listener rewarded(boxes.e_onLootBoxOpenReward);
    // The id is matched whatever its case.
    const int slot = boxes.AddBox("wood");
    const LootBoxPtr box = boxes.GetMyBox(slot);
    for (const auto state : {NEW, IDLE, OPENING}) {
        EXPECT_EQ(box->state, state);
        if (state == OPENING) Clock::Advance(50);
        boxes.BoxAction(slot, 15);
    }
    // 50 seconds on the clock and 15 from the action, past the 60 needed. The 15 passed while the
    // box was NEW and IDLE did not count, or it would be 95.
    EXPECT_EQ(box->openConditions.amount, 65);

    boxes.BoxAction(slot, 0);
    EXPECT_EQ(rewarded.Count(), 1);
    EXPECT_EQ(boxes.FreeSlotsAmount(), 2);
}

TEST_F(LootBoxes, ASupplyBoxStartsReadyAndStartsOverWhateverTheLimit) {
    LootBoxController& boxes = Begin();
    boxes.StartOpen(boxes.AddBox("WOOD"));
    // Refused by the limit of one. The supply box, though it opens too, takes up no place in that
    // limit.
    boxes.StartOpen(boxes.AddBox("WOOD"));
    EXPECT_EQ(boxes.AddBox("WOOD"), -1);
    EXPECT_EQ(boxes.AddBox("TIN"), -1);
    EXPECT_EQ(boxes.GetMyBox(3), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("Simultaneous opening boxes limit reached!", "There is no free slot!",
                                      "Unable to find loot box by UID: TIN", "GetMyBox -> Bad Parameters!"));

    std::size_t drawn = 0;
    const Listener rewarded(boxes.e_onLootBoxOpenReward,
                            [&](const LootBoxData&, int, const auto& a_items) { drawn += a_items->size(); });
    boxes.BoxAction(0, 0);
    // One action is enough, as the supply box is ready from the start; it gives its rewardAmount
    // of 3 and begins again at 0.
    EXPECT_EQ(drawn, 3U);
    EXPECT_EQ(boxes.GetMyBox(0)->openConditions.amount, 0);
    // The supply box and the first WOOD.
    EXPECT_EQ(boxes.OpeningBoxAmount(false), 2);
}

TEST_F(LootBoxes, OpenWhileTheGameIsClosedButNotWhenTheClockIsSetBack) {
    LootBoxController& before = Begin();
    before.StartOpen(before.AddBox("WOOD"));
    Restart();
    Clock::Advance(-1000);
    LootBoxController& after = Begin();
    after.ToggleTickCoroutine(true);
    // Zero, not -1000: a clock set back takes no time away.
    EXPECT_EQ(after.GetMyBox(1)->openConditions.amount, 0);

    Clock::Advance(1060);
    // Long enough for the running tick to see the new time and change the state.
    RunFor(1.1F);
    EXPECT_EQ(after.GetMyBox(1)->state, READY_TO_OPEN);

    // It has run since the call above, so true is an error, the first false stops it, and the
    // second is an error.
    for (const bool on : {true, false, false}) after.ToggleTickCoroutine(on);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("already running"), HasSubstr("not running")));
}

TEST_F(LootBoxes, ANewLayoutNeverTakesAHeldBoxUnlessItsSizeDiffers) {
    Begin().AddBox("WOOD");
    const LootBoxController& boxes = Begin(R"(null, {"id": "GOLD"}, {"id": "SUPPLY_DAILY"})");
    EXPECT_EQ(boxes.GetMyBox(0), nullptr);
    // WOOD was saved in slot 1 and stays there in place of the layout's GOLD, while the free slot
    // 2 takes the new supply box.
    EXPECT_EQ(boxes.GetMyBox(1)->id, "WOOD");
    EXPECT_EQ(boxes.GetMyBox(2)->state, OPENING);

    // Two slots instead of three: the saved layout is given up, and WOOD with it.
    EXPECT_EQ(Begin("null, null").FreeSlotsAmount(), 2);
}

} // namespace
} // namespace Tests
