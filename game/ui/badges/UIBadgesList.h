#pragma once

#include "framework/items/Item.h"
#include "game/Game.h"
#include "game/ui/widgets/ViewList.h"

namespace Qelvar {

class UIBadge;
class UIBadgeInfo;

/// Badges in the order in which they were first shown. A tap on one opens its description.
class UIBadgesList final : public Component {
public:
    /// Progress goes with the badge at the same position; a badge without any counts as earned.
    void Refresh(const std::vector<Item>& a_items, const std::vector<std::optional<Item>>& a_progressItems = {});
    void HideInfo() const;

private:
    /// The entry of that badge, made on first use.
    UIBadge* Get(std::string_view a_id);
    void OnBadgeClick(const UIBadge& a_badge) const;

    Asset<Template> m_entryPrefab;
    Ref<Object> m_entriesParent;
    Ref<UIBadgeInfo> m_info;

    ViewList<UIBadge> m_entries;

    AUTHORED_FIELDS(UIBadgesList, Component, m_entryPrefab, m_entriesParent, m_info)
};

} // namespace Qelvar
