#pragma once

#include "game/Game.h"

namespace Qelvar {

/// Ability ids.
using AbilityIds = std::vector<std::string>;

/// An ability's place in a tree.
struct AbilityTreeEntry {
    std::string treeId;
    /// Its row.
    int index = 0;
    std::string abilityId;
    /// All of these must be owned before it can be picked.
    AbilityIds prev;
    AbilityIds next;

    RECORD_FIELDS(AbilityTreeEntry, treeId, index, abilityId, prev, next)
};

/// Abilities that unlock one another. The entries that it hands out are its own.
struct AbilityTree {
    using Entries = std::vector<const AbilityTreeEntry*>;

    std::string id;
    std::vector<AbilityTreeEntry> entries;
    std::string payload;

    /// Null when the tree has no such ability.
    const AbilityTreeEntry* GetEntry(std::string_view a_id) const;

    /// These leave out the ids that are not of this tree.
    Entries NextTo(const AbilityTreeEntry* a_entry) const { return a_entry ? EntriesOf(a_entry->next) : Entries(); }
    Entries PrevTo(const AbilityTreeEntry* a_entry) const { return a_entry ? EntriesOf(a_entry->prev) : Entries(); }
    Entries NextTo(std::string_view a_abilityId) const { return NextTo(GetEntry(a_abilityId)); }
    Entries PrevTo(std::string_view a_abilityId) const { return PrevTo(GetEntry(a_abilityId)); }

    bool HasAllPreviousAbilities(std::string_view a_abilityId, const AbilityIds& a_alreadyHasAbilities) const;
    /// Those that are not owned and whose previous ones all are.
    Entries GetNextEntriesForSelection(const AbilityIds& a_alreadyHasAbilities) const;
    /// The rows, lowest index first.
    std::vector<Entries> GetEntriesByIndex() const;

private:
    Entries EntriesOf(const AbilityIds& a_ids) const;

    RECORD_FIELDS(AbilityTree, id, entries, payload)
};

namespace AbilityTreeStatics {

inline bool HasAbility(const AbilityTree* a_tree, std::string_view a_abilityId) {
    return a_tree && a_tree->GetEntry(a_abilityId);
}

/// Both look in the configured tree that the entry names.
AbilityTree::Entries Next(const AbilityTreeEntry& a_entry);
AbilityTree::Entries Previous(const AbilityTreeEntry& a_entry);

} // namespace AbilityTreeStatics

} // namespace Qelvar
