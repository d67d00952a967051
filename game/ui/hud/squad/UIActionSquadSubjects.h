#pragma once

#include "game/Game.h"

namespace Qelvar {

class Subject;

/// The squad's cards.
class UIActionSquadSubjects final : public Component {
public:
    void AddNewSubjectForTracking(Subject& a_subj);

    AUTHORED_FIELDS(UIActionSquadSubjects, Component)
};

} // namespace Qelvar
