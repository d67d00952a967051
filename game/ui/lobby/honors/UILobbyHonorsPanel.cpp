/*
 * Switches between the tasks, badges and achievements pages and keeps the tab buttons in step.
 * BeginPlay gathers the tabs and connects their clicks; after that, a tap and the opening of the
 * panel both go through OnTabClick, which sets the state of all three pages and redraws the tabs.
 * The close button goes through UILobby instead of calling Toggle here.
 */
#include "game/ui/lobby/honors/UILobbyHonorsPanel.h"

#include "game/ui/lobby/UILobby.h"
#include "game/ui/lobby/honors/UILobbyAchievements.h"
#include "game/ui/lobby/honors/UILobbyBadges.h"

namespace Qelvar {

REGISTER_COMPONENT(UILobbyHonorsPanel)

using ETab = UILobbyHonorsPanelTab::EType;

void UILobbyHonorsPanel::BeginPlay() {
    m_tabs.clear();
    for (const Object* child : m_tabsParent->Children()) {
        auto* tab = child->GetComponent<UILobbyHonorsPanelTab>();
        if (!tab) continue;
        tab->AddClickCallback([this](ETab a_type) { OnTabClick(a_type); });
        m_tabs.emplace_back(tab);
    }
    m_closeButton->e_onClick.Add(this, &UILobbyHonorsPanel::OnCloseClick);
    m_achievements->BeginPlay();
}

void UILobbyHonorsPanel::EndPlay() {
    if (m_achievements) m_achievements->EndPlay();
}

void UILobbyHonorsPanel::Toggle(bool a_on) {
    GetObject().SetActive(a_on);
    if (a_on) OnTabClick(m_achievements->HasUnclaimedRewards() ? ETab::ACHIEVEMENTS : ETab::BADGES);
}

void UILobbyHonorsPanel::OnTabClick(ETab a_type) {
    EnableTab(a_type);
    for (const Ref<UILobbyHonorsPanelTab>& tab : m_tabs) tab->Refresh(a_type);
}

// Pages that are not chosen get an explicit false, which also makes badges and achievements hide
// their info popups.
void UILobbyHonorsPanel::EnableTab(ETab a_type) const {
    m_tasks->SetActive(a_type == ETab::TASKS);
    m_badges->Toggle(a_type == ETab::BADGES);
    m_achievements->Toggle(a_type == ETab::ACHIEVEMENTS);
}

void UILobbyHonorsPanel::OnCloseClick() {
    UILobby::ToggleUIPanel(UILobby::ELobbyPanels::HONORS, false);
}

} // namespace Qelvar
