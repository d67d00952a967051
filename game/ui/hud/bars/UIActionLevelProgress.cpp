/*
 * Moves a slider with the level's main timer and tints an icon for each boss that has come.
 * BeginPlay takes the timers from the current game mode, makes the icons, then subscribes, so a
 * timer event finds the icons in place. The slider is polled in OnUpdate, while the icons are
 * recoloured when a timer or sub-timer changes state.
 */
#include "game/ui/hud/bars/UIActionLevelProgress.h"

#include "framework/core/Lists.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/level/ActionTimers.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionLevelProgress)

void UIActionLevelProgress::BeginPlay() {
    const ActionGameMode* mode = ActionGameMode::Current();
    if (!mode) return;
    // Needed before ToggleSubsToTimers, which does nothing without timers.
    m_timers = mode->Timers();
    SpawnBossIcons(mode->LevelData());
    ToggleSubsToTimers(true);
}

void UIActionLevelProgress::OnUpdate(float /*a_deltaTime*/) {
    if (m_timers && m_slider) m_slider->SetValue(m_timers->MainTimerElapsedPercent());
}

void UIActionLevelProgress::SpawnBossIcons(const ActionLevelData* a_levelData) {
    if (!a_levelData || !m_bossIconPrefab) return;
    for (std::size_t i = 0; i < a_levelData->boses.size(); ++i) {
        const Object* object = m_bossIconPrefab->Instantiate({.parent = m_bossIconsParent});
        Image* icon = object ? object->GetComponentInChildren<Image>() : nullptr;
        // An instance without an image is left out of m_bossIcons, so the list holds no null icon.
        if (!icon) continue;
        icon->SetColor(ExtensionMethods::GetSafe(m_colors, 0));
        m_bossIcons.emplace_back(icon);
    }
}

void UIActionLevelProgress::ToggleSubsToTimers(bool a_on) {
    if (!m_timers) return;
    m_timers->e_onTimerStateChange.Toggle(a_on, this, &UIActionLevelProgress::OnTimerStateChangeEvent);
    m_timers->e_onSubTimerStateChange.Toggle(a_on, this, &UIActionLevelProgress::OnSubTimerStateChange);
}

void UIActionLevelProgress::UpdateBossIconColors() {
    const ActionGameMode* mode = ActionGameMode::Current();
    if (!mode || !GameMode::Initialized()) return;
    // Counted afresh from the bosses left, so a repeated event changes nothing: 3 icons with 1
    // boss left light icons 0 and 1. When no boss has come the count is 0 and the loop is skipped.
    const auto arrived = std::ssize(m_bossIcons) - mode->RemainedBosses();
    for (int i = 0; i < arrived; ++i) m_bossIcons[i]->SetColor(ExtensionMethods::GetSafe(m_colors, 1));
}

} // namespace Qelvar
