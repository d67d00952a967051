/*
 * Shows a boss's health from its spawn until that health reaches zero. The object hides itself at
 * the start but stays subscribed to the game mode. A spawn binds the boss's attribute set, shows
 * the bar and draws it, and the change that brings health to zero unbinds and hides it again.
 */
#include "game/ui/hud/bars/UIActionBossHP.h"

#include "game/flow/level/ActionGameMode.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionBossHP)

void UIActionBossHP::OnStart() {
    ToggleSubsToActionGameMode(true);
    GetObject().SetActive(false);
}

void UIActionBossHP::OnDestroy() {
    ToggleSubsToActionGameMode(false);
    ToggleSubsToAttributes(false);
}

void UIActionBossHP::ToggleSubsToActionGameMode(bool a_on) {
    if (ActionGameMode* mode = ActionGameMode::Current())
        mode->e_onBossSpawn.Toggle(a_on, this, &UIActionBossHP::ActionGameModeOnBossSpawnEvent);
}

void UIActionBossHP::ToggleSubsToAttributes(bool a_on) {
    if (m_set) m_set->e_onAttributeChange.Toggle(a_on, this, &UIActionBossHP::OnAttributeChangeEvent);
}

void UIActionBossHP::ActionGameModeOnBossSpawnEvent(Subject& a_subj) {
    if (!a_subj.Attributes()) return;
    // Set before subscribing, because ToggleSubsToAttributes works on m_set.
    m_set = a_subj.Attributes();
    ToggleSubsToAttributes(true);
    GetObject().SetActive(true);
    // The subscription reports later changes, so the starting health is drawn by hand.
    OnAttributeChangeEvent(m_set->GetAttribute(EAttributes::HEALTH), {});
}

void UIActionBossHP::OnAttributeChangeEvent(const Attribute& a_attrib, const AttributeModifier& /*a_mf*/) {
    if (a_attrib.id != EAttributes::HEALTH) return;
    m_slider->SetValue(InverseLerp(0, a_attrib.maxValue, a_attrib.currentValue));
    m_percentText->SetText(fmt::format("{0}%", RoundToInt(m_slider->Value() * 100)));
    // This tests the health, not the rounded text: 1 of 300 reads 0% and the bar stays up.
    if (a_attrib.currentValue > 0) return;
    ToggleSubsToAttributes(false);
    GetObject().SetActive(false);
}

} // namespace Qelvar
