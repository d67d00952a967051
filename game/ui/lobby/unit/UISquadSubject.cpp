/*
 * Runs the unit screen and carries out the equip and upgrade requests of the equipment popup. Open
 * connects the two tile lists to the player's store and to the unit's equipment; Close undoes
 * this. A tapped tile opens the popup through ShowInfo, which binds OnEquipCallback and
 * OnUpgradeCallback to it. Both change the data first, then redraw the screen and save the game.
 */
#include "game/ui/lobby/unit/UISquadSubject.h"

#include "framework/audio/Audio.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/equipment/EquipmentStore.h"
#include "game/flow/modes/LobbyGameMode.h"
#include "game/flow/statics/AttributeReads.h"
#include "game/ui/lobby/UILobby.h"
#include "game/ui/lobby/UnitPortrait.h"

namespace Qelvar {

REGISTER_COMPONENT(UISquadSubject)

void UISquadSubject::OnCreate() {
    m_closeButton->e_onClick.Add(this, &UISquadSubject::OnCloseClick);
    m_subjectStore->e_onEntryClick.Add(this, &UISquadSubject::OnEquippedEntryClick);
    m_inventory->e_onEntryClick.Add(this, &UISquadSubject::OnInventoryEntryClick);
}

void UISquadSubject::Toggle(bool a_on, Subject* a_subj) {
    // Switching units passes through Close too, as UIEquipment::BeginPlay does not unsubscribe
    // from an earlier store.
    if (GetObject().IsActiveSelf()) Close();
    if (a_on) Open(a_subj);
}

void UISquadSubject::Open(Subject* a_subj) {
    GetObject().SetActive(true);
    m_subj = a_subj;
    m_inventoryStore = GameInstance::GetStore();
    m_inventory->BeginPlay(m_inventoryStore);
    if (a_subj) {
        if (const EquipmentStore* wearer = a_subj->Equipment()) m_subjectStore->BeginPlay(*wearer);
        UnitPortrait::AttachCamera(*m_renderToTextureCamera, *a_subj);
        UnitPortrait::Pose(*m_renderToTextureCamera, *a_subj);
    }
    // Comes after the inventory is filled, because the empty text depends on whether it has tiles.
    Refresh();
}

void UISquadSubject::Close() {
    UILobby::ToggleEquipmentInfo(false, {});
    UnitPortrait::ReleaseSquad();
    if (m_renderToTextureCamera) UnitPortrait::ReturnCamera(*m_renderToTextureCamera, GetObject());
    GetObject().SetActive(false);
    m_inventory->EndPlay();
    m_subjectStore->EndPlay();
    m_subj = nullptr;
    m_inventoryStore = nullptr;
}

void UISquadSubject::Refresh() const {
    const AttributeSet* attributes = m_subj ? m_subj->Attributes() : nullptr;
    m_attributes->Refresh(QelvarStatics::GetAttributesOfInterest(attributes, m_attributesOfInterest), false);
    m_emptyInventoryText->SetActive(m_inventory->Empty());
}

void UISquadSubject::OnCloseClick() {
    // Goes through UILobby and not straight to Close, since others follow the panel's state;
    // LobbyExclamationMark_Squad, for one, reacts when it goes off.
    UILobby::ToggleUIPanel(UILobby::ELobbyPanels::SQUAD_SUBJECT, false);
}

void UISquadSubject::OnInventoryEntryClick(const Item& a_item) {
    const ItemPtr worn = m_subj ? m_subj->Equipment()->GetEquippedItem(a_item.type) : nullptr;
    if (m_subj && !worn) Log::Error("Something went wrong here! Please fix it!");
    // The worn piece of the same type goes along for comparison; without a unit there is none, and
    // the popup shows the tapped item alone.
    ShowInfo(a_item, worn ? std::optional(*worn) : std::nullopt);
}

void UISquadSubject::ShowInfo(std::optional<Item> a_spare, std::optional<Item> a_worn) {
    UILobby::ToggleEquipmentInfo(true, {.item = std::move(a_spare),
                                        .equippedItem = std::move(a_worn),
                                        .onUpgradeCallback = std::bind_front(&UISquadSubject::OnUpgradeCallback, this),
                                        .onEquipCallback = std::bind_front(&UISquadSubject::OnEquipCallback, this)});
}

void UISquadSubject::OnEquipCallback(const Item& a_item) {
    // Moves a single piece whatever the tapped amount is: an item with amount 3 still gives a
    // piece of 1, at the same level.
    const auto piece = std::make_shared<Item>(a_item.type, a_item.id, 1, a_item.max);
    // The entry stays in the player's store at 0, as the record of its level.
    if (!m_subj || !m_inventoryStore->Remove(*piece, false)) return;
    ItemPtr removed;
    bool isSetAside = false;
    // Equip reports the replaced piece through removed, and through isSetAside whether it must be
    // set aside instead of added back.
    m_subj->Equipment()->Equip(piece, removed, isSetAside);
    // A piece that the content does not know stays the player's, out of play until the content knows it.
    if (removed && isSetAside)
        m_inventoryStore->SetAside(*removed);
    else if (removed)
        m_inventoryStore->Add(*removed);

    Refresh();
    // The saved squad shares the unit's store. A new snapshot would lose the members that could not be spawned.
    GameInstance::Save();
}

void UISquadSubject::OnUpgradeCallback(const Item& a_item, bool a_free) {
    LobbyGameMode* lobby = GameMode::Initialized() ? LobbyGameMode::Current() : nullptr;
    ItemPtr upgraded;
    // A refused upgrade ends here, before any sound, redraw or save.
    if (!lobby || !lobby->UpgradeEquipment(a_item, a_free, upgraded)) return;

    Audio::PlaySound(Constants::Sound::POWER_UP);
    // Other units may wear the same item, so the whole squad is told of the new level. This
    // precedes Refresh, which reads the unit's attributes.
    for (const Subject* unit : Live(SceneSquad()->AllSubjects()))
        unit->Equipment()->OnItemUpgrade(a_item.type, a_item.id, upgraded->max);
    Refresh();
    m_subjectStore->RefreshUpgradeIndication();
    m_inventory->RefreshUpgradeIndication();
    GameInstance::HapticPlay();
    GameInstance::Save();
}

} // namespace Qelvar
