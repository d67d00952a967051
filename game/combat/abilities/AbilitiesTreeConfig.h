#pragma once

#include "game/combat/abilities/AbilityTree.h"

namespace Qelvar {

/// Every ability tree, by id. Each look-up gives null when there is no such tree or entry.
class AbilitiesTreeConfig {
public:
    static constexpr std::string_view Folder = "config";

    std::vector<AbilityTree> data;

    void OnEnable();

    /// An unknown id is an error.
    const AbilityTree* GetTree(std::string_view a_id) const;
    std::vector<std::string> GetTreesIDs() const;
    const AbilityTree* FindTreeByAbility(std::string_view a_abilityId) const;
    /// Without a tree id, in the first tree that has the ability.
    const AbilityTreeEntry* FindEntryByIdInTree(std::string_view a_abilityId, std::string_view a_treeId) const;

private:
    const AbilityTree* Find(std::string_view a_id) const;

    OrderedMap<std::string, AbilityTree> m_dataTable;

    RECORD_FIELDS(AbilitiesTreeConfig, data)
};

} // namespace Qelvar
