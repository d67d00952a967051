/*
 * Moves quests through three lists: queued, active and completed. Store events feed progress to
 * active quests and queue new ones, while `TickRoutine` settles finished quests, drops claimed
 * ones and starts queued ones. Events are raised in the middle of these steps and a listener may
 * call `ClaimReward`, which runs the tick again. The loops therefore walk copies, and state is
 * changed before the event that reports it.
 */
#include "framework/quests/QuestsController.h"

#include "framework/persistence/Persistence.h"

namespace Corvel {

namespace {

QuestPtr Find(const std::vector<QuestPtr>& a_quests, std::string_view a_id) {
    const auto found = std::ranges::find(a_quests, a_id, &Quest::Id);
    return found == a_quests.end() ? nullptr : *found;
}

// Ignores null and an id already in the list, so the earlier quest stays and callers need not
// check.
void Insert(std::vector<QuestPtr>& a_quests, const QuestPtr& a_quest) {
    if (a_quest && !Find(a_quests, a_quest->Id())) a_quests.push_back(a_quest);
}

/// A list of its own, which listeners cannot change while it is walked.
template <class Predicate>
std::vector<QuestPtr> Select(const std::vector<QuestPtr>& a_quests, Predicate a_matches) {
    // The copied pointers share ownership, so a quest erased from its list during the walk stays
    // alive.
    std::vector<QuestPtr> selected;
    for (const QuestPtr& quest : a_quests) {
        if (a_matches(*quest)) selected.push_back(quest);
    }
    return selected;
}

// Starting from -1 shuts out negative priorities, and the strict comparison leaves a tie to the
// earlier quest: of 2, 5 and 5 the second wins.
QuestPtr HighestPriority(const std::vector<QuestPtr>& a_quests, bool a_includeCompleted, std::string_view a_exclude) {
    QuestPtr best;
    for (const QuestPtr& quest : a_quests) {
        if ((!a_exclude.empty() && quest->Id() == a_exclude) || (!a_includeCompleted && quest->Completed())) continue;
        if (quest->data.priority > (best ? best->data.priority : -1)) best = quest;
    }
    return best;
}

} // namespace

REGISTER_COMPONENT(QuestsController)

void QuestsController::BeginPlay(Asset<QuestsConfig> a_config, std::vector<ItemStorePtr> a_storesToListen,
                                 ItemStorePtr a_storeForCompletionReward, const QuestsSaveData* a_saveData) {
    m_config = std::move(a_config);
    // `EndPlay` must have ended an earlier run by now, because it unsubscribes only from the
    // stores in this list.
    m_stores = std::move(a_storesToListen);
    // The loops over the stores use each pointer without a check.
    std::erase(m_stores, nullptr);
    m_completionRewardStore = std::move(a_storeForCompletionReward);
    m_quests.clear();
    m_completedQuests.clear();
    m_addQuests.clear();
    m_priorityQuest = nullptr;

    ToggleSubsToStores(true);
    // A restored quest joins the active list even if it is already complete; the next tick settles
    // it, and its saved flags keep a reward from being paid twice.
    for (const Item& item : HeldItems(QUEST_ITEM_TYPE)) Insert(m_quests, CreateQuest(item, a_saveData));
    ToggleTickCoroutine(true, 0);
}

// The quest lists are kept, so `GetDataForSave` still works afterwards.
void QuestsController::EndPlay() {
    ToggleTickCoroutine(false, 0);
    ToggleSubsToStores(false);
}

std::optional<std::vector<Item>> QuestsController::ClaimReward(std::string_view a_questId) {
    // Lets a quest be claimed that was completed after the last tick.
    SettleCompletedQuests();

    const QuestPtr quest = Find(m_completedQuests, a_questId);
    if (!quest || quest->state.claimRewardClaimed) return std::nullopt;

    // Set before the tick, so a listener that claims the same quest during it gets nothing. The
    // tick then takes the quest off the completed list, while the local pointer keeps its data for
    // the return.
    quest->state.claimRewardClaimed = true;
    TickRoutine();
    return quest->data.claimReward;
}

QuestPtr QuestsController::GetMostRelevantQuest(bool a_inlcudeCompleted, std::string_view a_excludeQuest) const {
    // The pin is returned before either argument is looked at.
    if (m_priorityQuest) return m_priorityQuest;
    if (a_inlcudeCompleted) {
        if (QuestPtr completed = HighestPriority(m_completedQuests, true, a_excludeQuest)) return completed;
    }
    // The active list can hold finished quests that are not settled yet, so the flag matters here
    // too.
    return HighestPriority(m_quests, a_inlcudeCompleted, a_excludeQuest);
}

void QuestsController::SetPriorityQuest(std::string_view a_questId) {
    const QuestPtr quest = a_questId.empty() ? nullptr : Get(a_questId);
    // An id that is not active leaves the present pin as it is.
    if (!quest && !a_questId.empty()) return;
    m_priorityQuest = quest;
    e_onQuestProgress.Raise(quest);
}

QuestPtr QuestsController::Get(std::string_view a_id) const {
    return Find(m_quests, a_id);
}

void QuestsController::Save() const {
    Persistence::SaveEncrypted(Constants::SaveKeys::QUESTS, GetDataForSave());
}

// Queued quests are left out. If their item is still held, the next `BeginPlay` creates them from
// it without a saved state.
QuestsSaveData QuestsController::GetDataForSave() const {
    QuestsSaveData data;
    for (const QuestPtr& quest : m_quests) data.Add(*quest);
    for (const QuestPtr& quest : m_completedQuests) data.Add(*quest);
    return data;
}

// Settling comes before removal, so a quest restored as claimed passes through both in one tick.
// Starting comes last, so a quest that is complete as it starts is announced by `e_onQuestAdd`
// before a later run settles it.
void QuestsController::TickRoutine() {
    WithTickingCoroutine::TickRoutine();
    SettleCompletedQuests();
    RemoveClaimedQuests();
    StartNewQuests();
}

void QuestsController::ToggleSubsToStores(bool a_on) {
    for (const ItemStorePtr& store : m_stores)
        store->e_onItemChange.Toggle(a_on, this, &QuestsController::OnItemChange);
}

void QuestsController::ToggleSubsToQuest(bool a_on, Quest& a_quest) {
    a_quest.e_onQuestProgressUpdate.Toggle(a_on, this, &QuestsController::OnQuestProgressUpdate);
    a_quest.e_onQuestComplete.Toggle(a_on, this, &QuestsController::OnQuestComplete);
}

void QuestsController::OnItemChange(const Item& a_current, int a_delta, bool /*a_newItem*/) {
    for (const QuestPtr& quest : Select(m_quests, [&](const Quest& a_quest) { return a_quest.state.Has(a_current); })) {
        // Checked again for each quest, since a listener of an earlier one may have changed it. A
        // finished quest takes no more progress while it waits to be settled.
        if (!quest->Completed()) quest->ItemChange(a_current, a_delta);
    }
    // Only a gain of a QUEST item queues a quest, and it starts with no progress. `StartNewQuests`
    // takes it up on the tick.
    if (a_delta > 0 && a_current.type == QUEST_ITEM_TYPE) Insert(m_addQuests, CreateQuest(a_current, nullptr));
}

void QuestsController::OnQuestProgressUpdate(const QuestPtr& a_quest, const Item& /*a_entry*/, int /*a_delta*/) {
    e_onQuestProgress.Raise(a_quest);
}

void QuestsController::OnQuestComplete(const QuestPtr& a_quest) {
    // Ends only the controller's subscriptions to this quest; its own `e_onQuestComplete` follows
    // when the quest is settled.
    ToggleSubsToQuest(false, *a_quest);
}

// Null without a configuration or for an unknown id, which `Insert` then ignores.
QuestPtr QuestsController::CreateQuest(const Item& a_questItem, const QuestsSaveData* a_saveData) {
    if (!m_config) return nullptr;
    QuestPtr quest = QuestsStatics::CreateQuest(m_config->GetQuestData(a_questItem.TypeIDPair(), false), a_saveData);
    if (quest) ToggleSubsToQuest(true, *quest);
    return quest;
}

std::vector<Item> QuestsController::HeldItems(std::string_view a_type) const {
    std::vector<Item> items;
    for (const ItemStorePtr& store : m_stores) std::ranges::move(store->Items(a_type), std::back_inserter(items));
    return items;
}

// A listener's claim runs this again from the inside, so each step first checks that the quest is still active.
void QuestsController::SettleCompletedQuests() {
    const std::vector<QuestPtr> finished = Select(m_quests, std::mem_fn(&Quest::Completed));
    for (const QuestPtr& quest : finished) {
        if (Get(quest->Id()) != quest) continue;
        // The quest enters the completed list before it leaves the active one, so a listener
        // called in between finds it in at least one of them.
        Insert(m_completedQuests, quest);
        GiveCompleteReward(*quest);
    }
    for (const QuestPtr& quest : finished) {
        // The erase succeeds in just one of the nested runs, so the event comes once for each
        // quest.
        if (std::erase(m_quests, quest) > 0) e_onQuestComplete.Raise(quest);
    }
}

void QuestsController::GiveCompleteReward(Quest& a_quest) {
    // The flag is set before the store changes, so a nested run does not pay again. Without a
    // store it stays false, and the reward can still be paid when the quest is resumed with one.
    if (!m_completionRewardStore || std::exchange(a_quest.state.completeRewardClaimed, true)) return;

    for (const Item& reward : a_quest.data.completeReward) {
        // A reward already held is only logged; the whole list is still added below.
        if (m_completionRewardStore->Has(reward.type, reward.id, 1)) {
            Log::Error("Something went wrong! Complete reward already in store... {0}", reward.ToString());
        }
    }
    m_completionRewardStore->Add(a_quest.data.completeReward, false);
}

void QuestsController::RemoveClaimedQuests() {
    const auto isClaimed = [](const Quest& a_quest) { return a_quest.state.claimRewardClaimed; };
    for (const QuestPtr& quest : Select(m_completedQuests, isClaimed)) {
        // A nested run has already removed this quest and raised its event.
        if (std::erase(m_completedQuests, quest) == 0) continue;
        // Cleared before the event, so a listener asking for the most relevant quest does not get
        // the removed one.
        if (m_priorityQuest && *m_priorityQuest == *quest) m_priorityQuest = nullptr;
        e_onQuestRemove.Raise(quest);
    }
}

void QuestsController::StartNewQuests() {
    // Empties the queue first, so quests that listeners add meanwhile wait for the next run.
    for (const QuestPtr& quest : std::exchange(m_addQuests, {})) {
        Insert(m_quests, quest);
        if (quest->data.aim == QuestData::EQuestAim::ITEM_AMOUNT) {
            // Items held beforehand count only for this aim, which reads the amount and ignores
            // the delta of 0. The progress event can thus precede `e_onQuestAdd`.
            for (const Item& item : HeldItems({})) quest->ItemChange(item, 0);
        }
        e_onQuestAdd.Raise(quest);
    }
}

} // namespace Corvel
