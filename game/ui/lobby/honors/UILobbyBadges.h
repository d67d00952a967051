#pragma once

#include "game/Game.h"
#include "platform/scene/Component.h"

namespace Qelvar {

class UIBadgesList;

/// The page of every badge that the player owns.
class UILobbyBadges final : public Component {
public:
    void Toggle(bool a_on) const;

private:
    Ref<UIBadgesList> m_badges;
    /// Shown while there are none.
    Ref<Object> m_badgesHintObject;

    AUTHORED_FIELDS(UILobbyBadges, Component, m_badges, m_badgesHintObject)
};

} // namespace Qelvar
