#pragma once

#include "game/combat/abilities/AbstractAbility.h"

namespace Qelvar {

/// Adds projectiles to each volley of its unit's ranged gun. Payload: "0.1;15|0.1;-15", a delay and an angle for each.
class AbilityShotDataModifier final : public AbstractAbility {
public:
    using AbstractAbility::AbstractAbility;

    void OnAdd(Subject& a_subj) override;
};

} // namespace Qelvar
