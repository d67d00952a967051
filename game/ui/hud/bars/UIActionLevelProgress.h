#pragma once

#include "game/flow/level/Timer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

class ActionTimers;
struct ActionLevelData;

/// The bar of the level's time, with an icon for each boss that lights up when the boss comes.
class UIActionLevelProgress final : public Component {
public:
    void BeginPlay();
    void EndPlay() { ToggleSubsToTimers(false); }

private:
    void OnUpdate(float a_deltaTime) override;

    void SpawnBossIcons(const ActionLevelData* a_levelData);
    void ToggleSubsToTimers(bool a_on);
    void OnTimerStateChangeEvent(Timer::ETimerState /*a_state*/) { UpdateBossIconColors(); }
    void OnSubTimerStateChange(Timer::ETimerState /*a_state*/) { UpdateBossIconColors(); }
    void UpdateBossIconColors();

    Ref<Slider> m_slider;
    /// Its first image is the one that is tinted.
    Asset<Template> m_bossIconPrefab;
    Ref<Object> m_bossIconsParent;
    /// For a boss still to come, and for one that has come.
    std::vector<Color> m_colors;
    Ref<ActionTimers> m_timers;
    std::vector<Ref<Image>> m_bossIcons;

    AUTHORED_FIELDS(UIActionLevelProgress, Component, m_slider, m_bossIconPrefab, m_bossIconsParent, m_colors)
};

} // namespace Qelvar
