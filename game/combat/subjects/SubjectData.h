#pragma once

#include "framework/attributes/Attribute.h"
#include "framework/items/Item.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

/// A unit's configuration. Its payload is "KEY#VALUE;..." with the keys of `Constants::Subject::DataKeys`.
struct SubjectData {
    std::string id;
    std::vector<Attribute> attributes;
    std::string payload;

    /// The id of its object template.
    std::string_view GetSubjectIdToSpawn() const;
    std::string TemplateAddress() const {
        return Constants::Path::Prefab(Constants::Path::SUBJECTS_DIR, GetSubjectIdToSpawn());
    }
    std::string_view GetVisualID() const;
    /// An address, or empty.
    std::string_view GetSpawnOnDestroy() const;
    /// None when the inventory does not parse.
    std::vector<Item> GetInitialItems() const;
    float GetAttributeValue(EAttributes a_id) const;

    /// To be called after a change of `payload`.
    void InitPayloadTable() { m_payloadTable = ParsePayloadKeyPairValues(payload); }
    /// Of two equal keys the first wins.
    static OrderedMap<std::string, std::string> ParsePayloadKeyPairValues(std::string_view a_payload);

    void ReadJson(JsonNode a_node);

private:
    std::optional<std::string_view> Find(std::string_view a_key) const;

    OrderedMap<std::string, std::string> m_payloadTable;

    RECORD_FIELDS(SubjectData, id, attributes, payload)
};

using SubjectDataPtr = std::shared_ptr<SubjectData>;

} // namespace Qelvar
