/*
 * Adds to the shared start and end of GameMode the lobby's UI, the upgrade of equipment and the
 * departure to a level. The mode's store holds just a room item, while upgrades check, charge and
 * raise items through GameInstance. The departure runs as a task that may wait for the bus before
 * it loads the next scene.
 */
#include "game/flow/modes/LobbyGameMode.h"

#include "framework/core/Saturating.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/equipment/EquipmentUpgradeConfig.h"
#include "game/flow/props/BusAnimations.h"
#include "game/flow/props/RateUsController_Qelvar.h"
#include "game/ui/lobby/UILobby.h"
#include "platform/scene/Scenes.h"

namespace Qelvar {

REGISTER_COMPONENT(LobbyGameMode)

namespace {

Item UpgradeCost(const EquipmentData& a_data, const Item& a_item) {
    // The price follows from max of the item passed in, which serves as its level, so it has to be
    // taken before the level is raised.
    return QelvarConfigs::I()->equipmentUpgrade->GetUpgradeCost(a_data.type, a_item.max);
}

} // namespace

void LobbyGameMode::InitGameModeStore() {
    Store = std::make_shared<ItemStore>();
    Store->Add({Constants::Item::TYPE_ROOM, Constants::Item::ID_ROOM_LOBBY, 1});
}

void LobbyGameMode::PostBeginPlay() {
    // The base goes first, so that Initialized() is already true for listeners of e_onGameStart.
    GameMode::PostBeginPlay();
    if (m_ui) m_ui->BeginPlay();
    e_onGameStart.Raise();
    RateUsRoutine();
}

void LobbyGameMode::RateUsRoutine() {
    if (auto* rateUs = GetComponent<RateUsController_Qelvar>())
        rateUs->ShowRateUs(GameInstance::MaxAvailableLevelIndex(), false, 0);
}

void LobbyGameMode::PreEndPlay() {
    // The UI is started in PostBeginPlay, which belongs to the Mode step, so it is ended only if
    // that step was reached.
    if (HasBegun(EStep::Mode) && m_ui) m_ui->EndPlay();
    GameMode::PreEndPlay();
}

bool LobbyGameMode::CanUpgradeItem(const Item& a_item) {
    if (!GameInstance::HasItem(a_item.type, a_item.id, 0)) return false;
    const EquipmentDataPtr data = EquipmentDataStatics::AsData(a_item);
    return data && GameInstance::HasItem(UpgradeCost(*data, a_item));
}

bool LobbyGameMode::UpgradeEquipment(const Item& a_item, bool a_forFree, ItemPtr& o_newItem) {
    const EquipmentDataPtr data = EquipmentDataStatics::AsData(a_item);
    if (!data) Log::Error("Unable to upgrade item! {}", a_item.TypeIDPair());
    const ItemPtr owned = data ? GameInstance::GetItem(a_item.type, a_item.id) : nullptr;
    // Ownership is tested before payment, so nothing is charged for an item the player lacks.
    // RemoveItem comes last because it is the test that spends something; a free upgrade never
    // calls it.
    if (!owned || (!a_forFree && !GameInstance::RemoveItem(UpgradeCost(*data, a_item)))) {
        o_newItem = nullptr;
        return false;
    }
    // At the largest value the level stays where it is instead of overflowing.
    owned->max = SaturatingAdd(owned->max, 1);
    o_newItem = std::make_shared<Item>(*owned);
    e_onEquipmentUpgrade.Raise(*o_newItem);
    return true;
}

void LobbyGameMode::GoAction() {
    // The exchange returns the old flag: the first call sees false and starts the task, later
    // calls see true and do nothing.
    if (!std::exchange(m_departing, true)) StartTask(GoActionTask());
}

Task<> LobbyGameMode::GoActionTask() {
    // The units are hidden before the bus moves. The factor 0.5 waits for half the clip, so a clip
    // of 4 seconds delays the load by 2; without a bus the scene loads at once.
    if (auto* bus = Scenes::Find<BusAnimations>()) {
        PController->Squad()->ToggleUnits(false);
        co_await bus->BeginPlay(0.5F);
    }
    GameInstance::LoadScene(Constants::Scene::ACTION);
}

} // namespace Qelvar
