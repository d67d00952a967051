#pragma once

#include "game/ui/widgets/UIItemView.h"
#include "game/ui/widgets/ViewList.h"
#include "platform/ui/Button.h"

namespace Qelvar {

/// Presents items that the player has gained. It only shows them: they are in the store already.
class UINewItemsPanel final : public Component {
public:
    /// Missing items are passed over.
    void Toggle(bool a_on, const std::vector<ItemPtr>& a_items);

private:
    void OnCreate() override;
    void RefreshEntries(const std::vector<ItemPtr>& a_items);
    void OnOkClick();

    Asset<Template> m_viewPrefab;
    Ref<Object> m_entriesParent;
    Ref<Button> m_okButton;
    ViewList<UIItemView> m_entries;
    /// Those on show that fly to the counter when it closes.
    std::vector<Item> m_currencyItems;

    AUTHORED_FIELDS(UINewItemsPanel, Component, m_viewPrefab, m_entriesParent, m_okButton)
};

} // namespace Qelvar
