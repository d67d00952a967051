/*
 * Looks an effect's data up by id and builds the class that matches its type.
 */
#include "framework/effects/EffectStatics.h"

#include "framework/core/Configs.h"
#include "framework/effects/EffectSpawnObject.h"
#include "framework/effects/ModifierEffects.h"

namespace Corvel::EffectStatics {

EffectPtr Implementation(std::string_view a_effectId, const Asset<EffectsConfig>& a_config) {
    if (a_effectId.empty() || !a_config || !Configs::Exist()) return nullptr;
    // No copy is asked of the table, for the AEffect base holds its data by value and so each
    // effect has its own.
    const auto data = a_config->Get(a_effectId, false);
    if (!data) return nullptr;

    switch (data->type) {
    case EffectData::EType::ATTRIBUTE_MODIFIER: return std::make_shared<EffectAttrbuteMF>(*data);
    case EffectData::EType::SPAWN_OBJECT: return std::make_shared<EffectSpawnObject>(*data);
    case EffectData::EType::ATTRIBUTE_MAX_VALUE_MODIFIER: return std::make_shared<EffectAttributeMaxValueMF>(*data);
    // The placeholder types have no class, so callers get null just as for an unknown id.
    default: return nullptr;
    }
}

} // namespace Corvel::EffectStatics
