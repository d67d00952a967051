/*
 * Keeps a list of rows in step with the controller's quests. BeginPlay makes rows for the quests
 * already there, and events then add, remove or reorder them. The order on screen is that of the
 * sibling indices; m_entries keeps the order in which rows were made.
 */
#include "game/ui/quests/UIQuestsPanel.h"

#include "framework/core/CustomDestroy.h"
#include "game/ui/quests/UIQuestEntry.h"
#include "platform/scene/Scenes.h"

namespace Qelvar {

REGISTER_COMPONENT(UIQuestsPanel)

namespace {

// The priority that maps to index 0. As a double it keeps 50 / 100 from being cut down to 0.
constexpr double TopPriority = 100;

} // namespace

void UIQuestsPanel::BeginPlay() {
    m_controller = Scenes::Find<QuestsController>(ESearch::All);
    if (!m_controller) return Log::Error("Unable to find Quests Controller! Please fix it!");
    for (const QuestPtr& quest : m_controller->AllQuests()) AddEntry(quest);
    Sort();
    ToggleSubsToQuests(true);
}

void UIQuestsPanel::ToggleSubsToQuests(bool a_on) {
    if (!m_controller) return;
    m_controller->e_onQuestAdd.Toggle(a_on, this, &UIQuestsPanel::OnQuestAdd);
    m_controller->e_onQuestComplete.Toggle(a_on, this, &UIQuestsPanel::OnQuestComplete);
    m_controller->e_onQuestRemove.Toggle(a_on, this, &UIQuestsPanel::OnQuestRemove);
}

void UIQuestsPanel::OnQuestAdd(const QuestPtr& a_quest) {
    AddEntry(a_quest);
    Sort();
}

void UIQuestsPanel::OnQuestRemove(const QuestPtr& a_quest) {
    const auto found =
        std::ranges::find_if(m_entries, [&](const auto& a_entry) { return a_entry->QuestId() == a_quest->Id(); });
    if (found == m_entries.end()) return Log::Error("Unable to remove entry: {}", a_quest->Id());

    // The row is fetched before the erase, which invalidates the iterator.
    UIQuestEntry& entry = **found;
    m_entries.erase(found);
    entry.EndPlay();
    // A destroyed row keeps its place to the end of the frame, where it must not count among the others.
    entry.GetObject().SetParent(nullptr);
    ExtensionMethods::CustomDestroy(&entry.GetObject());
    Sort();
}

void UIQuestsPanel::AddEntry(const QuestPtr& a_quest) {
    Object* row = a_quest && m_entryPrefab ? m_entryPrefab->Instantiate({.parent = m_entriesParent}) : nullptr;
    auto* entry = row ? row->GetComponent<UIQuestEntry>() : nullptr;
    // Covers a null quest, an unset template and a template without a UIQuestEntry; in the last
    // case the row just made is removed again.
    if (!entry) return ExtensionMethods::CustomDestroy(row);
    entry->BeginPlay(a_quest);
    m_entries.emplace_back(entry);
}

void UIQuestsPanel::Sort() const {
    const int count = static_cast<int>(m_entries.size());
    // A higher priority gives a lower index. With 4 rows, priority 100 gives 4 - 4 = 0, 50 gives 4
    // - 2 = 2 and 25 gives 4 - 1 = 3.
    for (const Ref<UIQuestEntry>& entry : m_entries)
        entry->GetObject().SetSiblingIndex(count - RoundToInt(entry->Priority() / TopPriority * count));
    // A second pass, since placing rows by priority could push complete ones back from the front.
    for (const Ref<UIQuestEntry>& entry : m_entries)
        if (entry->Completed()) entry->GetObject().SetSiblingIndex(0);
}

} // namespace Qelvar
