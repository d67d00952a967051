/*
 * Adds to the Subject life cycle what computer-moved units need: a push back on death, and for
 * enemies the chase, the kill counters and the sinking.
 */
#include "game/combat/subjects/AISubject.h"

#include "game/combat/guns/Gun.h"
#include "game/combat/movement/AISubjectMove.h"
#include "game/flow/modes/GameMode.h"
#include "platform/tween/Tween.h"

namespace Qelvar {

REGISTER_COMPONENT(AISubject)
REGISTER_COMPONENT(AISubjectEnemy)

void AISubject::EndPlay(EDestroyReason a_reason) {
    // Done before Subject::EndPlay, which stops the move whose direction is read here.
    if (a_reason != EDestroyReason::NONE && GetMove())
        Tween::Move(GetTransform(), GetTransform().Position() - Vec3(GetMove()->Direction, 0), 0.25F);
    Subject::EndPlay(a_reason);
}

void AISubjectEnemy::BeginPlay(SubjectDataPtr a_data, ItemStorePtr a_equipedStore) {
    // Must precede the base call, which hands m_initialItems to the equipment store and takes
    // a_data away.
    std::ranges::move(a_data->GetInitialItems(), std::back_inserter(m_initialItems));
    Subject::BeginPlay(std::move(a_data), std::move(a_equipedStore));
    StartRoutine(FindLeader());
}

void AISubjectEnemy::EndPlay(EDestroyReason a_reason) {
    if (GameMode::Initialized()) {
        GameMode::I().Store->Add(m_addToGameModeStore);
        // Waits 40% of the delay, then sinks for another 40%: with a delay of 1 it runs from 0.4
        // to 0.8, ending before the object is destroyed.
        const float sinking = 0.4F * m_destroyDelay;
        if (m_destroyDelay > 0.5F && m_visualParent)
            Tween::LocalMoveAxis(*m_visualParent, 2, m_endPlayDeltaZ, sinking).Delay(sinking);
    }
    AISubject::EndPlay(a_reason);
}

Task<> AISubjectEnemy::FindLeader() {
    while (IsActiveAndEnabled() && !TryChaseLeader()) co_await Seconds(1);
}

bool AISubjectEnemy::TryChaseLeader() {
    const Subject* leader = GameMode::Initialized() ? GameMode::I().Player() : nullptr;
    if (!leader) return false;
    if (auto* follow = GetComponent<AISubjectFollowTheTarget>())
        follow->SetAim(&leader->GetTransform(), Vec3(0), MyGun() ? MyGun()->GetRange(MyGun()->Type()) : 0);
    else
        Log::Error("There is not AISubjectFollowTheTarget component! Please fix it!");
    return true;
}

} // namespace Qelvar
