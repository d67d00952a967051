#pragma once

#include "framework/items/ItemStore.h"
#include "game/flow/equipment/EquipmentData.h"
#include "game/ui/widgets/UIEquipmentEntry.h"

namespace Qelvar {

class EquipmentStore;

/// A tile for each piece of equipment that a store holds, kept in step with the store.
class UIEquipment : public Component {
public:
    Event<const Item&> e_onEntryClick;

    /// Without a store the list stays empty.
    void BeginPlay(ItemStorePtr a_storeToListen);
    /// What a unit wears, also what stands in for a piece that the content does not know.
    void BeginPlay(const EquipmentStore& a_wearer);
    void EndPlay();
    /// For after an upgrade, which changes levels and what the player can afford without an event from the store.
    void RefreshUpgradeIndication() const;

    bool Empty() const { return m_entries.empty(); }

protected:
    virtual Object& GetEquipmentParent(EquipmentData::EType /*a_type*/) const { return GetObject(); }

private:
    void OnItemChange(const Item& a_current, int a_delta, bool a_newItem);
    std::vector<Item> Shown() const;
    void Refresh(const Item& a_item);
    void AddEntry(const Item& a_item);

    /// Whether its tiles look worn.
    bool m_equipped = false;
    Asset<Template> m_entryPrefab;
    std::vector<Ref<UIEquipmentEntry>> m_entries;
    ItemStorePtr m_store;
    Ref<const EquipmentStore> m_wearer;

    AUTHORED_FIELDS(UIEquipment, Component, m_equipped, m_entryPrefab)
};

/// What a unit wears: each piece sits in the slot that is named after its type.
class UIEquipmentCharacter final : public UIEquipment {
    Object& GetEquipmentParent(EquipmentData::EType a_type) const override;

    AUTHORED_FIELDS(UIEquipmentCharacter, UIEquipment)
};

} // namespace Qelvar
