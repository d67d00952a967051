#pragma once

#include "framework/core/WithTickingCoroutine.h"
#include "framework/items/ItemStore.h"
#include "framework/quests/Quest.h"

namespace Corvel {

/// Starts a quest for each QUEST item in the stores it listens to, and follows it from item changes to its rewards.
/// Quests join, complete and leave on the tick. Any listener may call `ClaimReward`.
class QuestsController final : public WithTickingCoroutine {
public:
    static constexpr std::string_view QUEST_ITEM_TYPE = "QUEST";

    Event<const QuestPtr&> e_onQuestAdd;
    Event<const QuestPtr&> e_onQuestComplete;
    Event<const QuestPtr&> e_onQuestRemove;
    /// Carries null when the pinned quest is cleared.
    Event<const QuestPtr&> e_onQuestProgress;

    /// The QUEST items already held become active at once, without `e_onQuestAdd`.
    void BeginPlay(Asset<QuestsConfig> a_config, std::vector<ItemStorePtr> a_storesToListen,
                   ItemStorePtr a_storeForCompletionReward, const QuestsSaveData* a_saveData = nullptr);
    void EndPlay();

    /// The items for the caller to grant; nothing unless that quest is complete and unclaimed.
    std::optional<std::vector<Item>> ClaimReward(std::string_view a_questId);

    /// The pinned quest, else the one of the highest priority; null when there is none.
    QuestPtr GetMostRelevantQuest(bool a_inlcudeCompleted, std::string_view a_excludeQuest = {}) const;
    /// Pins an active quest; an empty id clears the pin.
    void SetPriorityQuest(std::string_view a_questId);

    /// The active quest of that id, or null.
    QuestPtr Get(std::string_view a_id) const;
    const std::vector<QuestPtr>& AllQuests() const { return m_quests; }
    int GetCompletedQuestsAmount() const { return static_cast<int>(m_completedQuests.size()); }

    void Save() const;
    QuestsSaveData GetDataForSave() const;

protected:
    void TickRoutine() override;

private:
    void ToggleSubsToStores(bool a_on);
    void ToggleSubsToQuest(bool a_on, Quest& a_quest);
    void OnItemChange(const Item& a_current, int a_delta, bool a_newItem);
    void OnQuestProgressUpdate(const QuestPtr& a_quest, const Item& a_entry, int a_delta);
    void OnQuestComplete(const QuestPtr& a_quest);

    QuestPtr CreateQuest(const Item& a_questItem, const QuestsSaveData* a_saveData);
    std::vector<Item> HeldItems(std::string_view a_type) const;
    void SettleCompletedQuests();
    void GiveCompleteReward(Quest& a_quest);
    void RemoveClaimedQuests();
    void StartNewQuests();

    Asset<QuestsConfig> m_config;
    std::vector<ItemStorePtr> m_stores;
    // Each of these three holds at most one quest of an id.
    std::vector<QuestPtr> m_quests;
    std::vector<QuestPtr> m_completedQuests;
    std::vector<QuestPtr> m_addQuests;
    ItemStorePtr m_completionRewardStore;
    QuestPtr m_priorityQuest;

    AUTHORED_FIELDS(QuestsController, WithTickingCoroutine)
};

} // namespace Corvel
