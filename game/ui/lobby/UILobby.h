#pragma once

#include "framework/core/AManager.h"
#include "framework/items/Item.h"
#include "game/Game.h"
#include "game/ui/lobby/unit/UIEquipmentInfo.h"

namespace Corvel {
class UIPopUps;
}

namespace Qelvar {

class Subject;
class UIItemView;
class UILobbyHonorsPanel;
class UILobbyNewSquadUnitPanel;
class UILobbyShop;
class UIMap;
class UINewItemsPanel;
class UISquad;
class UISquadSubject;

/// Owns the lobby's screens. A screen is open while its object is active, any number may be, and each closes itself.
/// Outside the lobby the statics do nothing.
class UILobby final : public AManager<UILobby> {
public:
    enum class ELobbyPanels { NONE, SQUAD, SQUAD_SUBJECT, MAP, HONORS, SHOP, NEW_ITEMS, NEW_SQUAD_UNIT = 8 };
    NESTED_ENUM_NAMES(ELobbyPanels, NONE, SQUAD, SQUAD_SUBJECT, MAP, HONORS, SHOP, NEW_ITEMS, NEW_SQUAD_UNIT)

    /// Raised by `ToggleUIPanel`, `ToggleNewItems` and `ToggleNewSquadUnit` only.
    Event<ELobbyPanels, bool> e_onLobbyPanelToggle;

    void BeginPlay();
    void EndPlay();
    /// Shows what was won since the last visit, and forgets it. False when there is nothing.
    bool ShowNewItemsOnBeginPlay();

    /// The unit is for the unit screen.
    static void ToggleUIPanel(ELobbyPanels a_panelType, bool a_on, Subject* a_data = nullptr);
    static void ToggleSquad(bool a_on);
    static void ToggleMap(bool a_on);
    static void ToggleHonors(bool a_on);
    static void ToggleShop(bool a_on);
    static void ToggleSquadSubject(bool a_on, Subject* a_subj);
    static void ToggleEquipmentInfo(bool a_on, const UIEquipmentInfo::EquipmentInfoData& a_data);
    static void ToggleNewItems(bool a_on, const std::vector<ItemPtr>& a_items);
    /// The new items follow its closing.
    static void ToggleNewSquadUnit(bool a_on, Subject* a_subj);

    static void ShowPopup(std::string_view a_sid, float a_showTime);
    /// Flies the item's icons to the coin counter from a widget's position.
    static void ShowCurrencyVFX(const Item& a_item, Vec3 a_uiElementPos);
    /// The same from the leader.
    static void ShowCurrencyVFX(const Item& a_item);

private:
    Task<> RevealNewUnit();
    void ToggleSubsToPlayerStore(bool a_on);
    void OnPlayerItemChangeEvent(const Item& a_current, int a_delta, bool a_newitem);

    Ref<UIPopUps> m_popUps;
    Ref<UINewItemsPanel> m_newItems;
    Ref<UIItemView> m_softView;
    Ref<UISquad> m_squad;
    Ref<UISquadSubject> m_squadSubject;
    Ref<UIEquipmentInfo> m_equipmentInfo;
    Ref<UILobbyHonorsPanel> m_honors;
    Ref<UIMap> m_map;
    Ref<UILobbyShop> m_shop;
    Ref<UILobbyNewSquadUnitPanel> m_newSquadUnit;

    AUTHORED_FIELDS(UILobby, AManager<UILobby>, m_popUps, m_newItems, m_softView, m_squad, m_squadSubject,
                    m_equipmentInfo, m_honors, m_map, m_shop, m_newSquadUnit)
};

} // namespace Qelvar
