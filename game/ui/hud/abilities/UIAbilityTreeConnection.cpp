/*
 * Lays one link between two nodes of the ability tree. Toggle finds both nodes' places in one
 * shared space, centres and turns the link between them, tints it, then shows or hides it.
 */
#include "game/ui/hud/abilities/UIAbilityTreeConnection.h"

#include "framework/core/Lists.h"
#include "framework/core/Numbers.h"
#include "platform/ui/Widget.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAbilityTreeConnection)

namespace {

/// From the tree view's centre, whatever the scale of the node's row.
Vec2 PlaceOf(const UIAbilityEntry& a_node) {
    return a_node.GetTransform().LocalPosition() + a_node.GetObject().Parent()->GetTransform().LocalPosition();
}

} // namespace

void UIAbilityTreeConnection::Toggle(bool a_on, const UIAbilityEntry* a_one, const UIAbilityEntry* a_two,
                                     int a_colorIndex) {
    if (a_on && a_one && a_two) {
        const Vec2 from = PlaceOf(*a_one);
        const Vec2 to = PlaceOf(*a_two);
        // Nodes at (0, 0) and (100, 200) put the link's centre at (50, 100).
        Widget::Of(GetObject()).SetAnchoredPosition((from + to) / 2.0F);
        GetTransform().SetLocalRotation(FromEuler({0, 0, -ExtensionMethods::Angle(to - from)}));
        // Being first among its siblings keeps the link under those drawn after it.
        GetObject().SetSiblingIndex(0);
        m_background->SetColor(ExtensionMethods::GetSafe(m_colors, a_colorIndex));
    }
    GetObject().SetActive(a_on);
}

} // namespace Qelvar
