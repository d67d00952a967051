#include "game/combat/squad/SquadData.h"

#include "game/combat/subjects/Subject.h"

namespace Qelvar {

void SquadData::UpdateData(const std::vector<Ref<Subject>>& a_subjects) {
    subjects.clear();
    for (const Subject* subject : Live(a_subjects)) subjects.push_back(SubjectExtensionMethods::AsState(*subject));
}

} // namespace Qelvar
