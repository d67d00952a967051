/*
 * Draws the player's level, experience figures and progress bar. BeginPlay keeps the controller,
 * subscribes to its progress and new-level events and draws the current state through the same
 * handler. That handler turns experience into a share of the level and passes it to OnValueChange,
 * which either sets the slider or lets SetValueRoutine glide it there.
 */
#include "game/ui/hud/bars/UIPlayerLevelProgress.h"

#include "framework/locale/Locale.h"
#include "game/combat/player/PlayerController.h"

namespace Qelvar {

REGISTER_COMPONENT(UIPlayerLevelProgress)

namespace {

// On a slider from 0 to 1, a frame of 0.02 s moves the bar by at most 5 * 0.02 = 0.1.
constexpr float BarsPerSecond = 5;

} // namespace

void UIPlayerLevelProgress::BeginPlay(PlayerController& a_controller) {
    m_controller = &a_controller;
    ToggleSubsToPlayerController(true);
    OnLevelProgressEvent(a_controller.CurrentLevelProgress());
}

void UIPlayerLevelProgress::ToggleSubsToPlayerController(bool a_on) {
    if (!m_controller) return;
    m_controller->e_onLevelProgress.Toggle(a_on, this, &UIPlayerLevelProgress::OnLevelProgressEvent);
    m_controller->e_onNewLevel.Toggle(a_on, this, &UIPlayerLevelProgress::OnNewLevelEvent);
}

void UIPlayerLevelProgress::OnLevelProgressEvent(Vec4 a_progress) {
    const float level = a_progress.x, start = a_progress.y, experience = a_progress.z, next = a_progress.w;
    // A level that starts at 100 and ends at 200 gives 0.5 for 150 experience, while the text
    // shows 150 and 200 as they are.
    OnValueChange(InverseLerp(start, next, experience));
    m_currentLevel->SetText(Locale::DecimalText(level));
    m_progress->SetText(fmt::format("{0}/{1}", Locale::DecimalText(experience), Locale::DecimalText(next)));
}

void UIPlayerLevelProgress::OnNewLevelEvent(Vec4 a_currentProgress,
                                            const std::vector<std::string>& /*a_abilitiesToSelect*/,
                                            const std::vector<std::string>& /*a_ownedAbilities*/) {
    OnLevelProgressEvent(a_currentProgress);
}

void UIPlayerLevelProgress::OnValueChange(float a_newValue) {
    // Kept within the slider's range, because SetValueRoutine would never end on an aim that the
    // slider cannot reach.
    m_currentAimValue = std::clamp(a_newValue, m_slider->Min(), m_slider->Max());
    // A fall, as when a new level begins, is set at once. A routine still gliding then finds value
    // and aim equal and ends.
    if (m_currentAimValue < m_slider->Value())
        m_slider->SetValue(m_currentAimValue);
    else if (!m_setValueCoroutineHandle)
        m_setValueCoroutineHandle = StartRoutine(SetValueRoutine());
}

Task<> UIPlayerLevelProgress::SetValueRoutine() {
    // The aim is read again each frame, so experience gained during a glide extends it without a
    // second routine. MoveTowards stops exactly on the aim, which lets the comparison end the
    // loop.
    while (m_slider->Value() != m_currentAimValue) {
        m_slider->SetValue(MoveTowards(m_slider->Value(), m_currentAimValue, BarsPerSecond * Time::Delta()));
        co_await NextFrame();
    }
}

} // namespace Qelvar
