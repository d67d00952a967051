#pragma once

#include "game/ui/lobby/unit/UIEquipment.h"
#include "game/ui/widgets/UIAttributeList.h"
#include "platform/camera/Camera.h"

namespace Qelvar {

class Subject;

/// The unit screen: a unit's live picture, its attributes, what it wears and what else the player owns.
class UISquadSubject final : public Component {
public:
    /// Whatever it showed before is closed first, with the popup. Without a unit it shows the inventory alone.
    void Toggle(bool a_on, Subject* a_subj);

private:
    void OnCreate() override;
    void Open(Subject* a_subj);
    void Close();
    void Refresh() const;

    void OnCloseClick();
    void OnEquippedEntryClick(const Item& a_item) { ShowInfo({}, a_item); }
    void OnInventoryEntryClick(const Item& a_item);
    void ShowInfo(std::optional<Item> a_spare, std::optional<Item> a_worn);
    void OnEquipCallback(const Item& a_item);
    void OnUpgradeCallback(const Item& a_item, bool a_free);

    Ref<Button> m_closeButton;
    Ref<UIEquipmentCharacter> m_subjectStore;
    Ref<UIEquipment> m_inventory;
    Ref<Camera> m_renderToTextureCamera;
    std::vector<EAttributes> m_attributesOfInterest;
    Ref<UIAttributeList> m_attributes;
    Ref<Object> m_emptyInventoryText;
    Ref<Subject> m_subj;
    /// The player's store while the screen is open.
    ItemStorePtr m_inventoryStore;

    AUTHORED_FIELDS(UISquadSubject, Component, m_closeButton, m_subjectStore, m_inventory, m_renderToTextureCamera,
                    m_attributesOfInterest, m_attributes, m_emptyInventoryText)
};

} // namespace Qelvar
