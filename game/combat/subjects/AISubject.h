#pragma once

#include "game/combat/subjects/Subject.h"

namespace Qelvar {

/// A unit that the computer moves. A death knocks it back.
class AISubject : public Subject {
public:
    void EndPlay(EDestroyReason a_reason) override;

    AUTHORED_FIELDS(AISubject, Subject)
};

/// A unit that chases the leader. When it ends it adds its kill counters to the mode store and sinks into the ground.
class AISubjectEnemy final : public AISubject {
public:
    void BeginPlay(SubjectDataPtr a_data, ItemStorePtr a_equipedStore) override;
    void EndPlay(EDestroyReason a_reason) override;

    const std::vector<Item>& KillCounters() const { return m_addToGameModeStore; }

private:
    Task<> FindLeader();
    /// False while there is none to chase.
    bool TryChaseLeader();

    std::vector<Item> m_addToGameModeStore;
    float m_endPlayDeltaZ = 0.5F;

    AUTHORED_FIELDS(AISubjectEnemy, AISubject, m_addToGameModeStore, m_endPlayDeltaZ)
};

} // namespace Qelvar
