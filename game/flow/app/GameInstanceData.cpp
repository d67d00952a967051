/*
 * Keeps the player's item store, new-item list and squad in memory. Each is read from its saved
 * record on first use, mended against the configuration if there is one, and replaced by a fresh
 * one where nothing usable came back. The item calls go through Store() and answer null, false or
 * empty when it has none. Squad and store are tied: a worn piece needs a store entry, even one of
 * amount 0, so asking for the squad can change the store. Save() writes all three records, while
 * the selected level is written as soon as it is set.
 */
#include "framework/persistence/Persistence.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/app/SaveRepair.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/StartConfig.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/statics/ItemKinds.h"
#include "game/flow/statics/ItemLists.h"

namespace Qelvar {

namespace {

/// Each record is read when it is first asked for, and then kept for the run.
struct PlayerData {
    ItemStorePtr m_store;
    ItemStorePtr m_newItemsTracking;
    SquadDataPtr m_squadData;
    // Not read from a record, and Save() does not write it.
    Ref<Subject> newSquadSubject;
};

PlayerData& Data() {
    return EngineState<PlayerData>();
}

/// The saved store, fitted to the configuration; null without a record. The player's store always holds something,
/// from the start's items on, while the new items may all have been seen.
ItemStorePtr LoadStore(std::string_view a_key) {
    if (!GameInstance::Exist()) return nullptr;
    return Persistence::GetEncrypted<ItemStorePtr>(a_key, nullptr, [a_key](ItemStorePtr& o_store) {
        // Items set aside count as content, so a store that holds only unknown items still goes on
        // to the repair.
        if (a_key == Constants::SaveKeys::PLAYER_ITEM_STORE && o_store->Items().empty() &&
            o_store->SetAsideItems().empty())
            return Persistence::EMend::HOLDS_NOTHING;
        return Persistence::MendedIf(QelvarConfigs::I() && SaveRepair::Repair(*o_store, a_key, *QelvarConfigs::I()));
    });
}

/// The saved squad, or a new one; null without either a record or the configuration.
SquadDataPtr LoadSquad() {
    const QelvarConfigs* configs = QelvarConfigs::I();
    SquadDataPtr squad;
    if (GameInstance::Exist()) {
        squad = Persistence::GetEncrypted<SquadDataPtr>(
            Constants::SaveKeys::SQUAD_DATA, nullptr, [configs](SquadDataPtr& o_squad) {
                return Persistence::MendedIf(configs && SaveRepair::Repair(*o_squad, *configs));
            });
    }
    // A new squad comes from the configuration, so without one the saved squad goes back as it was
    // read, or null.
    if (!configs) return squad;
    if (!SquadStatics::IsValid(squad.get())) squad = configs->start->GetNewSquad();
    // Also when the reading alone dropped a member: what it wore must not stay counted as worn.
    SaveRepair::ReturnUnworn(*GameInstance::Store(), *squad);
    return squad;
}

// The amount must be above 0, which keeps out the entries of amount 0 that SquadData() adds for
// worn pieces.
bool IsShownAsNew(const Item& a_item) {
    using namespace QelvarStatics;
    return a_item.amount > 0 && (IsEquipment(a_item) || IsCurrency(a_item) || IsSquadType(a_item) || IsBadge(a_item));
}

} // namespace

ItemStorePtr GameInstance::Store() {
    // A reference, so what is assigned below stays for later calls. If it ends up null, the next
    // call tries the record and the configuration again.
    ItemStorePtr& store = Data().m_store;
    if (!store) store = LoadStore(Constants::SaveKeys::PLAYER_ITEM_STORE);
    if (store) return store;
    if (!QelvarConfigs::I()) {
        Log::Error("Something went wrong here! Please fix it!");
        return nullptr;
    }
    store = std::make_shared<ItemStore>();
    store->Add(QelvarConfigs::I()->start->initialItems);
    return store;
}

ItemStorePtr GameInstance::NewItemsForUIProcessing() {
    ItemStorePtr& store = Data().m_newItemsTracking;
    if (!store) store = LoadStore(Constants::SaveKeys::PLAYER_NEW_ITEMS_TRACK);
    if (!store) store = std::make_shared<ItemStore>();
    return store;
}

SquadDataPtr GameInstance::SquadData() {
    SquadDataPtr& squad = Data().m_squadData;
    if (!squad) squad = LoadSquad();
    // Checked on every call, not just after loading, so a squad that became invalid during play is
    // replaced as well.
    if (!SquadStatics::IsValid(squad.get()))
        squad = QelvarConfigs::I() ? QelvarConfigs::I()->start->GetNewSquad() : nullptr;
    if (!squad) return nullptr;

    for (const SubjectState& unit : squad->subjects) {
        if (!unit.equipmentStore) continue;
        // Makes sure that the store lists each worn piece. One that it lacks is added with amount
        // 0: owned, with no spare. Without that entry GetEquipment() could not show it as
        // equipped.
        for (const Item& worn : unit.equipmentStore->Items())
            if (!HasItem(worn.type, worn.id, 0)) AddItem({worn.type, worn.id, 0, worn.max});
    }
    return squad;
}

Ref<Subject>& GameInstance::NewSquadSubject() {
    return Data().newSquadSubject;
}

void GameInstance::Save() {
    if (!Exist()) return Log::Error("GameInstance doesn't exist! Nothing saved...");
    // Asking for the squad may add to the store, so that comes first.
    const SquadDataPtr squad = SquadData();
    // A null store or squad is skipped, so a run that had neither record nor configuration does
    // not write null over these two records.
    if (const ItemStorePtr store = Store()) Persistence::SaveEncrypted(Constants::SaveKeys::PLAYER_ITEM_STORE, store);
    if (squad) Persistence::SaveEncrypted(Constants::SaveKeys::SQUAD_DATA, squad);
    Persistence::SaveEncrypted(Constants::SaveKeys::PLAYER_NEW_ITEMS_TRACK, NewItemsForUIProcessing());
}

int GameInstance::SelectedLevelIndex() {
    // Only the lower end is bounded here; an index past the last level is wrapped by
    // LevelsConfig::GetLevelData().
    return std::max(Persistence::GetEncrypted(Constants::SaveKeys::SELECTED_LEVEL, 0), 0);
}

void GameInstance::SetSelectedLevelIndex(int a_index) {
    Persistence::SaveEncrypted(Constants::SaveKeys::SELECTED_LEVEL, a_index);
}

int GameInstance::MaxAvailableLevelIndex() {
    // The amount of this item is the highest unlocked index, not a number of levels. With 10
    // levels, an amount of 12 gives 9. With an empty list MaxLevelIndex() is -1, and the outer
    // bound turns that into 0.
    const ItemPtr unlocked = GetItem(Constants::Item::TYPE_LEVEL, Constants::Item::ID_INDEX);
    const int index = unlocked ? unlocked->amount : 0;
    return std::max(QelvarConfigs::I() ? std::min(index, MaxLevelIndex()) : index, 0);
}

int GameInstance::MaxLevelIndex() {
    return QelvarConfigs::I() ? static_cast<int>(QelvarConfigs::I()->levels->data.size()) - 1 : 2;
}

void GameInstance::AddItem(const Item& a_item) {
    const ItemStorePtr store = Store();
    if (!store) return;
    store->Add(a_item);
    // The new-item list gets its own entry beside the one in the store, and only for what is
    // gained in the ACTION mode.
    if (GameMode::Is(GameMode::EType::ACTION) && IsShownAsNew(a_item)) NewItemsForUIProcessing()->Add(a_item);
}

bool GameInstance::RemoveItem(const Item& a_item) {
    const ItemStorePtr store = Store();
    return store && store->Remove(a_item, false);
}

ItemPtr GameInstance::GetItem(std::string_view a_type, std::string_view a_id) {
    const ItemStorePtr store = Store();
    return store ? store->Get(a_type, a_id, false) : nullptr;
}

const ItemStore::ItemsById* GameInstance::GetItems(std::string_view a_type) {
    const ItemStorePtr store = Store();
    return store ? store->Get(a_type) : nullptr;
}

bool GameInstance::HasItem(std::string_view a_type, std::string_view a_id, int a_amount) {
    const ItemStorePtr store = Store();
    return store && store->Has(a_type, a_id, a_amount);
}

bool GameInstance::HasItem(const std::optional<Item>& a_item) {
    // No item means no requirement, which counts as met.
    return !a_item || HasItem(a_item->type, a_item->id, a_item->amount);
}

std::vector<Item> GameInstance::GetEquipment(EquipmentData::EType a_type, bool a_includeEquipped) {
    const ItemStorePtr store = Store();
    if (!store) return {};
    std::vector<Item> items = QelvarStatics::GetEquipment(*store, a_type);
    // Amount 0 marks a piece with no spare copy, so only pieces with one to give remain. The list
    // is a copy, and erasing from it leaves the store alone.
    if (!a_includeEquipped) std::erase_if(items, [](const Item& a_item) { return a_item.amount <= 0; });
    return items;
}

} // namespace Qelvar
