#include "game/combat/movement/Move.h"
#include "game/flow/modes/GameMode.h"

namespace Qelvar {

/// Shows how to steer, from the level's start until the leader first moves.
class UIMoveHint final : public Component {
    void OnStart() override { StartRoutine(ShowUntilFirstMove()); }

    Task<> ShowUntilFirstMove() {
        while (!GameMode::Initialized() || !GameMode::I().Player()) co_await NextFrame();
        m_hintObj->SetActive(true);
        const Ref<Move> move = GameMode::I().Player()->GetMove();
        while (move && !move->IsMoving()) co_await NextFrame();
        GetObject().Destroy();
    }

    Ref<Object> m_hintObj;

    AUTHORED_FIELDS(UIMoveHint, Component, m_hintObj)
};

REGISTER_COMPONENT(UIMoveHint)

} // namespace Qelvar
