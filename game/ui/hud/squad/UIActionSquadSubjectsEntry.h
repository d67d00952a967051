#pragma once

#include "game/flow/level/Timer.h"
#include "game/ui/hud/RewardedOffer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Qelvar {

class Subject;
class UILives;

/// One member's card: its picture and lives or, while it is down, its countdown and the offer to revive it at once.
class UIActionSquadSubjectsEntry final : public Component {
public:
    void BeginPlay(Subject& a_subj);
    void EndPlay();

private:
    void OnStart() override;
    void OnUpdate(float a_deltaTime) override;

    void ToggleSubsToReviveTimer(bool a_on);
    void OnTimerStateChangeEvent(Timer::ETimerState a_newState);
    void OnReviveClick();
    void OnAdResult(bool a_result);

    Ref<UILives> m_lives;
    Ref<Image> m_icon;
    Ref<Button> m_reviveButton;
    Ref<Label> m_remainedTime;
    Ref<Slider> m_reviveSlider;
    Ref<Subject> m_subj;
    /// Absent for the leader.
    Ref<Timer> m_reviveTimer;
    RewardedOffer m_offer;

    AUTHORED_FIELDS(UIActionSquadSubjectsEntry, Component, m_lives, m_icon, m_reviveButton, m_remainedTime,
                    m_reviveSlider)
};

} // namespace Qelvar
