/*
 * Copies the loaded trees into a table by id and answers each look-up from there, not from the
 * list. The trees and entries handed out are pointers into that table, so callers borrow them and
 * must not keep them beyond the config.
 */
#include "game/combat/abilities/AbilitiesTreeConfig.h"

namespace Qelvar {

void AbilitiesTreeConfig::OnEnable() {
    for (const AbilityTree& tree : data)
        if (!m_dataTable.emplace(tree.id, tree).second)
            Log::Error("Duplicated ability tree with id {}! Skipping...", tree.id);
}

const AbilityTree* AbilitiesTreeConfig::Find(std::string_view a_id) const {
    const auto found = m_dataTable.find(a_id);
    return a_id.empty() || found == m_dataTable.end() ? nullptr : &found->second;
}

const AbilityTree* AbilitiesTreeConfig::GetTree(std::string_view a_id) const {
    const AbilityTree* tree = Find(a_id);
    if (!tree) Log::Error("Something went wrong here! Please fix it! {}", a_id);
    return tree;
}

std::vector<std::string> AbilitiesTreeConfig::GetTreesIDs() const {
    std::vector<std::string> ids;
    ids.reserve(m_dataTable.size());
    for (const auto& [id, tree] : m_dataTable) ids.push_back(id);
    return ids;
}

const AbilityTree* AbilitiesTreeConfig::FindTreeByAbility(std::string_view a_abilityId) const {
    for (const auto& [id, tree] : m_dataTable)
        if (AbilityTreeStatics::HasAbility(&tree, a_abilityId)) return &tree;
    return nullptr;
}

const AbilityTreeEntry* AbilitiesTreeConfig::FindEntryByIdInTree(std::string_view a_abilityId,
                                                                 std::string_view a_treeId) const {
    // A given tree id is binding: the ability is not sought in other trees, and an unknown tree
    // gives null without the error that GetTree logs.
    const AbilityTree* tree = a_treeId.empty() ? FindTreeByAbility(a_abilityId) : Find(a_treeId);
    return tree ? tree->GetEntry(a_abilityId) : nullptr;
}

} // namespace Qelvar
