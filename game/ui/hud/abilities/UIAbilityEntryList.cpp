/*
 * Lists the player's owned abilities as cards each time it is enabled, turning ids into
 * configuration records and then records into cards that are kept between showings.
 */
#include "game/ui/hud/abilities/UIAbilityEntryList.h"

#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/level/ActionGameMode.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAbilityEntryList)

void UIAbilityEntryList::OnEnable() {
    // Outside a running action level there is no player to ask, so the list switches itself off.
    if (!GameMode::Initialized() || !ActionGameMode::Current()) return GetObject().SetActive(false);
    Refresh(IdsToData(GameMode::I().PController->GetOwnedAbilities()));
}

std::vector<const AbilityData*> UIAbilityEntryList::IdsToData(const std::vector<std::string>& a_ownedAbilities) {
    std::vector<const AbilityData*> records;
    for (const std::string& id : a_ownedAbilities)
        if (const AbilityData* data = QelvarConfigs::I()->abilities->Get(id, false).get()) records.push_back(data);
    return records;
}

void UIAbilityEntryList::Refresh(const std::vector<const AbilityData*>& a_data) {
    for (const AbilityData* data : a_data) {
        // Cards are matched by id, so an ability that already has one is refreshed in place and
        // only a new one adds a card.
        UIAbilityEntry* entry = GetEntryById(data->id);
        if (!entry) entry = m_entries.Append(m_entryPrefab, *m_entriesParent);
        if (entry) entry->Refresh(*data, UIAbilityEntry::EState::OWNED);
    }
}

} // namespace Qelvar
