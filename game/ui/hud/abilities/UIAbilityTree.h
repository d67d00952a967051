#pragma once

#include "game/ui/hud/abilities/UIAbilityTreeConnection.h"
#include "game/ui/hud/abilities/UIAbilityTreeRow.h"

namespace Qelvar {

/// Draws an ability tree as rows of nodes, with a link from each node to those that it needs.
class UIAbilityTree final : public Component {
public:
    static std::string TitleOf(const AbilityTree& a_tree);

    /// The tree must outlive the view, as those of the configuration do.
    void Refresh(const AbilityTree& a_tree, const std::vector<std::string>& a_ownedAbilities,
                 std::string_view a_current, const UIAbilityEntry::Callbacks& a_callbacks);
    /// Does nothing while the view is hidden, because its nodes have no places then.
    void RefreshConnections();
    UIAbilityEntry* GetUIEntryById(std::string_view a_id) const;

private:
    void SetConnection(const UIAbilityEntry* a_one, const UIAbilityEntry* a_two, int a_connectionColorIndex);
    /// One that is not in use.
    UIAbilityTreeConnection* GetConnection();

    Asset<Template> m_rowPrefab;
    Asset<Template> m_connectionPrefab;
    /// This view's own object, or one with the same centre.
    Ref<Object> m_rowsParent;
    Ref<Label> m_titleText;
    ViewList<UIAbilityTreeRow> m_rows;
    ViewList<UIAbilityTreeConnection> m_connections;
    const AbilityTree* m_tree = nullptr;
    std::vector<std::string> m_ownedAbilities;
    std::string m_currentSelected;

    AUTHORED_FIELDS(UIAbilityTree, Component, m_rowPrefab, m_connectionPrefab, m_rowsParent, m_titleText)
};

} // namespace Qelvar
