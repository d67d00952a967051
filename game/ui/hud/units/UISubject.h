/*
 * Declares a component that listens on two levels: to the unit for its start and end, and to the
 * unit's gun for ammo changes in between.
 */
#pragma once

#include "game/Game.h"
#include "platform/ui/Label.h"

namespace Qelvar {

class Subject;
class UITimerSlider;

/// A unit's ammo counter and reload ring.
class UISubject final : public Component {
public:
    void BeginPlay();
    void EndPlay() { ToggleSubsToSubject(false); }

private:
    void OnStart() override { BeginPlay(); }
    void OnDestroy() override { EndPlay(); }

    void ToggleSubsToSubject(bool a_on);
    void ToggleSubsToGunEvents(bool a_on);
    void OnBeginPlayEvent(Subject& a_subj);
    void OnEndPlayEvent(Subject& a_subj);
    void OnAmmoUpdateEvent(int a_ammoAmount) { RefreshAmmoCounter(a_ammoAmount); }
    void RefreshAmmoCounter(int a_ammoAmount);

    // When unset, no events are followed and the counter keeps its text.
    Ref<Subject> m_subject;
    // Optional: the start and end handlers skip it when unset.
    Ref<UITimerSlider> m_reloadingTimer;
    Ref<Label> m_currentAmmo;

    AUTHORED_FIELDS(UISubject, Component, m_subject, m_reloadingTimer, m_currentAmmo)
};

} // namespace Qelvar
