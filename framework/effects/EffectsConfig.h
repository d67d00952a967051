#pragma once

#include "framework/core/IdTable.h"

namespace Corvel {

/// A named change that can be switched on for a while.
struct EffectData {
    enum class EType {
        ATTRIBUTE_MODIFIER,
        SPAWN_OBJECT,
        ATTRIBUTE_MAX_VALUE_MODIFIER,
        PLACEHODLER_2,
        PLACEHOLDER_3,
        PLACEHOLDER_4
    };
    NESTED_ENUM_NAMES(EType, ATTRIBUTE_MODIFIER, SPAWN_OBJECT, ATTRIBUTE_MAX_VALUE_MODIFIER, PLACEHODLER_2,
                      PLACEHOLDER_3, PLACEHOLDER_4)

    std::string id;
    EType type = EType::ATTRIBUTE_MODIFIER;
    /// Seconds; with 0 or less the effect is applied once and never undone.
    float duration = 0;
    /// Modifiers such as "6|ADD|-10|CLAMP,FIRE", or template addresses for SPAWN_OBJECT.
    std::vector<std::string> payload;

    RECORD_FIELDS(EffectData, id, type, duration, payload)
};

/// Every effect, by id.
class EffectsConfig {
public:
    static constexpr std::string_view Folder = ConfigFolder;

    std::vector<EffectData> allEffects;

    void OnEnable() { dataTable.Build(allEffects); }
    std::shared_ptr<EffectData> Get(std::string_view a_id, bool a_copy) const { return dataTable.Get(a_id, a_copy); }

private:
    IdTable<EffectData> dataTable;

    RECORD_FIELDS(EffectsConfig, allEffects)
};

} // namespace Corvel
