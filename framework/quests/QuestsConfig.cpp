/*
 * Looks quests up by id in a table that `OnEnable` builds from `quests`; lookups do not read the
 * list itself.
 */
#include "framework/quests/QuestsConfig.h"

namespace Corvel {

void QuestsConfig::OnEnable() {
    m_dataTable.Build(quests);
}

std::shared_ptr<QuestData> QuestsConfig::GetQuestData(std::string_view a_id, bool a_copy) const {
    auto data = m_dataTable.Get(a_id, a_copy);
    if (!data) Log::Error("Unable to find the quest: {}", a_id);
    return data;
}

} // namespace Corvel
