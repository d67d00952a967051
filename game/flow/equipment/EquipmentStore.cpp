#include "game/flow/equipment/EquipmentStore.h"

#include "game/combat/subjects/Subject.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/StartConfig.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/statics/AttributeReads.h"
#include "game/flow/statics/ItemKinds.h"

namespace Qelvar {

REGISTER_COMPONENT(EquipmentStore)

namespace {

void Merge(std::vector<Attribute>& o_table, const Attribute& a_incoming) {
    const auto entry = std::ranges::find(o_table, a_incoming.id, &Attribute::id);
    if (entry == o_table.end()) {
        o_table.push_back(a_incoming);
    } else if (entry->id == EAttributes::RANGE) {
        // Ranges do not add up; the greatest wins. Incoming 5, 8 and 6 leave 8, together with the
        // limits of the entry that brought it.
        if (a_incoming.currentValue > entry->currentValue) *entry = a_incoming;
    } else {
        entry->currentValue += a_incoming.currentValue;
        // Only these two lift their maximum along with the value: 100 of 100 with a bonus of 20
        // becomes 120 of 120. The maximum is never lowered here.
        if (entry->id == EAttributes::HEALTH || entry->id == EAttributes::LIVES)
            entry->maxValue = std::max(entry->maxValue, entry->currentValue);
    }
}

} // namespace

void EquipmentStore::BeginPlay(Subject& a_subj, ItemStorePtr a_savedStore) {
    m_subject = &a_subj;
    m_store = a_savedStore ? std::move(a_savedStore) : std::make_shared<ItemStore>();
    PutOnStandIns();
}

void EquipmentStore::PutOnStandIns() {
    m_standIns.clear();
    const QelvarConfigs* configs = QelvarConfigs::I();
    if (m_store->SetAsideItems().empty() || !configs || configs->start->initialSquadItems.empty()) return;

    for (const Item& kept : m_store->SetAsideItems()) {
        const EquipmentData::EType type = EquipmentDataStatics::EquipmentType(kept);
        if (type == EquipmentData::EType::NONE || m_store->Get(kept.type) || StandInFor(kept.type)) continue;
        // The leader's loadout serves whichever unit this is, allies included.
        const std::vector<Item>& start = configs->start->initialSquadItems.front().items;
        const auto piece = std::ranges::find(start, kept.type, &Item::type);
        if (piece == start.end() || !configs->equipment->Get(type, piece->id, false)) continue;
        const ItemPtr owned = GameInstance::GetItem(piece->type, piece->id);
        m_standIns.push_back(std::make_shared<Item>(piece->type, piece->id, 1, owned ? owned->max : 0));
    }
}

ItemPtr EquipmentStore::StandInFor(std::string_view a_type) const {
    const auto found = std::ranges::find(m_standIns, a_type, [](const ItemPtr& a_piece) { return a_piece->type; });
    return found == m_standIns.end() ? nullptr : *found;
}

ItemPtr EquipmentStore::Equip(ItemPtr a_item, ItemPtr& o_removedItem) {
    bool isSetAside = false;
    return Equip(std::move(a_item), o_removedItem, isSetAside);
}

ItemPtr EquipmentStore::Equip(ItemPtr a_item, ItemPtr& o_removedItem, bool& o_removedIsSetAside) {
    o_removedItem = nullptr;
    o_removedIsSetAside = false;
    if (!a_item) {
        Log::Error("Trying to equip null item!");
        return nullptr;
    }
    if (const ItemPtr worn = m_store->ItemsAmount(a_item->type) != 0 ? GetEquippedItem(a_item->type) : nullptr) {
        o_removedItem = std::make_shared<Item>(*worn);
        m_store->Remove(*o_removedItem, true);
    }
    // Such a piece comes off too, or the record would hold two of a type, and keep the one that the content lacks.
    if (const std::optional<Item> setAside = o_removedItem ? std::nullopt : m_store->TakeSetAside(a_item->type)) {
        o_removedItem = std::make_shared<Item>(*setAside);
        o_removedIsSetAside = true;
    }
    std::erase_if(m_standIns, [&](const ItemPtr& a_piece) { return a_piece->type == a_item->type; });
    m_store->Add(*a_item);
    e_onEquipmentChange.Raise(*a_item);
    return a_item;
}

ItemPtr EquipmentStore::Unequip(const Item& a_item) {
    // What comes back is a copy of the request, not the store's entry, so its amount is the amount
    // asked for.
    auto removed = std::make_shared<Item>(a_item);
    if (m_store->Has(*removed) && m_store->Remove(*removed, true)) return removed;
    Log::Error("Unable to remove item! {0} Item is not in the store.", a_item.ToString());
    return nullptr;
}

void EquipmentStore::OnItemUpgrade(std::string_view a_type, std::string_view a_id, int a_newLevel) {
    ItemPtr held = m_store->Get(a_type, a_id, false);
    if (const ItemPtr standIn = held ? nullptr : StandInFor(a_type); standIn && standIn->id == a_id) held = standIn;
    if (!held) return;
    held->max = a_newLevel;
    e_onEquipmentChange.Raise(*held);
}

std::vector<Item> EquipmentStore::WornItems() const {
    std::vector<Item> worn = m_store->Items();
    for (const ItemPtr& piece : m_standIns) worn.push_back(*piece);
    return worn;
}

std::vector<Item> EquipmentStore::GetEquippedItems(std::string_view a_type) const {
    if (a_type.empty()) return {};
    std::vector<Item> worn = m_store->Items(a_type);
    if (const ItemPtr standIn = StandInFor(a_type)) worn.push_back(*standIn);
    return worn;
}

ItemPtr EquipmentStore::GetEquippedItem(std::string_view a_type) const {
    const ItemStore::ItemsById* items = m_store->Get(a_type);
    return items && !items->empty() ? items->front().second : StandInFor(a_type);
}

std::string_view EquipmentStore::GetEquippedGun(EquipmentData::EType a_gunType) const {
    const ItemPtr gun = GetEquippedItem(a_gunType);
    // The view points into the worn item's own id and lasts only as long as that item. Copy it
    // before changing equipment.
    return gun ? std::string_view(gun->id) : std::string_view();
}

std::vector<Attribute> EquipmentStore::GetCombinedAttributes() const {
    std::vector<Attribute> table;
    const QelvarConfigs* configs = QelvarConfigs::I();
    if (const SubjectDataPtr record = configs && m_subject ? configs->subjects->Get(m_subject->ID(), false) : nullptr)
        for (const Attribute& attribute : record->attributes) Merge(table, attribute);

    // One list serves two passes, since all bonus items must be merged before any equipment. Merge
    // copies the first entry of an attribute whole, so swapping the passes could leave other
    // limits in the table.
    const std::vector<Item> items = WornItems();
    for (const Item& item : items)
        if (Attribute bonus; QelvarStatics::BonusAsAttribute(item, bonus)) Merge(table, bonus);
    for (const Item& item : items)
        if (const EquipmentDataPtr data =
                QelvarStatics::IsEquipment(item) ? EquipmentDataStatics::AsData(item) : nullptr)
            for (const Attribute& attribute : data->currentAttributes) Merge(table, attribute);
    return table;
}

} // namespace Qelvar
