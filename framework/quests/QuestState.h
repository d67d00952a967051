#pragma once

#include "framework/quests/QuestsConfig.h"

namespace Corvel {

class Quest;

/// How far a quest has come; the part of it that is saved.
struct QuestState {
    std::string id;
    /// One entry for each requirement: `amount` is the progress so far and `max` the target.
    std::vector<Item> progress;
    bool completeRewardClaimed = false;
    bool claimRewardClaimed = false;

    QuestState() = default;
    /// No progress yet, with the targets drawn.
    explicit QuestState(const QuestData& a_data);

    bool IsComplete() const;
    bool Has(const Item& a_item) const;
    /// These three give the progress entry of the item's type and id, or null when the quest does not track it.
    Item* Get(std::string_view a_type, std::string_view a_id);
    Item* UpdateProgress(const Item& a_item, int a_delta);
    Item* SetProgress(const Item& a_item);

    RECORD_FIELDS(QuestState, id, progress, completeRewardClaimed, claimRewardClaimed)
};

/// The saved form of a controller's quests.
struct QuestsSaveData {
    std::vector<QuestState> states;

    void Add(const Quest& a_quest);
    const QuestState* Get(std::string_view a_id) const;

    RECORD_FIELDS(QuestsSaveData, states)
};

} // namespace Corvel
