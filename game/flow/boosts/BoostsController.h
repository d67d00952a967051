#pragma once

#include "framework/items/ItemStore.h"
#include "game/Game.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

namespace Qelvar {

/// A running boost. Its id is also that of its BOOST item, and its times are whole seconds.
struct BoostData {
    std::string id;
    std::uint32_t elapsedTime = 0;
    std::uint32_t duration = 0;

    std::uint32_t RemainingSeconds() const { return duration - std::min(elapsedTime, duration); }

    RECORD_FIELDS(BoostData, id, elapsedTime, duration)
};

using BoostPtr = std::shared_ptr<BoostData>;

/// The saved form of the running boosts.
struct BoostSaveData {
    /// UTC.
    DateTime saveTime;
    std::optional<std::vector<BoostData>> data;

    RECORD_FIELDS(BoostSaveData, saveTime, data)
};

/// Counts timed boosts down, also while the game is closed, and takes their items out of a store when they end.
/// Whoever places it starts it, adds the boosts with their items, and saves.
class BoostsController final : public Component {
public:
    /// Also when a running boost is extended.
    Event<const BoostPtr&> e_onBoostAdd;
    Event<const BoostPtr&> e_onBoostRemove;

    /// The live records, oldest first.
    std::span<const BoostPtr> AllBoosts() const { return m_boosts ? *m_boosts : std::span<const BoostPtr>(); }

    /// The store may be null.
    void BeginPlay(ItemStorePtr a_storeToListen);
    void EndPlay() { StopRoutines(); }

    /// Extends the running boost of that id, if there is one.
    void AddBoost(std::string_view a_id, std::uint32_t a_durationInSeconds);
    bool RemoveBoost(std::string_view a_id);
    BoostPtr GetExisingBoost(std::string_view a_id) const;

    void Save() const;
    /// Nothing until a boost has been added or loaded.
    std::optional<BoostSaveData> GetSaveData() const;

private:
    void LoadSaveData();
    Task<> TickRoutine();
    void Tick();

    std::optional<std::vector<BoostPtr>> m_boosts;
    ItemStorePtr m_storeToListen;

    AUTHORED_FIELDS(BoostsController, Component)
};

} // namespace Qelvar
