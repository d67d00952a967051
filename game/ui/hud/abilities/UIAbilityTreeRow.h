#pragma once

#include "game/combat/abilities/AbilityTree.h"
#include "game/ui/hud/abilities/UIAbilityEntry.h"
#include "game/ui/widgets/ViewList.h"

namespace Qelvar {

/// One tier of the tree's nodes.
class UIAbilityTreeRow final : public Component {
public:
    /// What a node, and the links that lead to it, look like.
    static UIAbilityEntry::EState StateOf(std::string_view a_abilityId,
                                          const std::vector<std::string>& a_ownedAbilities, std::string_view a_current);

    void Refresh(int a_index, const AbilityTree::Entries& a_treeEntries,
                 const std::vector<std::string>& a_ownedAbilities, std::string_view a_current,
                 const UIAbilityEntry::Callbacks& a_callbacks);
    /// Null when no node that is shown has that ability.
    UIAbilityEntry* GetUIEntryById(std::string_view a_id) const { return FindAbilityEntry(m_entries.Shown(), a_id); }

private:
    Asset<Template> m_entryPrefab;
    Ref<Object> m_entriesParent;
    ViewList<UIAbilityEntry> m_entries;
    Tween m_punch;

    AUTHORED_FIELDS(UIAbilityTreeRow, Component, m_entryPrefab, m_entriesParent)
};

} // namespace Qelvar
