/*
 * Keeps the numbers behind a quest: a progress entry for each requirement, found by type and id,
 * and the list of states that goes into a save. Constructing a state from `QuestData` fixes its
 * targets, and copying a saved state keeps them, so a resumed quest is not drawn again.
 */
#include "framework/quests/QuestState.h"

#include "framework/core/Saturating.h"
#include "framework/quests/Quest.h"
#include "platform/core/Random.h"

namespace Corvel {

QuestState::QuestState(const QuestData& a_data) : id(a_data.id) {
    for (const Item& required : a_data.requirements) {
        // With `amount` 5 and `max` 0 the target is 5; with `max` 8 it is drawn.
        const int target = required.max > 0 ? Random::Range(required.amount, required.max) : required.amount;
        progress.emplace_back(required.type, required.id, 0, target);
    }
}

// A quest without requirements is complete from the start, as `all_of` is true for an empty list.
bool QuestState::IsComplete() const {
    return std::ranges::all_of(progress, [](const Item& a_entry) { return a_entry.amount >= a_entry.max; });
}

bool QuestState::Has(const Item& a_item) const {
    return ExtensionMethods::GetFirstWithTypeUID(progress, a_item);
}

Item* QuestState::Get(std::string_view a_type, std::string_view a_id) {
    return ExtensionMethods::GetFirstWithTypeUID(progress, Item(a_type, a_id));
}

Item* QuestState::UpdateProgress(const Item& a_item, int a_delta) {
    Item* entry = Get(a_item.type, a_item.id);
    // The sum is not capped at the target: 4 of 5 plus 3 becomes 7.
    if (entry) entry->amount = SaturatingAdd(entry->amount, a_delta);
    return entry;
}

Item* QuestState::SetProgress(const Item& a_item) {
    Item* entry = Get(a_item.type, a_item.id);
    if (entry) entry->amount = a_item.amount;
    return entry;
}

void QuestsSaveData::Add(const Quest& a_quest) {
    states.push_back(a_quest.state);
}

// The pointer leads into `states`, so adding a quest can invalidate it.
const QuestState* QuestsSaveData::Get(std::string_view a_id) const {
    const auto found = std::ranges::find(states, a_id, &QuestState::id);
    return found == states.end() ? nullptr : &*found;
}

} // namespace Corvel
