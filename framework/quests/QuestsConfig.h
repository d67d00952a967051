#pragma once

#include "framework/core/IdTable.h"
#include "framework/items/Item.h"

namespace Corvel {

/// What a quest asks for and what it pays.
struct QuestData {
    /// What counts as progress: an item's increases, its decreases, or the amount held.
    enum class EQuestAim { DELTA_PLUS, DELTA_MINUS, ITEM_AMOUNT };
    NESTED_ENUM_NAMES(EQuestAim, DELTA_PLUS, DELTA_MINUS, ITEM_AMOUNT)

    /// The `TypeIDPair` of the item that starts the quest.
    std::string id;
    /// Higher comes first; a quest below 0 is never the most relevant.
    int priority = 0;
    std::string icon;
    EQuestAim aim = EQuestAim::DELTA_PLUS;
    /// The tracked items. The target is `amount`, or is drawn from [amount, max) when `max` is above 0.
    std::vector<Item> requirements;
    /// Handed to whoever claims the quest.
    std::vector<Item> claimReward;
    /// Added to the controller's reward store on completion.
    std::vector<Item> completeReward;
    std::string payload;

    RECORD_FIELDS(QuestData, id, priority, icon, aim, requirements, claimReward, completeReward, payload)
};

/// Every quest, by id.
class QuestsConfig {
public:
    static constexpr std::string_view Folder = ConfigFolder;

    std::vector<QuestData> quests;

    void OnEnable();
    /// Logs an error and gives null for an unknown id.
    std::shared_ptr<QuestData> GetQuestData(std::string_view a_id, bool a_copy) const;

private:
    IdTable<QuestData> m_dataTable;

    RECORD_FIELDS(QuestsConfig, quests)
};

} // namespace Corvel
