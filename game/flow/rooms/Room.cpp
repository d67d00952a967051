/*
 * Starts and stops a room's two controllers, and passes lookups on to them and to the optional
 * quest points. Both controllers are used without a check, so IsComplete must hold before
 * BeginPlay.
 */
#include "game/flow/rooms/Room.h"

#include "game/combat/population/SubjectsController.h"
#include "game/flow/pickups/PickupsController.h"
#include "game/flow/rooms/ActionGameQuestPoints.h"

namespace Qelvar {

REGISTER_COMPONENT(Room)

void Room::BeginPlay() {
    m_subjController->BeginPlay(*this);
    // Subscribed after the controller has started, so a unit that ends during that start is not
    // reported by the room.
    m_subjController->e_onSubjectEndPlay.Add(this, &Room::OnSubjectEndPlayEvent);
    m_pickupController->BeginPlay(*this);
    m_questPoints = GetObject().GetComponentInChildren<ActionGameQuestPoints>();
    if (m_questPoints) m_questPoints->InitPoints();
}

void Room::EndPlay() {
    // Removed first, so units ended by the controller's own shutdown raise no room event.
    m_subjController->e_onSubjectEndPlay.Remove(this, &Room::OnSubjectEndPlayEvent);
    m_subjController->EndPlay();
    m_pickupController->EndPlay();
}

PickupsController& Room::PController() const {
    return *m_pickupController;
}

SubjectsController& Room::SController() const {
    return *m_subjController;
}

std::vector<Subject*> Room::GetSubjectsByType(Subject::EType a_type) const {
    return m_subjController->GetSubjectsByType(a_type);
}

Transform* Room::GetQuestPoint(std::string_view a_id) const {
    return m_questPoints ? m_questPoints->GetPoint(a_id) : nullptr;
}

} // namespace Qelvar
