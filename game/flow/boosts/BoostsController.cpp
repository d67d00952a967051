/*
 * Runs timed boosts by adding a second to each one's elapsed time on every tick and removing those
 * with no time left. BeginPlay() loads the saved boosts, adds the time since the save, and starts
 * the tick loop. Removal goes through RemoveBoost(), which also takes the boost's item from the
 * store and raises the event.
 */
#include "game/flow/boosts/BoostsController.h"

#include "framework/persistence/Persistence.h"
#include "game/flow/vocabulary/Constants.h"
#include "platform/core/Clock.h"

namespace Qelvar {

REGISTER_COMPONENT(BoostsController)

namespace {

// Adds as doubles, which hold these sums exactly, and stops at the largest 32-bit value instead of
// wrapping to a small one. The added part must not be negative.
std::uint32_t AddSeconds(std::uint32_t a_seconds, double a_more) {
    constexpr double Limit = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(std::min(a_seconds + a_more, Limit));
}

/// A clock that was set back counts as no time away.
int SecondsAway(DateTime a_saveTime) {
    return a_saveTime.IsZero() ? 0 : std::max(RoundToInt(Clock::UtcNow().SecondsSince(a_saveTime)), 0);
}

} // namespace

void BoostsController::BeginPlay(ItemStorePtr a_storeToListen) {
    m_storeToListen = std::move(a_storeToListen);
    LoadSaveData();
    // Ends an earlier tick loop first, since two loops would count every second twice.
    StopRoutines();
    StartRoutine(TickRoutine());
}

void BoostsController::AddBoost(std::string_view a_id, std::uint32_t a_durationInSeconds) {
    BoostPtr boost = GetExisingBoost(a_id);
    if (!boost) {
        if (!m_boosts) m_boosts.emplace();
        boost = m_boosts->emplace_back(std::make_shared<BoostData>(BoostData{.id = std::string(a_id)}));
    }
    // Only the duration grows: 50 s into a 60 s boost, adding 30 gives 90 and leaves 40.
    boost->duration = AddSeconds(boost->duration, a_durationInSeconds);
    e_onBoostAdd.Raise(boost);
}

bool BoostsController::RemoveBoost(std::string_view a_id) {
    // This copy of the pointer keeps the record alive for the store and the event after it leaves
    // the list.
    const BoostPtr boost = GetExisingBoost(a_id);
    if (!boost) return false;
    std::erase(*m_boosts, boost);

    if (m_storeToListen) {
        if (const ItemPtr item = m_storeToListen->Get(Constants::Item::TYPE_BOOST, boost->id, true))
            m_storeToListen->Remove(*item, true);
        else
            Log::Error("Something went wrong! Please fix it!");
    }
    e_onBoostRemove.Raise(boost);
    return true;
}

BoostPtr BoostsController::GetExisingBoost(std::string_view a_id) const {
    for (const BoostPtr& boost : AllBoosts())
        if (boost->id == a_id) return boost;
    return nullptr;
}

void BoostsController::Save() const {
    Persistence::SaveEncrypted(Constants::SaveKeys::BOOSTS, GetSaveData());
}

std::optional<BoostSaveData> BoostsController::GetSaveData() const {
    if (!m_boosts) return std::nullopt;
    std::vector<BoostData> boosts;
    for (const BoostPtr& boost : *m_boosts) boosts.push_back(*boost);
    return BoostSaveData{.saveTime = Clock::UtcNow(), .data = std::move(boosts)};
}

void BoostsController::LoadSaveData() {
    const auto saved = Persistence::GetEncrypted<std::optional<BoostSaveData>>(Constants::SaveKeys::BOOSTS);
    if (!saved || !saved->data) return;

    const int away = SecondsAway(saved->saveTime);
    m_boosts.emplace();
    for (BoostData boost : *saved->data) {
        // A boost at 100 of 300 s, after 250 s away, loads at 350 and is removed by the first
        // tick.
        boost.elapsedTime = AddSeconds(boost.elapsedTime, away);
        m_boosts->push_back(std::make_shared<BoostData>(std::move(boost)));
    }
}

Task<> BoostsController::TickRoutine() {
    while (IsActiveAndEnabled()) {
        Tick();
        co_await Seconds(1);
    }
}

void BoostsController::Tick() {
    // Ids are gathered first because RemoveBoost() erases from the list being walked.
    std::vector<std::string> toRemove;
    for (const BoostPtr& boost : AllBoosts()) {
        boost->elapsedTime = AddSeconds(boost->elapsedTime, 1);
        if (boost->RemainingSeconds() == 0) toRemove.push_back(boost->id);
    }
    for (const std::string& id : toRemove)
        if (!RemoveBoost(id)) Log::Error("UNABLE TO REMOVE BOOST: {}", id);
}

} // namespace Qelvar
