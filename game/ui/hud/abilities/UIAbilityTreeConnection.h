#pragma once

#include "game/ui/hud/abilities/UIAbilityEntry.h"

namespace Qelvar {

/// The link between a node of the tree and one that it needs. It is as long as its template.
class UIAbilityTreeConnection final : public Component {
public:
    void Toggle(bool a_on, const UIAbilityEntry* a_one, const UIAbilityEntry* a_two, int a_colorIndex);
    /// It is in use.
    bool Enabled() const { return GetObject().IsActiveSelf(); }

private:
    Ref<Image> m_background;
    /// By the state of the node that needs the other.
    std::vector<Color> m_colors;

    AUTHORED_FIELDS(UIAbilityTreeConnection, Component, m_background, m_colors)
};

} // namespace Qelvar
