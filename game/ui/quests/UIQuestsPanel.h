#pragma once

#include "framework/quests/QuestsController.h"
#include "game/Game.h"
#include "platform/assets/Template.h"

namespace Qelvar {

class UIQuestEntry;

/// A row for each of the scene's quests: the complete ones first, and the rest by priority.
class UIQuestsPanel final : public Component {
public:
    void BeginPlay();
    void EndPlay() { ToggleSubsToQuests(false); }
    void Show() const { GetObject().SetActive(true); }
    void Hide() const { GetObject().SetActive(false); }

private:
    void ToggleSubsToQuests(bool a_on);
    void OnQuestAdd(const QuestPtr& a_quest);
    void OnQuestComplete(const QuestPtr& /*a_quest*/) { Sort(); }
    void OnQuestRemove(const QuestPtr& a_quest);
    void AddEntry(const QuestPtr& a_quest);
    void Sort() const;

    Asset<Template> m_entryPrefab;
    Ref<Object> m_entriesParent;

    std::vector<Ref<UIQuestEntry>> m_entries;
    Ref<QuestsController> m_controller;

    AUTHORED_FIELDS(UIQuestsPanel, Component, m_entryPrefab, m_entriesParent)
};

} // namespace Qelvar
