#pragma once

#include "game/ui/lobby/honors/UILobbyHonorsPanelTab.h"
#include "platform/ui/Button.h"

namespace Qelvar {

class UILobbyAchievements;
class UILobbyBadges;

/// The honors screen, with a page each for tasks, badges and achievements.
class UILobbyHonorsPanel final : public Component {
public:
    void BeginPlay();
    void EndPlay();

    /// Opens on the achievements while a reward waits there, else on the badges.
    void Toggle(bool a_on);
    void OnTabClick(UILobbyHonorsPanelTab::EType a_type);

private:
    void EnableTab(UILobbyHonorsPanelTab::EType a_type) const;
    void OnCloseClick();

    Ref<Button> m_closeButton;
    Ref<Object> m_tasks;
    Ref<UILobbyBadges> m_badges;
    Ref<UILobbyAchievements> m_achievements;
    Ref<Object> m_tabsParent;

    std::vector<Ref<UILobbyHonorsPanelTab>> m_tabs;

    AUTHORED_FIELDS(UILobbyHonorsPanel, Component, m_closeButton, m_tasks, m_badges, m_achievements, m_tabsParent)
};

} // namespace Qelvar
