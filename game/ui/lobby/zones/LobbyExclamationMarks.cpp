/*
 * Decides when the lobby's exclamation marks are checked again or hidden. A mark starts at once if
 * the game mode is initialized, and otherwise waits for e_onGameStart. From then on it follows the
 * lobby's panel toggles, and each kind of mark reacts to its own panels.
 */
#include "game/ui/lobby/zones/LobbyExclamationMarks.h"

#include "framework/achievements/Achievements.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/modes/LobbyGameMode.h"

namespace Qelvar {

REGISTER_COMPONENT(LobbyExclamationMarkBase)
REGISTER_COMPONENT(LobbyExclamationMark_Honors)
REGISTER_COMPONENT(LobbyExclamationMark_Shop)
REGISTER_COMPONENT(LobbyExclamationMark_Squad)

void LobbyExclamationMarkBase::OnStart() {
    if (GameMode::Initialized())
        BeginPlay();
    else if (LobbyGameMode* lobby = LobbyGameMode::Current())
        lobby->e_onGameStart.Add(this, &LobbyExclamationMarkBase::BeginPlay);
}

void LobbyExclamationMarkBase::BeginPlay() {
    // Makes the start a one-time event for this mark; a further one would add the panel handler
    // again.
    if (LobbyGameMode* lobby = LobbyGameMode::Current())
        lobby->e_onGameStart.Remove(this, &LobbyExclamationMarkBase::BeginPlay);
    if (UILobby* ui = UILobby::Find())
        ui->e_onLobbyPanelToggle.Add(this, &LobbyExclamationMarkBase::OnLobbyPanelToggleEvent);
    Recheck();
}

void LobbyExclamationMark_Honors::OnLobbyPanelToggleEvent(ELobbyPanels a_paneltype, bool a_on) {
    if (a_paneltype == ELobbyPanels::HONORS && !a_on) Recheck();
}

bool LobbyExclamationMark_Honors::CheckExclamationRequirements() const {
    const auto* achievements = GameInstance::Exist() ? GameInstance::I().GetComponent<Achievements>() : nullptr;
    return achievements && achievements->UnclaimedRewardsCount() > 0;
}

void LobbyExclamationMark_Shop::OnLobbyPanelToggleEvent(ELobbyPanels a_paneltype, bool /*a_on*/) {
    // Opening and closing the shop both hide the mark, with no new check.
    if (a_paneltype == ELobbyPanels::SHOP) GetObject().SetActive(false);
}

void LobbyExclamationMark_Squad::OnLobbyPanelToggleEvent(ELobbyPanels a_paneltype, bool a_on) {
    if (a_on) return;
    // Closing the unit screen hides the mark even if an upgrade is still possible; closing HONORS
    // or SHOP later can bring it back.
    if (a_paneltype == ELobbyPanels::SQUAD_SUBJECT)
        GetObject().SetActive(false);
    else if (a_paneltype == ELobbyPanels::HONORS || a_paneltype == ELobbyPanels::SHOP)
        Recheck();
}

bool LobbyExclamationMark_Squad::CheckExclamationRequirements() const {
    const auto canUpgradeAny = [](EquipmentData::EType a_type) {
        return std::ranges::any_of(GameInstance::GetEquipment(a_type, true), LobbyGameMode::CanUpgradeItem);
    };
    // Bodies are left out, in line with UIEquipmentInfo, which hides the upgrade button for them.
    return LobbyGameMode::Current() &&
           (canUpgradeAny(EquipmentData::EType::GUN_MELEE) || canUpgradeAny(EquipmentData::EType::GUN_RANGE));
}

} // namespace Qelvar
