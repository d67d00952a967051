/*
 * Follows a unit through its start and end events and, between them, its gun's ammo. The start
 * handler subscribes to the gun, fills the counter and starts the reload ring; the end handler
 * undoes the subscriptions and stops the ring.
 */
#include "game/ui/hud/units/UISubject.h"

#include "game/combat/guns/Gun.h"
#include "game/combat/subjects/Subject.h"
#include "game/ui/hud/timers/UITimerSlider.h"

namespace Qelvar {

REGISTER_COMPONENT(UISubject)

void UISubject::BeginPlay() {
    ToggleSubsToSubject(true);
    // A unit that started earlier is handled at once instead of waiting for its start event.
    if (m_subject && m_subject->Initialized()) OnBeginPlayEvent(*m_subject);
}

void UISubject::ToggleSubsToSubject(bool a_on) {
    if (!m_subject) return;
    m_subject->e_onBeginPlay.Toggle(a_on, this, &UISubject::OnBeginPlayEvent);
    m_subject->e_onEndPlay.Toggle(a_on, this, &UISubject::OnEndPlayEvent);
}

void UISubject::ToggleSubsToGunEvents(bool a_on) {
    // A missing unit or gun leaves nothing to subscribe to.
    if (Gun* gun = m_subject ? m_subject->MyGun() : nullptr)
        gun->e_onAmmoUpdate.Toggle(a_on, this, &UISubject::OnAmmoUpdateEvent);
}

void UISubject::OnBeginPlayEvent(Subject& a_subj) {
    ToggleSubsToGunEvents(true);
    if (a_subj.MyGun()) RefreshAmmoCounter(a_subj.MyGun()->Ammo());
    if (m_reloadingTimer) m_reloadingTimer->BeginPlay();
}

void UISubject::OnEndPlayEvent(Subject& /*a_subj*/) {
    ToggleSubsToGunEvents(false);
    ToggleSubsToSubject(false);
    if (m_reloadingTimer) m_reloadingTimer->EndPlay();
}

void UISubject::RefreshAmmoCounter(int a_ammoAmount) {
    // Negative amounts read as 0.
    m_currentAmmo->SetText(std::to_string(std::max(a_ammoAmount, 0)));
}

} // namespace Qelvar
