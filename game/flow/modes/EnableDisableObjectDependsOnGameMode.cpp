#include "game/flow/modes/GameMode.h"

namespace Qelvar {

/// Switches its object off in every game mode but one.
class EnableDisableObjectDependsOnGameMode final : public Component {
    void OnEnable() override {
        if (GameMode::Exist()) GetObject().SetActive(GameMode::Is(enableOn));
    }

    GameMode::EType enableOn = GameMode::EType::NONE;

    AUTHORED_FIELDS(EnableDisableObjectDependsOnGameMode, Component, enableOn)
};

REGISTER_COMPONENT(EnableDisableObjectDependsOnGameMode)

} // namespace Qelvar
