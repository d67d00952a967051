#pragma once

#include "framework/core/AManager.h"
#include "game/Game.h"

namespace Qelvar {

class ActionGameMode;

/// The level's HUD.
class UIAction final : public AManager<UIAction> {
public:
    void BeginPlay(ActionGameMode& a_gameMode);
    void EndPlay();
    static void ToggleRevivePanel(bool a_on, std::function<void(bool)> a_resultCallback);

    AUTHORED_FIELDS(UIAction, AManager<UIAction>)
};

} // namespace Qelvar
