#include "game/combat/squad/SquadData.h"

#include "game/combat/subjects/Subject.h"

namespace Qelvar {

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

} // namespace Qelvar
