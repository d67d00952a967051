#pragma once

#include "framework/gacha/GachaConfigSO.h"
#include "platform/core/DateTime.h"

namespace Corvel {

/// A reward box that takes time to open: a definition, or the player's copy of one.
struct LootBoxData {
    enum class EState { NONE, NEW, IDLE, OPENING, READY_TO_OPEN };
    NESTED_ENUM_NAMES(EState, NONE, NEW, IDLE, OPENING, READY_TO_OPEN)

    std::string id;
    /// `amount` is the seconds of opening elapsed and `max` the seconds needed.
    Item openConditions;
    std::string gachaId;
    EState state = EState::NONE;
    /// When opening started, in UTC, moved back by speed-ups; zero when it has not.
    DateTime timeLabel;
    /// Draws for each opening.
    int rewardAmount = 0;

    /// A supply box keeps its slot, starts over as soon as it is opened, and does not count against the opening limit.
    bool IsSupply() const;

    /// When opening started: one saved under a clock set ahead would never open.
    static constexpr std::array PastTimes{std::string_view("timeLabel")};

    RECORD_FIELDS(LootBoxData, id, openConditions, gachaId, state, timeLabel, rewardAmount)
};

using LootBoxPtr = std::shared_ptr<LootBoxData>;

/// A row of slots, null where free, and how many ordinary boxes may be opening at once.
struct LootBoxStoreData {
    std::vector<LootBoxPtr> slots;
    int simultaneousOpeningBoxesCount = 0;

    RECORD_FIELDS(LootBoxStoreData, slots, simultaneousOpeningBoxesCount)
};

/// The slot layout, the kinds of box and what they hold.
struct LootBoxConfigSO {
    static constexpr std::string_view Folder = ConfigFolder;
    static constexpr std::string_view SUPPLY_BOX_PREFIX = "SUPPLY";

    LootBoxStoreData storeDataSettings;
    std::vector<LootBoxData> lootBoxes;
    Asset<GachaConfigSO> GACHAData;

    void OnEnable();
    /// The definition of that id, whatever its case, or null.
    const LootBoxData* GetBox(std::string_view a_id) const;

private:
    IdTable<LootBoxData> m_dataTable;

    RECORD_FIELDS(LootBoxConfigSO, storeDataSettings, lootBoxes, GACHAData)
};

namespace ExtensionMethods {

inline bool IsEmpty(const LootBoxPtr& a_box) {
    return !a_box || a_box->id.empty();
}

} // namespace ExtensionMethods

} // namespace Corvel
