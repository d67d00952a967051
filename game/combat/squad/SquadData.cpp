#include "game/combat/squad/SquadData.h"

#include "game/combat/subjects/Subject.h"

namespace Qelvar {

void SquadData::UpdateData(const std::vector<Ref<Subject>>& a_subjects) {
    std::vector<SubjectState> saved = std::exchange(subjects, {});
    for (const Subject* subject : Live(a_subjects)) {
        SubjectState& state = subjects.emplace_back(SubjectExtensionMethods::AsState(*subject));
        // A unit wears the very store of the member that it was spawned from.
        const auto member = std::ranges::find_if(saved, [&](const SubjectState& a_member) {
            return a_member.equipmentStore && a_member.equipmentStore == state.equipmentStore;
        });
        if (member != saved.end()) state.unknownFields = std::move(member->unknownFields);
    }
}

} // namespace Qelvar
