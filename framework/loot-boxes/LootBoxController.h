#pragma once

#include "framework/gacha/GACHA.h"
#include "framework/loot-boxes/LootBoxConfigSO.h"

namespace Corvel {

/// The player's slots of loot boxes, saved after every change. Boxes open by the calendar clock, also while the game
/// is paused or closed.
class LootBoxController final : public Component {
public:
    static constexpr std::string_view SAVE_FILE_KEY = "LootBoxesSaveKey";

    Event<const LootBoxStoreData&> e_onInitDone;
    Event<const LootBoxStoreData&> e_onUpdate;
    /// The box, how many were opened, and the items for the listener to grant: nothing when its gacha box is unknown.
    Event<const LootBoxData&, int, const std::optional<std::vector<Item>>&> e_onLootBoxOpenReward;

    Asset<LootBoxConfigSO> data;
    LootBoxStoreData playerBoxes;
    Ref<Corvel::GACHA> GACHA;

    /// Loads the slots and fits them to the layout. The owner starts the refresh itself.
    void BeginPlay();
    /// Refreshes the opening boxes at once and then every second.
    void ToggleTickCoroutine(bool a_on);

    /// The slot that the new box went into, or -1.
    int AddBox(std::string_view a_newBoxId);
    LootBoxPtr GetMyBox(int a_slotIndex) const;
    void RemoveBoxFromSlot(int a_slotIndex);

    /// Takes the box one step on; one that is opening is sped up by `a_amount` seconds.
    void BoxAction(int a_slotIndex, int a_amount);
    void SetIdle(int a_slotIndex);
    void StartOpen(int a_slotIndex);
    void SpeedUp(int a_slotIndex, int a_amount);
    void OpenSlot(int a_slotIndex);
    /// Draws the rewards of that many such boxes, whatever the box's state.
    void OpenBox(const LootBoxPtr& a_openMe, int a_amount);

    int FreeSlotsAmount() const;
    /// -1 when there is none.
    int FreeSlotIndex() const;
    int OpeningBoxAmount(bool a_exceptSupply) const;
    bool OpeningLimitReached() const;

    void Save() const;
    static std::optional<LootBoxStoreData> Load();

private:
    int SlotCount() const { return static_cast<int>(playerBoxes.slots.size()); }
    LootBoxPtr NewBox(std::string_view a_id) const;
    void InitNewSlots();
    void FitToLayout(LootBoxPtr& o_slot, const LootBoxPtr& a_layout) const;
    Task<> TickCoroutine();
    void UpdateBoxTimer(LootBoxData& a_box);
    void UpdateEvent();

    std::optional<TaskHandle> m_tickRoutine;

    AUTHORED_FIELDS(LootBoxController, Component, data, GACHA)
};

} // namespace Corvel
