#pragma once

#include "framework/core/AManager.h"
#include "game/Game.h"

namespace Qelvar {

/// The lobby's screens.
class UILobby final : public AManager<UILobby> {
public:
    void BeginPlay();
    void EndPlay();

    AUTHORED_FIELDS(UILobby, AManager<UILobby>)
};

} // namespace Qelvar
