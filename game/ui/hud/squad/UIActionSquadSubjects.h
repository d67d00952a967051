/*
 * Declares the squad's card list, which is filled from one template by BeginPlay and grows through
 * AddNewSubjectForTracking.
 */
#pragma once

#include "game/Game.h"
#include "game/ui/widgets/ViewList.h"

namespace Qelvar {

class Subject;
class UIActionSquadSubjectsEntry;

/// The cards of the squad's members.
class UIActionSquadSubjects final : public Component {
public:
    void BeginPlay(const std::vector<Ref<Subject>>& a_subjects);
    void EndPlay();
    // Nothing here looks for an existing card, so pass each member once.
    void AddNewSubjectForTracking(Subject& a_subj);

private:
    Asset<Template> m_entryPrefab;
    ViewList<UIActionSquadSubjectsEntry> m_entries;

    AUTHORED_FIELDS(UIActionSquadSubjects, Component, m_entryPrefab)
};

} // namespace Qelvar
