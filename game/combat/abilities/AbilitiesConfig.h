#pragma once

#include "game/Game.h"

namespace Qelvar {

/// One upgrade that the player can pick: which class implements it, and with what parameters.
struct AbilityData {
    enum class EFlag : unsigned { NONE, ONLY_MAIN_CHARACTER, TBA1, TBA2, TBA3 };
    NESTED_ENUM_NAMES(EFlag, NONE, ONLY_MAIN_CHARACTER, TBA1, TBA2, TBA3)

    std::string id;
    EFlag flags = EFlag::NONE;
    /// Seconds; with 0 or less it acts only on events.
    float cooldown = 0;
    /// One of `Constants::Abilities::Implementation`.
    std::string implementationId;
    std::string payload;

    bool IsForLeaderOnly() const { return HasFlag(flags, EFlag::ONLY_MAIN_CHARACTER); }

    RECORD_FIELDS(AbilityData, id, flags, cooldown, implementationId, payload)
};

using AbilityDataPtr = std::shared_ptr<AbilityData>;

/// Every ability, by id.
class AbilitiesConfig {
public:
    static constexpr std::string_view Folder = "config";

    std::vector<AbilityDataPtr> data;

    void OnEnable();

    /// Null, with an error logged, for an unknown id.
    AbilityDataPtr Get(std::string_view a_id, bool a_copy) const;
    /// Null when none is left.
    AbilityDataPtr GetRandom(const std::vector<std::string>& a_except = {}) const;

private:
    StringMap<AbilityDataPtr> m_table;

    RECORD_FIELDS(AbilitiesConfig, data)
};

} // namespace Qelvar
