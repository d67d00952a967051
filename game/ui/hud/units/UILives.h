#pragma once

#include "framework/attributes/AttributeSet.h"
#include "game/Game.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// A unit's lives as a row of hearts, which are shields while it cannot be hurt.
class UILives final : public Component {
public:
    void BeginPlay(AttributeSet* a_attributes);
    void EndPlay() { ToggleSubsToAttributes(false); }

private:
    void OnCreate() override;
    void OnDestroy() override { EndPlay(); }

    void ToggleSubsToAttributes(bool a_on);
    void OnAttributeChange(const Attribute& a_attrib, const AttributeModifier& a_mf);
    void UpdateHealthIndication(bool a_invulnerability);
    bool IsInvulnerable() const;

    /// Starts by itself, with the set that content gives.
    bool m_autoBeginPlay = false;
    Ref<AttributeSet> m_attributes;
    Ref<Label> m_livesText;

    AUTHORED_FIELDS(UILives, Component, m_autoBeginPlay, m_attributes, m_livesText)
};

} // namespace Qelvar
