/*
 * When the ability is added, it appends a delay and an angle to the gun's current shot data for
 * each well-formed part of the payload. Without a gun or shot data it does nothing.
 */
#include "game/combat/abilities/AbilityShotDataModifier.h"

#include "game/combat/guns/Gun.h"
#include "game/flow/statics/Payloads.h"

namespace Qelvar {

void AbilityShotDataModifier::OnAdd(Subject& a_subj) {
    Gun* gun = a_subj.MyGun();
    if (!gun || !gun->CurrentShotData) return;
    for (const std::string_view part : Split(m_data->payload, '|')) {
        const std::vector<std::string_view> numbers = Split(part, ';');
        // A malformed part is skipped alone: "0.1;15|7" still adds the pair 0.1 and 15.
        if (numbers.size() != 2) continue;
        const std::optional<float> delay = ParseDecimal(numbers[0]);
        const std::optional<float> angle = ParseDecimal(numbers[1]);
        if (delay && angle) gun->CurrentShotData->shotDelayAndAngle.emplace_back(*delay, *angle);
    }
}

} // namespace Qelvar
