/*
 * Moves reward boxes in a row of slots through new, idle, opening and ready, and hands the drawn
 * rewards to listeners. BeginPlay must come first: it restores or creates playerBoxes, the state
 * that the slot methods work on by index. While a box opens, its progress is worked out anew from
 * timeLabel and the clock, by the ticking routine or by SpeedUp, until it turns ready. Changes
 * made through the slot methods end in UpdateEvent, which tells the listeners and then saves.
 */
#include "framework/loot-boxes/LootBoxController.h"

#include "framework/core/Saturating.h"
#include "framework/persistence/Persistence.h"
#include "platform/core/Clock.h"

namespace Corvel {

using EState = LootBoxData::EState;
using ExtensionMethods::IsEmpty;

REGISTER_COMPONENT(LootBoxController)

void LootBoxController::BeginPlay() {
    if (!data || !data->GACHAData || !GACHA) {
        Log::Error("Loot boxes need a configuration with gacha boxes, and a GACHA component!");
        return;
    }
    GACHA->Init(*data->GACHAData);

    const LootBoxStoreData& layout = data->storeDataSettings;
    // A save is fitted slot by slot, so one with another number of slots is dropped whole and a
    // new row is made.
    if (std::optional<LootBoxStoreData> saved = Load(); saved && saved->slots.size() == layout.slots.size()) {
        playerBoxes = std::move(*saved);
        for (int slot = 0; slot < SlotCount(); ++slot) FitToLayout(playerBoxes.slots[slot], layout.slots[slot]);
    } else {
        InitNewSlots();
    }
    playerBoxes.simultaneousOpeningBoxesCount = layout.simultaneousOpeningBoxesCount;
    e_onInitDone.Raise(playerBoxes);

    // This follows e_onInitDone, so the updates that StartOpen raises here reach listeners that
    // have already been given the full row.
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const LootBoxPtr box = GetMyBox(slot);
        if (box && box->IsSupply() && (box->state == EState::NONE || box->state == EState::IDLE)) StartOpen(slot);
    }
    Save();
}

void LootBoxController::ToggleTickCoroutine(bool a_on) {
    if (a_on && m_tickRoutine) {
        Log::Error("Tick Coroutine is already running!");
    } else if (a_on) {
        m_tickRoutine = StartRoutine(TickCoroutine());
    } else if (m_tickRoutine) {
        m_tickRoutine->Stop();
        // The handle also tells whether the routine is running, so it must be cleared here, or the
        // next start would be refused.
        m_tickRoutine.reset();
    } else {
        Log::Error("Unable to stop coroutine: Tick Coroutine is not running!");
    }
}

int LootBoxController::AddBox(std::string_view a_newBoxId) {
    const LootBoxPtr box = NewBox(a_newBoxId);
    if (!box) {
        Log::Error("Unable to find loot box by UID: {}", a_newBoxId);
        return -1;
    }
    const int slot = FreeSlotIndex();
    if (slot < 0) {
        Log::Error("There is no free slot!");
        return -1;
    }

    box->state = EState::NEW;
    playerBoxes.slots[slot] = box;
    UpdateEvent();
    return slot;
}

LootBoxPtr LootBoxController::GetMyBox(int a_slotIndex) const {
    if (a_slotIndex >= 0 && a_slotIndex < SlotCount()) return playerBoxes.slots[a_slotIndex];
    Log::Error("GetMyBox -> Bad Parameters!");
    return nullptr;
}

void LootBoxController::RemoveBoxFromSlot(int a_slotIndex) {
    if (GetMyBox(a_slotIndex)) playerBoxes.slots[a_slotIndex] = nullptr;
    UpdateEvent();
}

void LootBoxController::BoxAction(int a_slotIndex, int a_amount) {
    const LootBoxPtr box = GetMyBox(a_slotIndex);
    switch (box ? box->state : EState::NONE) {
    case EState::NONE: break;
    case EState::NEW: SetIdle(a_slotIndex); break;
    case EState::IDLE: StartOpen(a_slotIndex); break;
    case EState::OPENING: SpeedUp(a_slotIndex, a_amount); break;
    case EState::READY_TO_OPEN: OpenSlot(a_slotIndex); break;
    }
}

void LootBoxController::SetIdle(int a_slotIndex) {
    const LootBoxPtr box = GetMyBox(a_slotIndex);
    if (!box) return;
    box->state = EState::IDLE;
    UpdateEvent();
}

void LootBoxController::StartOpen(int a_slotIndex) {
    const LootBoxPtr box = GetMyBox(a_slotIndex);
    if (!box) {
        Log::Error("Unablet o fidn box in slot! {0}", a_slotIndex);
        return;
    }
    if (!box->IsSupply() && OpeningLimitReached()) {
        Log::Error("Simultaneous opening boxes limit reached!");
        return;
    }

    box->timeLabel = Clock::UtcNow();
    box->openConditions.amount = 0;
    box->state = EState::OPENING;
    UpdateEvent();
}

void LootBoxController::SpeedUp(int a_slotIndex, int a_amount) {
    const LootBoxPtr box = GetMyBox(a_slotIndex);
    if (!box || box->timeLabel.IsZero()) return;
    // The start is moved, not the amount, since UpdateBoxTimer works the amount out from it: 40 s
    // in, a speed-up of 60 puts the start 100 s back and the amount at 100.
    box->timeLabel = box->timeLabel.AddSeconds(-static_cast<double>(a_amount));
    UpdateBoxTimer(*box);
    UpdateEvent();
}

