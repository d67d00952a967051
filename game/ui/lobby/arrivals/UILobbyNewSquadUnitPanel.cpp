/*
 * Shows a new unit through a camera hung on it, with its body effect and chosen attributes.
 * `Toggle` lends or returns the camera, a routine fills the panel once the unit's visual exists,
 * and the OK button releases the squad and closes through the lobby.
 */
#include "game/ui/lobby/arrivals/UILobbyNewSquadUnitPanel.h"

#include "game/combat/subjects/Subject.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/equipment/EquipmentStore.h"
#include "game/flow/statics/AttributeReads.h"
#include "game/ui/lobby/UILobby.h"
#include "game/ui/lobby/UnitPortrait.h"

namespace Qelvar {

REGISTER_COMPONENT(UILobbyNewSquadUnitPanel)

void UILobbyNewSquadUnitPanel::OnCreate() {
    m_okButton->e_onClick.Add(this, &UILobbyNewSquadUnitPanel::OnOkClick);
}

void UILobbyNewSquadUnitPanel::Toggle(bool a_on, Subject* a_subj) {
    GetObject().SetActive(a_on);
    // Stays off until the routine finds an equipped body, so no effect remains from an earlier
    // unit.
    m_bodyEffect->GetObject().SetActive(false);
    if (!a_on)
        UnitPortrait::ReturnCamera(*m_renderToTextureCamera, GetObject());
    else if (a_subj && UnitPortrait::AttachCamera(*m_renderToTextureCamera, *a_subj))
        StartRoutine(PresentWhenVisible(a_subj));
}

Task<> UILobbyNewSquadUnitPanel::PresentWhenVisible(Ref<Subject> a_subj) {
    while (!a_subj || !a_subj->Visual()) co_await NextFrame();

    UnitPortrait::Pose(*m_renderToTextureCamera, *a_subj);
    if (const ItemPtr body = a_subj->Equipment()->GetEquippedItem(EquipmentData::EType::BODY))
        m_bodyEffect->ShowForBody(body->id);
    m_attributes->Refresh(QelvarStatics::GetAttributesOfInterest(a_subj->Attributes(), m_showAttributes), false);
    // Forgotten once presented, so the next lobby start goes straight to the new items.
    GameInstance::NewSquadSubject() = nullptr;
}

void UILobbyNewSquadUnitPanel::OnOkClick() {
    UnitPortrait::ReleaseSquad();
    UILobby::ToggleNewSquadUnit(false, nullptr);
}

} // namespace Qelvar
