#pragma once

#include "framework/attributes/AttributeSet.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

/// Whether a unit lives, and the way to hurt or heal it. It counts hit points or, if its template says so, lives.
class Health final : public Component {
public:
    EAttributes Tracked() const { return m_useLives ? EAttributes::LIVES : EAttributes::HEALTH; }
    bool IsAlive() const { return m_attributes && m_attributes->GetAttributeValue(Tracked()) > 0; }

    /// A unit that counts lives loses or gains exactly one, whatever the size of the delta.
    void ApplyDelta(float a_delta, EPayloadFlags a_flags);
    void RestoreToMax();

private:
    void OnCreate() override;

    bool m_useLives = false;
    Ref<AttributeSet> m_attributes;

    AUTHORED_FIELDS(Health, Component, m_useLives, m_attributes)
};

} // namespace Qelvar
