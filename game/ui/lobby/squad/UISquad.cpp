/*
 * Fills and shows the squad ring. BeginPlay makes one card per place and spaces them out, then
 * subscribes to equipment upgrades until EndPlay. Toggle and each upgrade lead to RefreshEntries,
 * which hands every card its unit and OnEntryClick as the click handler.
 */
#include "game/ui/lobby/squad/UISquad.h"

#include "framework/core/Numbers.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/modes/LobbyGameMode.h"
#include "game/flow/vocabulary/TextIds.h"
#include "game/ui/general/UIGeneral.h"
#include "game/ui/lobby/UILobby.h"
#include "game/ui/lobby/UnitPortrait.h"
#include "platform/ui/Widget.h"

namespace Qelvar {

REGISTER_COMPONENT(UISquad)

using Constants::Squad::MAX_SQUAD_SIZE;

void UISquad::OnCreate() {
    m_closeButton->e_onClick.Add(this, &UISquad::OnCloseClick);
}

void UISquad::BeginPlay() {
    InitInitialEntries();
    ToggleSubsToEquipmentUpgrade(true);
}

void UISquad::InitInitialEntries() {
    for (int place = 0; place < MAX_SQUAD_SIZE; ++place)
        if (const UISquadEntry* card = m_entries.Show(place, m_entryPrefab, *m_entriesParent))
            Widget::Of(card->GetObject()).SetAnchoredPosition(Vec2(GetUIEntryOffset(place, MAX_SQUAD_SIZE, m_radius)));
}

Vec3 UISquad::GetUIEntryOffset(int a_index, int a_subjectsCount, float a_radius) {
    // The second test also keeps the division below from having a zero divisor when the count is
    // 1.
    if (a_index == 0 || a_subjectsCount < 2) return Vec3(0);
    // The centre takes no share of the circle: with 5 places, place 1 lies at 90 degrees and place
    // 4 at 360, which is (0, -radius).
    const float degrees = 360.0F / static_cast<float>(a_subjectsCount - 1) * static_cast<float>(a_index);
    return {ExtensionMethods::Rotate({0, -1}, degrees) * a_radius, 0};
}

void UISquad::ToggleSubsToEquipmentUpgrade(bool a_on) {
    if (LobbyGameMode* lobby = LobbyGameMode::Current())
        lobby->e_onEquipmentUpgrade.Toggle(a_on, this, &UISquad::OnEquipmentUpgrade);
}

void UISquad::Toggle(bool a_on) {
    // Cards that are filled while hidden subscribe to their units later, in their OnEnableRoutine.
    if (a_on) RefreshEntries();
    GetObject().SetActive(a_on);
}

void UISquad::RefreshEntries() {
    const Squad* squad = SceneSquad();
    if (!squad) return;
    int place = 0;
    for (UISquadEntry* card : m_entries.All()) card->Refresh(squad->GetSubject(place++), OnEntryClick);
}

void UISquad::OnEntryClick(Subject* a_subj) {
    if (a_subj)
        UILobby::ToggleUIPanel(UILobby::ELobbyPanels::SQUAD_SUBJECT, true, a_subj);
    else
        UIGeneral::ShowPopup(Constants::SID::UI_SQUAD_ENTRY_UNLOCK_HINT, 1.2F);
}

} // namespace Qelvar
