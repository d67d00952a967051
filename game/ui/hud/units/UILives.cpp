/*
 * Draws lives as a line of sprite tags and rebuilds the whole line when the lives or the armor
 * change. The attribute set comes from content or from `BeginPlay`, and nothing is drawn while
 * there is none.
 */
#include "game/ui/hud/units/UILives.h"

#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

REGISTER_COMPONENT(UILives)

void UILives::OnCreate() {
    if (m_autoBeginPlay) ToggleSubsToAttributes(true);
}

void UILives::BeginPlay(AttributeSet* a_attributes) {
    // Must come before the new set is stored, or the handler would stay subscribed to the old one.
    ToggleSubsToAttributes(false);
    m_attributes = a_attributes;
    ToggleSubsToAttributes(true);
}

void UILives::ToggleSubsToAttributes(bool a_on) {
    if (!m_attributes) return;
    m_attributes->e_onAttributeChange.Toggle(a_on, this, &UILives::OnAttributeChange);
    if (a_on) UpdateHealthIndication(IsInvulnerable());
}

void UILives::OnAttributeChange(const Attribute& a_attrib, const AttributeModifier& /*a_mf*/) {
    if (a_attrib.id == EAttributes::LIVES || a_attrib.id == EAttributes::ARMOR)
        UpdateHealthIndication(IsInvulnerable());
}

bool UILives::IsInvulnerable() const {
    return m_attributes->GetAttributeValue(EAttributes::ARMOR) >= 1;
}

void UILives::UpdateHealthIndication(bool a_invulnerability) {
    const Attribute lives = m_attributes->GetAttribute(EAttributes::LIVES);
    std::string text;
    // Lost lives come first: with a maximum of 3 and 1 left, the row is two empty hearts, then one
    // held.
    for (int lost = RoundToInt(lives.maxValue - lives.currentValue); lost > 0; --lost)
        text += "<sprite name=ATTRIBUTE_LIVES_EMPTY> ";
    for (int held = 0; static_cast<float>(held) < lives.currentValue; ++held)
        text += a_invulnerability ? "<sprite name=ATTRIBUTE_ARMOR> " : "<sprite name=ATTRIBUTE_LIVES> ";
    m_livesText->SetText(text);
}

} // namespace Qelvar
