/*
 * Draws one card of the squad ring and keeps it in step with its unit. Refresh swaps the unit and
 * the click handler, then FullRefresh redraws from what the unit wears. The equipment event
 * triggers the same redraw, but the card listens to it only while enabled.
 */
#include "game/ui/lobby/squad/UISquadEntry.h"

#include "framework/core/Lists.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/equipment/EquipmentStore.h"
#include "game/flow/statics/AttributeReads.h"

namespace Qelvar {

REGISTER_COMPONENT(UISquadEntry)

namespace {

/// -1 for what a card does not show.
int TileIndex(const Item& a_item) {
    if (a_item.type == Constants::Item::TYPE_EQUIP_BODY) return 0;
    if (a_item.type == Constants::Item::TYPE_EQUIP_GUN_MELEE) return 1;
    return a_item.type == Constants::Item::TYPE_EQUIP_GUN_RANGE ? 2 : -1;
}

} // namespace

void UISquadEntry::Refresh(Subject* a_subj, Callback a_clickCallback) {
    // Has to come before m_subject changes, or the card would stay subscribed to the unit it
    // showed before.
    ToggleSubsToSubject(false);
    m_subject = a_subj;
    // A disabled card does not subscribe here; OnEnableRoutine does it when the card comes on.
    ToggleSubsToSubject(IsActiveAndEnabled());
    m_clickCallback = std::move(a_clickCallback);
    m_lock->SetActive(!a_subj);
    FullRefresh();
}

void UISquadEntry::FullRefresh() {
    for (const UIEquipmentEntry* tile : Live(m_entries)) tile->GetObject().SetActive(static_cast<bool>(m_subject));
    if (!m_subject) return m_subjectId->SetText({});

    // What stands in for a piece that the content does not know shows too.
    for (const Item& worn : m_subject->Equipment() ? m_subject->Equipment()->WornItems() : std::vector<Item>()) {
        if (worn.type == Constants::Item::TYPE_EQUIP_BODY) m_subjectId->SetText(worn.id);
        // The index doubles as the position in m_entries: a melee gun gives 1, the second tile.
        if (const Ref<UIEquipmentEntry> tile = ExtensionMethods::GetSafe(m_entries, TileIndex(worn)))
            tile->BeginPlay(worn, true, {});
    }
    m_attributes->Refresh(QelvarStatics::GetAttributesOfInterest(m_subject->Attributes(), m_showAttributes), false);
}

void UISquadEntry::OnEnableRoutine() {
    UIButtonClick::OnEnableRoutine();
    ToggleSubsToSubject(true);
}

void UISquadEntry::OnDisableRoutine() {
    UIButtonClick::OnDisableRoutine();
    ToggleSubsToSubject(false);
}

void UISquadEntry::ToggleSubsToSubject(bool a_on) {
    if (m_subject) m_subject->e_onEquipmentChangeEvent.Toggle(a_on, this, &UISquadEntry::OnEquipmentChange);
}

void UISquadEntry::OnButtonClick() {
    // An empty place passes null, which UISquad::OnEntryClick answers with the unlock hint.
    if (m_clickCallback) m_clickCallback(m_subject.Get());
}

} // namespace Qelvar
