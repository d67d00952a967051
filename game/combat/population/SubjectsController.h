#pragma once

#include "game/combat/subjects/Subject.h"

#include <functional>

namespace Corvel {
class EffectsController;
} // namespace Corvel

namespace Qelvar {

class Room;

/// Spawns a room's units by id, lists them while they live, and ends them when they ask for it.
class SubjectsController : public Component {
public:
    /// Given the started subject, or null when the spawn failed.
    using SpawnCallback = std::function<void(Subject*)>;

    Event<Subject&, Subject::EDestroyReason> e_onSubjectEndPlay;

    virtual void BeginPlay(Room& a_room);
    virtual void EndPlay();

    /// The subject stands on the ground there in the next frame.
    void SpawnSubject(std::string_view a_subjId, Vec3 a_pos, SpawnCallback a_onResultCallback = {});
    /// On every subject of the room.
    void ApplyEffect(std::string_view a_effectId);

    Room* MyRoom() const;
    /// In the order in which they came.
    const std::vector<Ref<Subject>>& Subjects() const { return m_subjects; }
    std::vector<Subject*> GetSubjectsByType(Subject::EType a_type) const;
    Subject* GetNearestSubject(Vec3 a_position) const {
        return SubjectExtensionMethods::Nearest(Live(m_subjects), a_position);
    }
    Subject* GetSubjectById(std::string_view a_id) const;
    /// Those on their way count too. An empty id counts all.
    int GetSubjectsAmount(std::string_view a_id) const;

protected:
    virtual Subject* NewSubjectBeginPlayRoutine(Object* a_go, const SubjectState& a_subjectState);
    virtual void OnSubjectDestroyRequest(Subject& a_subj, Subject::EDestroyReason a_reason);

private:
    Task<> SpawnTask(SubjectState a_state, SpawnCallback a_callback);
    static Task<> SpawnRemains(std::string a_address, Vec3 a_position);

    Ref<Room> m_room;
    std::vector<Ref<Subject>> m_subjects;
    Ref<Object> m_subjectsParent;
    std::vector<SubjectState> m_spawningInProgress;
    Ref<EffectsController> m_effects;

    AUTHORED_FIELDS(SubjectsController, Component)
};

} // namespace Qelvar
