#pragma once

#include "game/combat/subjects/Subject.h"

namespace Qelvar {

class ActionGameQuestPoints;
class PickupsController;
class SubjectsController;

/// A stretch of ground with its walls, its units and its pickups.
class Room final : public Component {
public:
    Event<Subject&, Subject::EDestroyReason> e_onSubjectEndPlay;

    /// Whether the template links both controllers, without which the room cannot be started.
    bool IsComplete() const { return m_pickupController && m_subjController; }
    void BeginPlay();
    void EndPlay();

    const std::string& RoomID() const { return m_roomId; }
    PickupsController& PController() const;
    SubjectsController& SController() const;

    std::vector<Subject*> GetSubjectsByType(Subject::EType a_type) const;
    /// Both give null when the room has none.
    Transform* GetPlayerSpawnPos() const { return m_playerSpawnPos.Get(); }
    Transform* GetQuestPoint(std::string_view a_id) const;

private:
    void OnSubjectEndPlayEvent(Subject& a_subj, Subject::EDestroyReason a_reason) {
        e_onSubjectEndPlay.Raise(a_subj, a_reason);
    }

    std::string m_roomId;
    Ref<PickupsController> m_pickupController;
    Ref<SubjectsController> m_subjController;
    Ref<Transform> m_playerSpawnPos;
    Ref<ActionGameQuestPoints> m_questPoints;

    AUTHORED_FIELDS(Room, Component, m_roomId, m_pickupController, m_subjController, m_playerSpawnPos)
};

} // namespace Qelvar
