/*
 * Answers questions about a unit from its payload text, which is cut into a table once and then
 * looked up by key; attributes are searched directly in their list. The string views handed out
 * may point into that table, so rebuilding it ends their validity.
 */
#include "game/combat/subjects/SubjectData.h"

#include "framework/core/Texts.h"
#include "game/flow/statics/ItemLists.h"

namespace Qelvar {

namespace Keys = Constants::Subject::DataKeys;

std::string_view SubjectData::GetSubjectIdToSpawn() const {
    if (const std::optional<std::string_view> templateId = Find(Keys::SUBJECT)) return *templateId;
    Log::Error("Something went wrong here! Please fix it!");
    return "SUBJECT_ENEMY";
}

std::string_view SubjectData::GetVisualID() const {
    return Find(Keys::SUBJECT_VISUAL).value_or(Constants::Subject::VISUAL_DEFAULT);
}

std::string_view SubjectData::GetSpawnOnDestroy() const {
    return Find(Keys::SPAWN_ON_DESTROY).value_or("");
}

// A parse can fail after some items were already added, so a failure clears the list: all or none.
std::vector<Item> SubjectData::GetInitialItems() const {
    std::vector<Item> items;
    if (!QelvarStatics::TryParseItemsList(Find(Keys::INVENTORY).value_or(""), items)) items.clear();
    return items;
}

float SubjectData::GetAttributeValue(EAttributes a_id) const {
    const auto found = std::ranges::find(attributes, AttributeId(a_id), &Attribute::id);
    return found == attributes.end() ? 0 : found->currentValue;
}

OrderedMap<std::string, std::string> SubjectData::ParsePayloadKeyPairValues(std::string_view a_payload) {
    OrderedMap<std::string, std::string> table;
    // A piece without exactly one '#' is dropped silently: "A#1;B;C#2#3" leaves only A with 1.
    for (const std::string& pair : ExtensionMethods::AsList(a_payload, ';'))
        if (const std::vector<std::string_view> parts = Split(pair, '#'); parts.size() == 2)
            table.emplace(parts[0], parts[1]);
    return table;
}

// The table is derived from the payload, so it is built after the fields are read.
void SubjectData::ReadJson(JsonNode a_node) {
    ReadFields(a_node, *this);
    InitPayloadTable();
}

std::optional<std::string_view> SubjectData::Find(std::string_view a_key) const {
    const auto found = m_payloadTable.find(a_key);
    if (found == m_payloadTable.end()) return std::nullopt;
    return found->second;
}

} // namespace Qelvar
