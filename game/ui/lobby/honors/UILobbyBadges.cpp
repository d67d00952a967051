/*
 * Reads the player's badges from the item store at each opening and switches on a hint object when
 * there are none. The content is set before the page becomes active.
 */
#include "game/ui/lobby/honors/UILobbyBadges.h"

#include "game/flow/app/GameInstance.h"
#include "game/flow/vocabulary/Constants.h"
#include "game/ui/badges/UIBadgesList.h"

namespace Qelvar {

REGISTER_COMPONENT(UILobbyBadges)

void UILobbyBadges::Toggle(bool a_on) const {
    if (a_on) {
        const ItemStorePtr store = GameInstance::Store();
        // A missing store counts as owning no badges, so the hint appears.
        const std::vector<Item> owned = store ? store->Items(Constants::Item::BADGES::TYPE) : std::vector<Item>();
        m_badgesHintObject->SetActive(owned.empty());
        m_badges->Refresh(owned);
    } else {
        m_badges->HideInfo();
    }
    GetObject().SetActive(a_on);
}

} // namespace Qelvar
