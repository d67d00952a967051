/*
 * Compares whether time moved in this frame with what was pausing it at the end of the frame
 * before. Check must therefore run once in every frame, as each call leaves the answer that the
 * next one judges by.
 */
#include "tools/drive/monkey/TimeWatch.h"

#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/ui/end-screen/UIActionGameComplete.h"
#include "game/ui/general/UISettingsPanel.h"
#include "game/ui/hud/abilities/UIAbilitySelect.h"
#include "game/ui/hud/shell/UIActionExitPanel.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Advertising.h"

namespace Qelvar::Drive {

Failure TimeWatch::Check() {
    // Clears the answer as it takes it, so a frame that returns early below leaves the next one
    // unjudged. If a panel opens in frame 10, time must stand from frame 11.
    const std::optional<std::string> pausedBy = std::exchange(m_pausedBy, std::nullopt);
    if (!GameMode::Exist() || !GameMode::I().Player() || GameInstance::IsLoadingScene()) return std::nullopt;
    if (!m_mode) FindPanels();
    m_pausedBy = WhatPauses();

    const bool runs = Time::Delta() > 0;
    if (!pausedBy || runs == pausedBy->empty()) return std::nullopt;
    return runs ? "time runs under " + *pausedBy : "time stands while nothing pauses it";
}

void TimeWatch::FindPanels() {
    m_mode = &GameMode::I();
    // Drops the panels of the previous mode. A scene need not have all four.
    m_pausingPanels.clear();
    for (const Component* panel : std::initializer_list<const Component*>{
             Scenes::Find<UISettingsPanel>(ESearch::All), Scenes::Find<UIActionExitPanel>(ESearch::All),
             Scenes::Find<UIAbilitySelect>(ESearch::All), Scenes::Find<UIActionGameComplete>(ESearch::All)})
        if (panel) m_pausingPanels.emplace_back(&panel->GetObject());
}

std::optional<std::string> TimeWatch::WhatPauses() const {
    if (Advertising::Get().IsShowing()) return "an advertisement";
    for (const Ref<Object>& panel : m_pausingPanels)
        if (panel && panel->IsActive()) return panel->Name();
    const ActionGameMode* level = ActionGameMode::Current();
    // Asked after the panels, so an end screen that is up still counts as a pause.
    if (level && level->IsOver()) return std::nullopt;
    // The empty text is an answer, that time must run; only nullopt skips the check.
    return level && level->State() == ActionGameMode::EActionState::PAUSED ? "a level-up" : "";
}

} // namespace Qelvar::Drive
