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

    /// The list is read by position, and the first place is the leader's: a leader that does not read leaves its
    /// place to a member without an id, for the squad's repair to make the leader. Another member that does not read
    /// is dropped alone.
    void ReadJson(JsonNode a_node);

    RECORD_FIELDS(SquadData, subjects)
};

using SquadDataPtr = std::shared_ptr<SquadData>;

namespace SquadStatics {

inline bool IsValid(const SquadData* a_data) {
    return a_data && !a_data->subjects.empty();
}

} // namespace SquadStatics

} // namespace Qelvar
