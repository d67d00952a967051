/*
 * Answers which abilities of a tree can be picked next, from the ids that are already owned.
 * Entries name their neighbours by id, and each step resolves those ids to pointers into the
 * tree's own list, so the results hold only while that list is unchanged. The free functions at
 * the end start from an entry alone and find its tree through the configs.
 */
#include "game/combat/abilities/AbilityTree.h"

#include "game/combat/abilities/AbilitiesTreeConfig.h"
#include "game/flow/config/QelvarConfigs.h"

#include <map>

namespace Qelvar {

namespace {

bool Owns(const AbilityIds& a_owned, const AbilityTreeEntry& a_entry) {
    return std::ranges::count(a_owned, a_entry.abilityId) > 0;
}

const AbilityTree* TreeOf(const AbilityTreeEntry& a_entry) {
    // Null without configs or for an unknown tree; GetTree logs the latter.
    return QelvarConfigs::I() ? QelvarConfigs::I()->abilityTrees->GetTree(a_entry.treeId) : nullptr;
}

} // namespace

const AbilityTreeEntry* AbilityTree::GetEntry(std::string_view a_id) const {
    const auto found = std::ranges::find(entries, a_id, &AbilityTreeEntry::abilityId);
    return a_id.empty() || found == entries.end() ? nullptr : &*found;
}

AbilityTree::Entries AbilityTree::EntriesOf(const AbilityIds& a_ids) const {
    Entries found;
    // The result follows the order of the given ids and can be shorter than their list.
    for (const std::string& abilityId : a_ids)
        if (const AbilityTreeEntry* entry = GetEntry(abilityId)) found.push_back(entry);
    return found;
}

bool AbilityTree::HasAllPreviousAbilities(std::string_view a_abilityId, const AbilityIds& a_alreadyHasAbilities) const {
    // An empty list passes, so an ability without previous ones is open from the start. A previous
    // id that is not in this tree is not asked for, since PrevTo drops it.
    return std::ranges::all_of(PrevTo(a_abilityId), [&](const AbilityTreeEntry* a_previous) {
        return Owns(a_alreadyHasAbilities, *a_previous);
    });
}

AbilityTree::Entries AbilityTree::GetNextEntriesForSelection(const AbilityIds& a_alreadyHasAbilities) const {
    Entries selectable;
    // Example: A has no previous ability, B needs A, and C needs A and B. Owning nothing gives A;
    // owning A gives B; owning A and B gives C.
    for (const AbilityTreeEntry& entry : entries)
        if (!Owns(a_alreadyHasAbilities, entry) && HasAllPreviousAbilities(entry.abilityId, a_alreadyHasAbilities))
            selectable.push_back(&entry);
    return selectable;
}

std::vector<AbilityTree::Entries> AbilityTree::GetEntriesByIndex() const {
    // The map sorts the rows by index and leaves out gaps: indexes 0 and 2 give two rows, at
    // positions 0 and 1. Within a row the entries keep the tree's order.
    std::map<int, Entries> byIndex;
    for (const AbilityTreeEntry& entry : entries) byIndex[entry.index].push_back(&entry);
    std::vector<Entries> rows;
    rows.reserve(byIndex.size());
    for (auto& [index, row] : byIndex) rows.push_back(std::move(row));
    return rows;
}

AbilityTree::Entries AbilityTreeStatics::Next(const AbilityTreeEntry& a_entry) {
    const AbilityTree* tree = TreeOf(a_entry);
    return tree ? tree->NextTo(&a_entry) : AbilityTree::Entries();
}

AbilityTree::Entries AbilityTreeStatics::Previous(const AbilityTreeEntry& a_entry) {
    const AbilityTree* tree = TreeOf(a_entry);
    return tree ? tree->PrevTo(&a_entry) : AbilityTree::Entries();
}

} // namespace Qelvar
