/*
 * Lays out an ability tree tier by tier, one row each, then links every node to its prerequisites.
 * Refresh remembers the tree, owned abilities and selection, so that RefreshConnections can redraw
 * the links alone. Rows and links are kept and reused from one tree to the next.
 */
#include "game/ui/hud/abilities/UIAbilityTree.h"

#include "framework/locale/Locale.h"
#include "game/flow/vocabulary/TextIds.h"
#include "platform/ui/Widget.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAbilityTree)

std::string UIAbilityTree::TitleOf(const AbilityTree& a_tree) {
    return Locale::GetText(fmt::format("{}{}", Constants::SID::ABILITY_TREE_NAME_PREFIX, a_tree.id));
}

void UIAbilityTree::Refresh(const AbilityTree& a_tree, const std::vector<std::string>& a_ownedAbilities,
                            std::string_view a_current, const UIAbilityEntry::Callbacks& a_callbacks) {
    m_tree = &a_tree;
    m_ownedAbilities = a_ownedAbilities;
    m_currentSelected = a_current;
    if (m_titleText) m_titleText->SetText(TitleOf(a_tree));
    const auto tiers = a_tree.GetEntriesByIndex();
    for (int i = 0; i < std::ssize(tiers); ++i)
        if (UIAbilityTreeRow* row = m_rows.Show(i, m_rowPrefab, *m_rowsParent))
            row->Refresh(i, tiers[i], m_ownedAbilities, m_currentSelected, a_callbacks);
    // Going from a tree of five tiers to one of three hides rows 3 and 4.
    m_rows.HideFrom(tiers.size());
    RefreshConnections();
}

void UIAbilityTree::RefreshConnections() {
    if (!m_tree || !IsActiveAndEnabled()) return;
    // All links are released first, so that GetConnection can hand them out again.
    for (UIAbilityTreeConnection* connection : m_connections.All()) connection->Toggle(false, nullptr, nullptr, 0);
    // Has to follow the filling of the rows and precede the links, which are drawn between the
    // nodes' places.
    Widget::Of(GetObject()).Settle();
    for (const auto& tier : m_tree->GetEntriesByIndex()) {
        for (const auto& node : tier) {
            // The link takes its colour from the dependent node's state. A node that needs two
            // others gets two links of the same colour.
            const auto state = UIAbilityTreeRow::StateOf(node->abilityId, m_ownedAbilities, m_currentSelected);
            for (const std::string& needed : node->prev)
                SetConnection(GetUIEntryById(node->abilityId), GetUIEntryById(needed), static_cast<int>(state));
        }
    }
}

UIAbilityEntry* UIAbilityTree::GetUIEntryById(std::string_view a_id) const {
    for (const UIAbilityTreeRow* row : m_rows.Shown())
        if (UIAbilityEntry* entry = row->GetUIEntryById(a_id)) return entry;
    return nullptr;
}

void UIAbilityTree::SetConnection(const UIAbilityEntry* a_one, const UIAbilityEntry* a_two,
                                  int a_connectionColorIndex) {
    // A prerequisite without a card on a shown row simply gets no link.
    if (!a_one || !a_two) return;
    if (UIAbilityTreeConnection* connection = GetConnection())
        connection->Toggle(true, a_one, a_two, a_connectionColorIndex);
}

UIAbilityTreeConnection* UIAbilityTree::GetConnection() {
    // New links are made only when none is free: with five kept and seven needed, two are added.
    for (UIAbilityTreeConnection* connection : m_connections.All())
        if (!connection->Enabled()) return connection;
    return m_connections.Append(m_connectionPrefab, GetObject());
}

} // namespace Qelvar
