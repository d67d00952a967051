#pragma once

#include "game/combat/subjects/SubjectState.h"

namespace Qelvar {

class Subject;

/// The squad as it is saved: the leader, then the allies.
struct SquadData {
    /// A saved squad without members holds nothing.
    static constexpr std::array RequiredFields{std::string_view("subjects")};

    std::vector<SubjectState> subjects;
    /// What another version saved with the squad.
    UnknownFields unknownFields;

    /// Replaces the list with the states of these units. A unit keeps what another version saved with its member.
    void UpdateData(const std::vector<Ref<Subject>>& a_subjects);

    RECORD_FIELDS(SquadData, subjects)
};

using SquadDataPtr = std::shared_ptr<SquadData>;

namespace SquadStatics {

inline bool IsValid(const SquadData* a_data) {
    return a_data && !a_data->subjects.empty();
}

} // namespace SquadStatics

} // namespace Qelvar
