#pragma once

#include "game/Game.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

class PlayerController;

/// The experience bar, with the squad's level. It glides up and jumps down.
class UIPlayerLevelProgress final : public Component {
public:
    void BeginPlay(PlayerController& a_controller);
    void EndPlay() { ToggleSubsToPlayerController(false); }

    /// The level, the experience at its start, the experience now, and that of the next level.
    void OnLevelProgressEvent(Vec4 a_progress);

private:
    void ToggleSubsToPlayerController(bool a_on);
    void OnNewLevelEvent(Vec4 a_currentProgress, const std::vector<std::string>& a_abilitiesToSelect,
                         const std::vector<std::string>& a_ownedAbilities);
    void OnValueChange(float a_newValue);
    Task<> SetValueRoutine();

    Ref<Slider> m_slider;
    Ref<Label> m_currentLevel;
    Ref<Label> m_progress;
    float m_currentAimValue = 0;
    Ref<PlayerController> m_controller;
    TaskHandle m_setValueCoroutineHandle;

    AUTHORED_FIELDS(UIPlayerLevelProgress, Component, m_slider, m_currentLevel, m_progress)
};

} // namespace Qelvar
