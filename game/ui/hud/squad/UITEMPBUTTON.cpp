#include "framework/ui-kit/UIButtonClick.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/modes/GameMode.h"

namespace Qelvar {

/// A tester's button that knocks out the first ally.
class UITEMPBUTTON final : public UIButtonClick {
    void OnButtonClick() override {
        if (GameMode::Initialized()) GameMode::I().PController->Squad()->KillSquadCharacter();
    }

    AUTHORED_FIELDS(UITEMPBUTTON, UIButtonClick)
};

REGISTER_COMPONENT(UITEMPBUTTON)

} // namespace Qelvar
