#pragma once

#include "framework/items/Item.h"
#include "game/flow/level/Timer.h"

namespace Platform {
class Label;
class Slider;
} // namespace Platform

namespace Qelvar {

class EquipmentOnTheSubjectVisuals;
class OnSubjectEnterTriggerWithTimer;
class Subject;

/// A quest's zone. When the leader has stood in it long enough, it adds its item to the mode store and hides.
class ActionGameQuestPoint : public Component {
public:
    const Item& AddItem() const { return m_addItem; }

protected:
    virtual void OnEnableRoutine();
    virtual void OnDisableRoutine();

private:
    void OnEnable() override { OnEnableRoutine(); }
    void OnDisable() override { OnDisableRoutine(); }
    void OnUpdate(float a_deltaTime) override;

    void ToggleSubs(bool a_on);
    void ToggleSubsToTimer(bool a_on);
    void OnTimerStateChangeEvent(Timer::ETimerState a_state);
    void OnTimerElapsedEvent(Subject* a_subject);
    void ShowProgress(float a_fraction);
    void ClearProgressIndication() { ShowProgress(0); }

    Ref<Slider> m_progress;
    Ref<Label> m_progressText;
    Item m_addItem;
    Ref<OnSubjectEnterTriggerWithTimer> m_trigger;
    Ref<Timer> m_timer;

    AUTHORED_FIELDS(ActionGameQuestPoint, Component, m_progress, m_progressText, m_addItem, m_trigger)
};

/// A zone with a captive waiting in it, in a body picked at random.
class ActionGameQuestPoint_Rescue final : public ActionGameQuestPoint {
public:
    std::string_view CurrentBody() const { return m_currentBody; }

private:
    void OnEnableRoutine() override;

    Ref<EquipmentOnTheSubjectVisuals> m_visual;
    std::string_view m_currentBody;

    AUTHORED_FIELDS(ActionGameQuestPoint_Rescue, ActionGameQuestPoint, m_visual)
};

} // namespace Qelvar
