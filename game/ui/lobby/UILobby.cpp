/*
 * Runs the lobby from `BeginPlay` to `EndPlay`: it starts the squad screen, presents what is new,
 * and keeps the coin counter in step with the player's store. Other code opens and closes screens
 * through the statics, which forward to the one live lobby. A new unit goes before new items, and
 * closing its panel is what brings the items up.
 */
#include "game/ui/lobby/UILobby.h"

#include "framework/ui-kit/UIPopUps.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/statics/ItemKinds.h"
#include "game/ui/general/UIGeneral.h"
#include "game/ui/lobby/arrivals/UILobbyNewSquadUnitPanel.h"
#include "game/ui/lobby/arrivals/UINewItemsPanel.h"
#include "game/ui/lobby/honors/UILobbyHonorsPanel.h"
#include "game/ui/lobby/map/UIMap.h"
#include "game/ui/lobby/shop/UILobbyShop.h"
#include "game/ui/lobby/squad/UISquad.h"
#include "game/ui/lobby/unit/UISquadSubject.h"
#include "game/ui/widgets/UIItemView.h"

namespace Qelvar {

REGISTER_COMPONENT(UILobby)

namespace {

constexpr float FlyingIconScale = 0.5F;

} // namespace

void UILobby::BeginPlay() {
    m_squad->BeginPlay();
    // Items wait while a new unit is pending, so the two presentations do not open together here.
    if (GameInstance::NewSquadSubject())
        StartRoutine(RevealNewUnit());
    else
        ShowNewItemsOnBeginPlay();

    ToggleSubsToPlayerStore(true);
    // The store reports changes, not the present amount, so the counter is filled once by hand
    // with a delta of 0.
    if (const ItemPtr coins = GameInstance::GetItem(Constants::Item::TYPE_CURRENCY, Constants::Item::ID_SOFT))
        OnPlayerItemChangeEvent(*coins, 0, false);
    if (m_honors) m_honors->BeginPlay();
}

void UILobby::EndPlay() {
    ToggleSquadSubject(false, nullptr);
    ToggleSubsToPlayerStore(false);
    m_squad->EndPlay();
    if (m_honors) m_honors->EndPlay();
}

// Waits for the game mode, through which the portrait finds the squad. The pending unit is read
// after the wait, not carried across frames.
Task<> UILobby::RevealNewUnit() {
    while (!GameMode::Initialized()) co_await NextFrame();
    if (Subject* unit = GameInstance::NewSquadSubject().Get()) ToggleNewSquadUnit(true, unit);
}

bool UILobby::ShowNewItemsOnBeginPlay() {
    const ItemStorePtr won = GameInstance::NewItemsForUIProcessing();
    std::vector<ItemPtr> items;
    // Copied, so that the list keeps its contents when the store of won items is cleared below.
    for (const Item& item : won->Items()) items.push_back(std::make_shared<Item>(item));
    if (items.empty()) return false;

    ToggleNewItems(true, items);
    // Cleared before the save, so that the save is made with the shown items already forgotten.
    won->Clear();
    GameInstance::Save();
    return true;
}

void UILobby::ToggleSubsToPlayerStore(bool a_on) {
    // Without a game instance or a store, there is nothing to subscribe to or leave.
    if (const ItemStorePtr store = GameInstance::Exist() ? GameInstance::GetStore() : nullptr)
        store->e_onItemChange.Toggle(a_on, this, &UILobby::OnPlayerItemChangeEvent);
}

void UILobby::OnPlayerItemChangeEvent(const Item& a_current, int /*a_delta*/, bool /*a_newitem*/) {
    // The store reports changes to other items too; those leave the coin counter alone.
    if (QelvarStatics::IsCurrency(a_current) && a_current.id == Constants::Item::ID_SOFT)
        m_softView->Refresh(a_current);
}

void UILobby::ToggleUIPanel(ELobbyPanels a_panelType, bool a_on, Subject* a_data) {
    switch (a_panelType) {
    case ELobbyPanels::SQUAD: ToggleSquad(a_on); break;
    case ELobbyPanels::SQUAD_SUBJECT: ToggleSquadSubject(a_on, a_data); break;
    case ELobbyPanels::MAP: ToggleMap(a_on); break;
    case ELobbyPanels::HONORS: ToggleHonors(a_on); break;
    case ELobbyPanels::SHOP: ToggleShop(a_on); break;
    // Kinds without a case, such as NEW_ITEMS, move no screen here, yet the event below is still
    // raised for them.
    default: break;
    }
    if (Exist()) I().e_onLobbyPanelToggle.Raise(a_panelType, a_on);
}

void UILobby::ToggleSquad(bool a_on) {
    if (Exist()) I().m_squad->Toggle(a_on);
}

void UILobby::ToggleMap(bool a_on) {
    // The map is optional, as the honors screen is.
    if (Exist() && I().m_map) I().m_map->Toggle(a_on);
}

void UILobby::ToggleHonors(bool a_on) {
    if (Exist() && I().m_honors) I().m_honors->Toggle(a_on);
}

void UILobby::ToggleShop(bool a_on) {
    if (Exist()) I().m_shop->Toggle(a_on);
}

void UILobby::ToggleSquadSubject(bool a_on, Subject* a_subj) {
    if (Exist()) I().m_squadSubject->Toggle(a_on, a_subj);
}

void UILobby::ToggleEquipmentInfo(bool a_on, const UIEquipmentInfo::EquipmentInfoData& a_data) {
    if (Exist()) I().m_equipmentInfo->Toggle(a_on, a_data);
}

void UILobby::ToggleNewItems(bool a_on, const std::vector<ItemPtr>& a_items) {
    if (!Exist()) return;
    I().m_newItems->Toggle(a_on, a_items);
    I().e_onLobbyPanelToggle.Raise(ELobbyPanels::NEW_ITEMS, a_on);
}

void UILobby::ToggleNewSquadUnit(bool a_on, Subject* a_subj) {
    if (!Exist()) return;
    I().m_newSquadUnit->Toggle(a_on, a_subj);
    // If items are waiting, their panel opens, and its event is raised, before the closing of the
    // unit panel is announced.
    if (!a_on) I().ShowNewItemsOnBeginPlay();
    I().e_onLobbyPanelToggle.Raise(ELobbyPanels::NEW_SQUAD_UNIT, a_on);
}

void UILobby::ShowPopup(std::string_view a_sid, float a_showTime) {
    if (Exist()) I().m_popUps->ShowInfoPanel(std::string(a_sid), a_showTime);
}

void UILobby::ShowCurrencyVFX(const Item& a_item, Vec3 a_uiElementPos) {
    if (Exist())
        UIGeneral::ShowItemVFX(a_item, a_uiElementPos, &I().m_softView->TextTransform(), FlyingIconScale, false);
}

void UILobby::ShowCurrencyVFX(const Item& a_item) {
    if (!Exist()) return;
    if (const Subject* leader = GameMode::Initialized() ? GameMode::I().Player() : nullptr)
        UIGeneral::ShowItemVFX(a_item, leader->GetTransform().Position(), &I().m_softView->TextTransform(),
                               FlyingIconScale, true);
    else
        ShowCurrencyVFX(a_item, I().GetTransform().Position());
}

} // namespace Qelvar
