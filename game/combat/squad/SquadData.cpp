/*
 * Moves the squad between its saved form and the running units. UpdateData rebuilds the member
 * list from the units, and ReadJson fills it from a save while keeping the first place for the
 * leader.
 */
#include "game/combat/squad/SquadData.h"

#include "game/combat/subjects/Subject.h"

namespace Qelvar {

// Units are matched to old members by the address of their store, not by id, since several allies
// can share an id. A match takes the unit's listed fields and keeps the rest; a unit without a
// match is appended as it is. Old members that no unit matches drop out, so the caller must put
// back those it wants to keep.
void SquadData::UpdateData(const std::vector<Ref<Subject>>& a_subjects) {
    std::vector<SubjectState> saved = std::exchange(subjects, {});
    for (const Subject* subject : Live(a_subjects)) {
        const SubjectState state = SubjectExtensionMethods::AsState(*subject);
        // A unit wears the very store of the member that it was spawned from.
        const auto member = std::ranges::find_if(saved, [&](const SubjectState& a_member) {
            return a_member.equipmentStore && a_member.equipmentStore == state.equipmentStore;
        });
        if (member == saved.end()) {
            subjects.push_back(state);
            continue;
        }
        TakeListedFields(*member, state);
        subjects.push_back(std::move(*member));
    }
}

void SquadData::ReadJson(JsonNode a_node) {
    ReadFields(a_node, *this, {.read = [&](std::string_view a_field, JsonNode a_value) {
                   if (a_field != "subjects" || a_node.IsAuthored() || !a_value.IsArray()) return false;
                   subjects.clear();
                   for (const JsonNode item : a_value.Items()) {
                       // Stays true only until something holds the first place. If the first and
                       // third of three items fail, the result is a blank leader followed by the
                       // second item.
                       const bool isLeader = subjects.empty();
                       const bool isRead =
                           TolerateRead(item, isLeader ? "a new leader takes its place" : "the member was dropped",
                                        [&] { ReadValue(item, subjects.emplace_back()); });
                       if (isRead) continue;
                       // Removes the half-read entry before anything else is added.
                       subjects.pop_back();
                       if (!isLeader) continue;
                       // What follows from the fault was told with it.
                       subjects.emplace_back().unknownFields.SetMended();
                   }
                   return true;
               }});
}

} // namespace Qelvar
