#include "framework/core/TeamTag.h"
#include "game/combat/ability-objects/ApplyAttributeMFOverTimeTrigger.h"
#include "game/combat/subjects/DeltaHealth.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

/// Makes the damage that its object was spawned with repeat on the enemies inside: burning ground.
class FireDOT final : public Component {
    void OnStart() override {
        const auto* damage = GetComponent<DeltaHealth>();
        if (!damage || !m_attributeMf) return;
        m_attributeMf->SetAttributeModifier({EAttributes::HEALTH, EModifierType::ADD, damage->delta, damage->flags});
        TeamTagStatics::SetTeamTag(&m_attributeMf->GetObject(), &GetObject());
    }

    Ref<ApplyAttributeMFOverTimeTrigger> m_attributeMf;

    AUTHORED_FIELDS(FireDOT, Component, m_attributeMf)
};

REGISTER_COMPONENT(FireDOT)

} // namespace Qelvar
