/*
 * Trades an advertisement for a support unit: enabling the button shows the next unit's icon, a
 * click passes the request to the offer, and a granted result spawns that unit and hides the
 * button until something activates it again.
 */
#include "game/ui/hud/squad/UIActionSquadSupportButton.h"

#include "framework/core/Lists.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/modes/GameMode.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionSquadSupportButton)

void UIActionSquadSupportButton::OnEnableRoutine() {
    UIButtonClick::OnEnableRoutine();
    if (Asset<Sprite> sprite = ExtensionMethods::GetSafe(m_unitIcons, NextUnitIndex()))
        m_icon->SetSprite(std::move(sprite));
}

void UIActionSquadSupportButton::OnButtonClick() {
    m_offer.RequestOrGrant(*this, *MyButton, Constants::ADPlacement::SQUAD_UNIT_SUPPORT,
                           [this](bool a_result) { OnAdResult(a_result); });
}

void UIActionSquadSupportButton::OnAdResult(bool a_result) {
    if (!a_result || !GameMode::Initialized() || !GameMode::Is(GameMode::EType::ACTION)) return;
    GameMode::I().PController->Squad()->SpawnSquadSupportUnit(NextUnitIndex());
    // Lowered after the spawn, which reads its index from this count: with a limit of 2, the first
    // unit is 2 - 2 = 0 and the second 2 - 1 = 1.
    --m_remainedSupportUnits;
    GetObject().SetActive(false);
}

} // namespace Qelvar
