#pragma once

#include "framework/items/Item.h"
#include "game/Game.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// Shows an item: equipment and badges as a picture, anything else as its icon and amount.
class UIItemView final : public Component {
public:
    void Refresh(const Item& a_item);
    Transform& TextTransform() const { return m_text->GetTransform(); }

private:
    Ref<Label> m_text;
    Ref<Image> m_icon;

    AUTHORED_FIELDS(UIItemView, Component, m_text, m_icon)
};

} // namespace Qelvar
