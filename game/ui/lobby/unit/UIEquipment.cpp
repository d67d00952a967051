/*
 * Keeps a list of equipment tiles that follows an item store. BeginPlay draws a tile for each
 * shown item and then subscribes to the store; from there OnItemChange adds, refreshes or removes
 * tiles. With a wearer set, the list comes from its worn items, and the store serves as the source
 * of change events. EndPlay destroys the tiles and drops both sources, and has to run before
 * BeginPlay is given another store.
 */
#include "game/ui/lobby/unit/UIEquipment.h"

#include "framework/core/Hierarchy.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/equipment/EquipmentStore.h"
#include "game/flow/statics/ItemKinds.h"
#include "game/flow/statics/ItemLists.h"

namespace Qelvar {

REGISTER_COMPONENT(UIEquipment)
REGISTER_COMPONENT(UIEquipmentCharacter)

void UIEquipment::BeginPlay(ItemStorePtr a_storeToListen) {
    m_store = std::move(a_storeToListen);
    if (!m_store) return;
    for (const Item& item : Shown()) Refresh(item);
    m_store->e_onItemChange.Add(this, &UIEquipment::OnItemChange);
}

void UIEquipment::BeginPlay(const EquipmentStore& a_wearer) {
    // Set before the call below, because Shown() picks its source by m_wearer during the first
    // fill.
    m_wearer = &a_wearer;
    BeginPlay(a_wearer.Store());
}

void UIEquipment::EndPlay() {
    for (const UIEquipmentEntry* entry : Live(m_entries)) entry->GetObject().Destroy();
    m_entries.clear();
    if (m_store) m_store->e_onItemChange.Remove(this, &UIEquipment::OnItemChange);
    m_store = nullptr;
    m_wearer = nullptr;
}

void UIEquipment::RefreshUpgradeIndication() const {
    if (!m_store) return;
    // Tiles hold a copy of their item, so the current one is looked up for each tile by type and
    // id.
    const std::vector<Item> shown = Shown();
    for (UIEquipmentEntry* entry : Live(m_entries))
        if (const Item* current = ExtensionMethods::GetFirstWithTypeUID(shown, entry->Data())) entry->Refresh(*current);
}

void UIEquipment::OnItemChange(const Item& a_current, int /*a_delta*/, bool /*a_newItem*/) {
    if (!QelvarStatics::IsEquipment(a_current)) return;
    Refresh(a_current);
    if (!m_wearer) return;
    // What stood in goes as soon as another piece of its type is worn.
    const std::vector<Item> shown = Shown();
    std::erase_if(m_entries, [&](const Ref<UIEquipmentEntry>& a_entry) {
        if (!a_entry || ExtensionMethods::GetFirstWithTypeUID(shown, a_entry->Data())) return false;
        a_entry->GetObject().Destroy();
        return true;
    });
}

std::vector<Item> UIEquipment::Shown() const {
    // Needs m_store; the callers either check it first or run from its event.
    if (!m_wearer) return QelvarStatics::GetEquipment(*m_store);
    std::vector<Item> worn = m_wearer->WornItems();
    std::erase_if(worn, [](const Item& a_item) { return !QelvarStatics::IsEquipment(a_item); });
    return worn;
}

void UIEquipment::Refresh(const Item& a_item) {
    const auto entry = std::ranges::find_if(m_entries, [&](const Ref<UIEquipmentEntry>& a_entry) {
        return ExtensionMethods::TypeUIDEqual(a_entry->Data(), a_item);
    });
    if (entry == m_entries.end()) {
        // An item at amount 0 gets no tile. UISquadSubject leaves such entries in the player's
        // store while a piece is worn, to keep its level.
        if (a_item.amount != 0) AddEntry(a_item);
    } else if (a_item.amount != 0) {
        (*entry)->Refresh(a_item);
    } else {
        (*entry)->GetObject().Destroy();
        m_entries.erase(entry);
    }
}

void UIEquipment::AddEntry(const Item& a_item) {
    const EquipmentDataPtr data = EquipmentDataStatics::AsData(a_item);
    const Object* object = data ? m_entryPrefab->Instantiate({.parent = &GetEquipmentParent(data->type)}) : nullptr;
    auto* entry = object ? object->GetComponent<UIEquipmentEntry>() : nullptr;
    if (!entry) return;
    entry->GetObject().SetName(a_item.id);
    entry->BeginPlay(a_item, m_equipped, [this](const Item& a_tapped) { e_onEntryClick.Raise(a_tapped); });
    m_entries.emplace_back(entry);
}

Object& UIEquipmentCharacter::GetEquipmentParent(EquipmentData::EType a_type) const {
    // The slot object must carry the item type plus "_0" as its name; otherwise the tile lands on
    // this object and an error is logged.
    const std::string name = EquipmentData::ItemType(a_type) + "_0";
    if (const Transform* slot = ExtensionMethods::FindTransformByName(&GetTransform(), name)) return slot->GetObject();
    Log::Error("Unable to find parent for: {}", name);
    return GetObject();
}

} // namespace Qelvar
