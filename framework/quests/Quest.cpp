/*
 * Turns one store entry's change into progress on a quest and tells listeners. `ItemChange` picks
 * the counting rule by the quest's aim, the two progress methods write to the `QuestState`, and
 * both end in `Report`, which raises the events. `QuestsStatics::CreateQuest` builds a quest from
 * its data and a saved or new state.
 */
#include "framework/quests/Quest.h"

#include "framework/core/Saturating.h"

namespace Corvel {

// Cuts six characters without comparing them, so "QUEST_wood" gives "wood". The `min` keeps
// `substr` from throwing on a shorter id, which gives an empty string.
std::string Quest::IdWithoutPrefix() const {
    constexpr std::string_view prefix = "QUEST_";
    return Id().substr(std::min(prefix.size(), Id().size()));
}

void Quest::ItemChange(const Item& a_current, int a_delta) {
    if (!state.Has(a_current)) return;

    switch (data.aim) {
    case QuestData::EQuestAim::ITEM_AMOUNT: SetProgress(a_current); break;
    case QuestData::EQuestAim::DELTA_MINUS:
        // A loss is counted as a positive number: a delta of -3 adds 3. Saturation covers the
        // lowest int, which has no positive counterpart.
        if (a_delta < 0) UpdateProgress(a_current, SaturatingSubtract(0, a_delta));
        break;
    case QuestData::EQuestAim::DELTA_PLUS:
        if (a_delta > 0) UpdateProgress(a_current, a_delta);
        break;
    }
}

void Quest::UpdateProgress(const Item& a_item, int a_delta) {
    Report(state.UpdateProgress(a_item, a_delta), a_delta);
}

void Quest::SetProgress(const Item& a_item) {
    Report(state.SetProgress(a_item), a_item.amount);
}

// `a_entry` is null when the quest does not track the item; then no event is raised.
void Quest::Report(const Item* a_entry, int a_counted) {
    if (!a_entry) {
        Log::Error("Quest -> unable to update progress -> there is no progress items has been initialized");
        return;
    }
    // Holds the quest alive while listeners run, and throws if no `QuestPtr` owns it.
    const QuestPtr self = shared_from_this();
    e_onQuestProgressUpdate.Raise(self, *a_entry, a_counted);
    if (Completed()) e_onQuestComplete.Raise(self);
}

QuestPtr QuestsStatics::CreateQuest(const std::shared_ptr<QuestData>& a_data, const QuestsSaveData* a_saveData) {
    if (!a_data) return nullptr;
    const QuestState* saved = a_saveData ? a_saveData->Get(a_data->id) : nullptr;
    return std::make_shared<Quest>(*a_data, saved ? *saved : QuestState(*a_data));
}

} // namespace Corvel