void LootBoxController::OpenSlot(int a_slotIndex) {
    const LootBoxPtr box = GetMyBox(a_slotIndex);
    if (!box) return;

    OpenBox(box, 1);
    if (box->IsSupply()) {
        StartOpen(a_slotIndex);
    } else {
        RemoveBoxFromSlot(a_slotIndex);
    }
}

void LootBoxController::OpenBox(const LootBoxPtr& a_openMe, int a_amount) {
    if (!a_openMe || !GACHA) return;
    // A copy, for a listener may free the slot that holds the box.
    const LootBoxData box = *a_openMe; // NOLINT(performance-unnecessary-copy-initialization)
    // The product is taken in 64 bits, where that of two ints cannot overflow, and then brought
    // back to an int: 3 boxes of 5 draws give 15.
    const int draws = Saturated(std::int64_t{a_amount} * box.rewardAmount);
    e_onLootBoxOpenReward.Raise(box, a_amount, GACHA->OpenBox(box.gachaId, draws));
}

int LootBoxController::FreeSlotsAmount() const {
    return static_cast<int>(std::ranges::count(playerBoxes.slots, LootBoxPtr()));
}

int LootBoxController::FreeSlotIndex() const {
    const auto free = std::ranges::find_if(playerBoxes.slots, IsEmpty);
    return free == playerBoxes.slots.end() ? -1 : static_cast<int>(free - playerBoxes.slots.begin());
}

int LootBoxController::OpeningBoxAmount(bool a_exceptSupply) const {
    return static_cast<int>(std::ranges::count_if(playerBoxes.slots, [a_exceptSupply](const LootBoxPtr& a_box) {
        return !IsEmpty(a_box) && a_box->state == EState::OPENING && !(a_exceptSupply && a_box->IsSupply());
    }));
}

bool LootBoxController::OpeningLimitReached() const {
    return OpeningBoxAmount(true) >= playerBoxes.simultaneousOpeningBoxesCount;
}

void LootBoxController::Save() const {
    Persistence::SaveEncrypted(SAVE_FILE_KEY, playerBoxes);
}

std::optional<LootBoxStoreData> LootBoxController::Load() {
    return Persistence::GetEncrypted<std::optional<LootBoxStoreData>>(SAVE_FILE_KEY);
}

LootBoxPtr LootBoxController::NewBox(std::string_view a_id) const {
    const LootBoxData* definition = data ? data->GetBox(a_id) : nullptr;
    return definition ? std::make_shared<LootBoxData>(*definition) : nullptr;
}

void LootBoxController::InitNewSlots() {
    Log::Warning("Init new Loot boxes store for player!");
    playerBoxes = {};
    for (const LootBoxPtr& layout : data->storeDataSettings.slots) {
        playerBoxes.slots.push_back(layout && layout->IsSupply() ? NewBox(layout->id) : nullptr);
    }

    // A second pass, since SpeedUp finds the box by its slot and its updates show listeners the
    // whole row.
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const LootBoxPtr box = GetMyBox(slot);
        if (!box || !box->IsSupply()) continue;
        box->timeLabel = Clock::UtcNow();
        // A new supply box is ready without a wait: with a max of 300 the start lies 300 s back,
        // the amount comes to 300 and UpdateBoxTimer sets READY_TO_OPEN, so BeginPlay does not
        // start it.
        SpeedUp(slot, box->openConditions.max);
    }
}

// A box that the player holds stays, unless it is a supply box in a slot that the layout leaves
// free.
void LootBoxController::FitToLayout(LootBoxPtr& o_slot, const LootBoxPtr& a_layout) const {
    if (IsEmpty(a_layout)) {
        if (o_slot && o_slot->IsSupply()) o_slot = nullptr;
    } else if (IsEmpty(o_slot)) {
        o_slot = NewBox(a_layout->id);
    } else if (const LootBoxData* definition = data->GetBox(a_layout->id);
               definition && a_layout->IsSupply() && o_slot->IsSupply()) {
        // The definition's conditions bring their own amount, so the elapsed seconds are put aside
        // first: 50 of 300 becomes 50 of 200 when the definition now asks for 200.
        const int elapsed = o_slot->openConditions.amount;
        o_slot->openConditions = definition->openConditions;
        o_slot->openConditions.amount = elapsed;
        o_slot->rewardAmount = definition->rewardAmount;
    }
}

Task<> LootBoxController::TickCoroutine() {
    while (true) {
        // The copy keeps the loop and its boxes valid when a listener, called by way of
        // UpdateBoxTimer, changes the slots.
        for (const LootBoxPtr& box : std::vector(playerBoxes.slots)) {
            if (box && box->state == EState::OPENING) UpdateBoxTimer(*box);
        }
        co_await Seconds(1);
    }
}

void LootBoxController::UpdateBoxTimer(LootBoxData& a_box) {
    // A clock set back can put the start in the future; the negative span then counts as 0.
    a_box.openConditions.amount = std::max(0, RoundToInt(Clock::UtcNow().SecondsSince(a_box.timeLabel)));
    // Progress short of max is neither raised nor saved here; timeLabel is enough to work it out
    // again.
    if (a_box.openConditions.amount < a_box.openConditions.max) return;
    a_box.state = EState::READY_TO_OPEN;
    UpdateEvent();
}

void LootBoxController::UpdateEvent() {
    // The save comes last, so it also holds what listeners changed in the slots.
    e_onUpdate.Raise(playerBoxes);
    Save();
}

} // namespace Corvel
