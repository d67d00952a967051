/*
 * Turns subject ids into running units and ends them again. A spawn request is noted as pending,
 * its template is loaded in a task, and the new unit is started, listed and given to the effects.
 * From then on the unit's own destroy request leads back here, where it is unlisted, announced and
 * ended. BeginPlay must come before the first spawn, because it sets the parent object and the
 * effects that spawning uses.
 */
#include "game/combat/population/SubjectsController.h"

#include "framework/core/CustomDestroy.h"
#include "framework/core/Hierarchy.h"
#include "framework/core/TeamTag.h"
#include "framework/effects/EffectsController.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/rooms/Room.h"
#include "platform/scene/Scenes.h"

namespace Qelvar {

REGISTER_COMPONENT(SubjectsController)

void SubjectsController::BeginPlay(Room& a_room) {
    m_room = &a_room;
    m_subjects.clear();
    const Transform* parent = ExtensionMethods::GetTransformInChildByName(&GetTransform(), "Subjects");
    // Without a child of that name, units are parented to this object itself.
    m_subjectsParent = parent ? &parent->GetObject() : &GetObject();
    m_effects = GetComponent<EffectsController>();
    if (!m_effects) return Log::Error("Unable to find EffectsController component on the object!");
    m_effects->BeginPlay(QelvarConfigs::I()->effects, {});
}

void SubjectsController::EndPlay() {
    if (m_effects) m_effects->EndPlay();
    // The handler erases from m_subjects, so the loop walks the separate list that Live returns.
    // The reason NONE marks a teardown, for which no remains are spawned.
    for (Subject* subject : Live(m_subjects)) OnSubjectDestroyRequest(*subject, Subject::EDestroyReason::NONE);
    m_subjects.clear();
}

Room* SubjectsController::MyRoom() const {
    return m_room.Get();
}

void SubjectsController::SpawnSubject(std::string_view a_subjId, Vec3 a_pos, SpawnCallback a_onResultCallback) {
    // Noted before the load begins, so that GetSubjectsAmount counts the unit at once. Just x and
    // y are kept: a request for (3, 4, 9) spawns at (3, 4, 0).
    m_spawningInProgress.push_back({std::string(a_subjId), a_pos.x, a_pos.y});
    StartTask(SpawnTask(m_spawningInProgress.back(), std::move(a_onResultCallback)));
}

// Takes its state by value, since the pending list may grow or shrink while the load is awaited.
// With an unknown id there is nothing to load, the object stays null, and the callback still runs,
// with null.
Task<> SubjectsController::SpawnTask(SubjectState a_state, SpawnCallback a_callback) {
    Object* object = nullptr;
    if (const SubjectDataPtr record = QelvarConfigs::I()->subjects->Get(a_state.id, false))
        object = co_await InstantiateAsync(record->TemplateAddress(),
                                           {m_subjectsParent, Vec3(a_state.xPos, a_state.yPos, 0), NoRotation});
    Subject* subject = NewSubjectBeginPlayRoutine(object, a_state);
    if (a_callback) a_callback(subject);

    // Looked up by value, not by position, as other spawns may have finished in the meantime. Two
    // equal requests are interchangeable, so erasing the first match keeps the count right.
    const auto pending = std::ranges::find(m_spawningInProgress, a_state);
    if (pending == m_spawningInProgress.end()) co_return Log::Error("Something went wrong! Please fix it!");
    m_spawningInProgress.erase(pending);
}

// Returns null for a failed load and for an object without a Subject, which is destroyed here
// because nothing else would list it or end it.
Subject* SubjectsController::NewSubjectBeginPlayRoutine(Object* a_go, const SubjectState& a_subjectState) {
    if (!a_go) return nullptr;
    auto* subject = a_go->GetComponent<Subject>();
    if (!subject) {
        Log::Error("Something went wrong! Please fix it ...");
        ExtensionMethods::CustomDestroy(a_go);
        return nullptr;
    }
    subject->BeginPlay(QelvarConfigs::I()->subjects->Get(a_subjectState.id, true), nullptr);
    m_subjects.emplace_back(subject);
    subject->e_destroyRequest.Add(this, &SubjectsController::OnSubjectDestroyRequest);
    if (m_effects) m_effects->AddNewSet(subject->Attributes());
    return subject;
}

void SubjectsController::OnSubjectDestroyRequest(Subject& a_subj, Subject::EDestroyReason a_reason) {
    // Being listed is what makes a unit eligible to end: a second request for the same unit finds
    // no entry and stops here, so the steps below run once per unit.
    const auto listed = std::ranges::find(m_subjects, Ref(&a_subj));
    if (listed == m_subjects.end()) return Log::Error("Something went wrong here!");
    m_subjects.erase(listed);
    if (m_effects) m_effects->RemoveSetFromList(a_subj.Attributes());
    // The remains load in a task of the scene owner, not of this controller or the dying unit.
    // Address and position are copied for it, because the unit ends while the load may still be
    // running.
    if (a_reason != Subject::EDestroyReason::NONE && !a_subj.SpawnOnDestroy().empty())
        Scenes::Owner().StartTask(SpawnRemains(std::string(a_subj.SpawnOnDestroy()), a_subj.GetTransform().Position()));
    // Raised after the unit has left the list but before its EndPlay, so listeners can still read
    // it while Subjects() no longer holds it.
    e_onSubjectEndPlay.Raise(a_subj, a_reason);
    a_subj.e_destroyRequest.Remove(this, &SubjectsController::OnSubjectDestroyRequest);
    a_subj.EndPlay(a_reason);
}

Task<> SubjectsController::SpawnRemains(std::string a_address, Vec3 a_position) {
    const Object* remains =
        co_await InstantiateAsync(std::move(a_address), {.position = a_position, .rotation = NoRotation});
    // Hostile to every team.
    TeamTagStatics::SetTeamTag(remains, -1, -1);
}

void SubjectsController::ApplyEffect(std::string_view a_effectId) {
    Log::Warning("Apply effect {} to the subjects!", a_effectId);
    if (m_effects) m_effects->ActivateEffect(&GetObject(), a_effectId);
}

std::vector<Subject*> SubjectsController::GetSubjectsByType(Subject::EType a_type) const {
    std::vector<Subject*> subjects = Live(m_subjects);
    std::erase_if(subjects, [a_type](const Subject* a_subject) { return a_subject->Type() != a_type; });
    return subjects;
}

// With several units of the same id, the one that came first is returned; null if there is none.
Subject* SubjectsController::GetSubjectById(std::string_view a_id) const {
    const std::vector<Subject*> subjects = Live(m_subjects);
    const auto found = std::ranges::find(subjects, a_id, &Subject::ID);
    return found == subjects.end() ? nullptr : *found;
}

int SubjectsController::GetSubjectsAmount(std::string_view a_id) const {
    // With two live "a", one live "b" and one "a" still loading, "a" gives 2 + 1 = 3 and an empty
    // id gives 3 + 1 = 4.
    if (a_id.empty()) return static_cast<int>(m_subjects.size() + m_spawningInProgress.size());
    return static_cast<int>(std::ranges::count(Live(m_subjects), a_id, &Subject::ID) +
                            std::ranges::count(m_spawningInProgress, a_id, &SubjectState::id));
}

} // namespace Qelvar
