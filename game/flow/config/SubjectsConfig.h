#pragma once

#include "framework/core/IdTable.h"
#include "game/combat/subjects/SubjectData.h"

namespace Qelvar {

/// Every unit's record, by id.
class SubjectsConfig {
public:
    static constexpr std::string_view Folder = "config";

    std::vector<SubjectData> allData;

    void OnEnable() { m_dataTable.Build(allData, "Something went wrong here! Please fix it! "); }

    /// Null for an unknown id.
    SubjectDataPtr Get(std::string_view a_id, bool a_copy) const { return m_dataTable.Get(a_id, a_copy); }

private:
    IdTable<SubjectData> m_dataTable;

    RECORD_FIELDS(SubjectsConfig, allData)
};

} // namespace Qelvar
