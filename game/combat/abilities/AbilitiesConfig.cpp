/*
 * Indexes the loaded ability records by id and hands them out by id or at random. The list and the
 * table share the same records, so a change made through an uncopied pointer is seen by every
 * other holder.
 */
#include "game/combat/abilities/AbilitiesConfig.h"

#include "framework/core/Lists.h"

namespace Qelvar {

void AbilitiesConfig::OnEnable() {
    // Null entries must go first, because the loop dereferences each record.
    std::erase(data, nullptr);
    for (const AbilityDataPtr& record : data)
        if (!m_table.emplace(record->id, record).second)
            Log::Error("Duplicated ability id: {}! Skipped...", record->id);
}

AbilityDataPtr AbilitiesConfig::Get(std::string_view a_id, bool a_copy) const {
    // An empty id counts as unknown, whatever the table holds.
    const auto found = a_id.empty() ? m_table.end() : m_table.find(a_id);
    if (found != m_table.end()) return a_copy ? std::make_shared<AbilityData>(*found->second) : found->second;
    Log::Error("Unable to find ability: {}", a_id);
    return nullptr;
}

AbilityDataPtr AbilitiesConfig::GetRandom(const std::vector<std::string>& a_except) const {
    std::vector<AbilityDataPtr> candidates = data;
    std::erase_if(candidates,
                  [&](const AbilityDataPtr& a_record) { return std::ranges::count(a_except, a_record->id) > 0; });
    return ExtensionMethods::Random(candidates);
}

} // namespace Qelvar
