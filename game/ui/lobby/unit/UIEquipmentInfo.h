#pragma once

#include "framework/attributes/Attribute.h"
#include "framework/items/Item.h"
#include "game/Game.h"
#include "game/flow/vocabulary/Constants.h"

#include <functional>

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Qelvar {

class UIAttributeList;
class UIEquipmentBodySpecialEffect;
class UIEquipmentEntry;
class UIEquipmentEquipButton;
class UIEquipmentUpgradeButton;

/// The popup about one piece of equipment, from which it is put on or upgraded. Whatever can change is read from the
/// player's store each time it is shown.
class UIEquipmentInfo final : public Component {
public:
    /// What to show, and who acts on it.
    struct EquipmentInfoData {
        /// The spare piece that is looked at; absent when it is the worn one.
        std::optional<Item> item;
        /// What the unit wears of that type.
        std::optional<Item> equippedItem;
        /// The flag is set for a free upgrade.
        std::function<void(const Item&, bool)> onUpgradeCallback;
        std::function<void(const Item&)> onEquipCallback;
    };

    /// It stays closed when the record has neither item.
    void Toggle(bool a_on, const EquipmentInfoData& a_data);
    void Close() { Toggle(false, {}); }

private:
    void OnCreate() override;
    void OnUpgradeClick(bool a_free);
    void OnEquipClick();

    Item ItemOfInterest() const;
    void Refresh();
    void RefreshAttributes();
    std::vector<Attribute> EquipDifference() const;
    void Punch();

    std::vector<Ref<Button>> m_closeButtons;
    Ref<Label> m_title;
    Ref<Label> m_level;
    Ref<UIEquipmentEntry> m_entry;
    Ref<UIAttributeList> m_currentAttributes;
    std::vector<EAttributes> m_attributesOfInterest;
    Ref<UIEquipmentUpgradeButton> m_upgradeButton;
    Ref<UIAttributeList> m_upgradeEquipmentBonus;
    Ref<UIEquipmentEquipButton> m_equipButton;
    Ref<UIAttributeList> m_attributeEquipDifference;
    Ref<Label> m_equippedText;
    Ref<UIEquipmentBodySpecialEffect> m_bodyEffect;
    EquipmentInfoData m_data;
    bool m_punchScalePlaying = false;

    AUTHORED_FIELDS(UIEquipmentInfo, Component, m_closeButtons, m_title, m_level, m_entry, m_currentAttributes,
                    m_attributesOfInterest, m_upgradeButton, m_upgradeEquipmentBonus, m_equipButton,
                    m_attributeEquipDifference, m_equippedText, m_bodyEffect)
};

} // namespace Qelvar
