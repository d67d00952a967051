/*
 * Makes a card for each live squad member at the start, and another whenever a member is added
 * later. EndPlay ends the cards' tracking but leaves them in the list.
 */
#include "game/ui/hud/squad/UIActionSquadSubjects.h"

#include "game/combat/subjects/Subject.h"
#include "game/ui/hud/squad/UIActionSquadSubjectsEntry.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionSquadSubjects)

void UIActionSquadSubjects::BeginPlay(const std::vector<Ref<Subject>>& a_subjects) {
    for (Subject* subject : Live(a_subjects)) AddNewSubjectForTracking(*subject);
}

void UIActionSquadSubjects::EndPlay() {
    for (UIActionSquadSubjectsEntry* entry : m_entries.All()) entry->EndPlay();
}

void UIActionSquadSubjects::AddNewSubjectForTracking(Subject& a_subj) {
    if (UIActionSquadSubjectsEntry* entry = m_entries.Append(m_entryPrefab, GetObject())) entry->BeginPlay(a_subj);
}

} // namespace Qelvar
