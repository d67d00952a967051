#include "framework/achievements/Achievements.h"

#include "framework/core/Configs.h"
#include "framework/persistence/Persistence.h"

namespace Corvel {

namespace {

/// Gives each configured achievement that the record lacks its level-0 entry: a record saved before an achievement
/// was added to the game would otherwise never count it.
void AddMissing(UserAchievementsData& o_record, const AchievementsConfig& a_config) {
    if (!Configs::Exist()) return;
    for (const std::string& id : a_config.GetAllAchievementsIds()) {
        // One set aside, waiting for a ladder that can pay it, is the player's and stays.
        if (!o_record.Get(id) && !o_record.IsSetAside(id)) o_record.Add(a_config.Get(id, 0, true));
    }
}

} // namespace

REGISTER_COMPONENT(Achievements)

void Achievements::BeginPlay(Asset<AchievementsConfig> a_config) {
    m_config = a_config ? std::move(a_config) : std::make_shared<AchievementsConfig>();
    m_data = Persistence::GetEncrypted<std::shared_ptr<UserAchievementsData>>(
        m_saveKey, nullptr, [this](std::shared_ptr<UserAchievementsData>& o_record) {
            // Every achievement of the configuration is written from the first play on: a table without any, while
            // the configuration has some, lost them all.
            if (o_record->dataTable.empty() && o_record->SetAsideEntries().empty() &&
                !m_config->GetAllAchievementsIds().empty())
                return Persistence::EMend::HOLDS_NOTHING;
            return Persistence::MendedIf(MendRecord(*o_record));
        });
    if (m_logEnable) Log::Warning(m_data ? "ACHIEVEMENTS DATA LOADED!" : "NEW ACHIEVEMENTS!");
    if (!m_data) m_data = std::make_shared<UserAchievementsData>();
    AddMissing(*m_data, *m_config);
    ToggleSubsToData(true);
}

void Achievements::EndPlay() {
    ToggleSubsToData(false);
}

void Achievements::UpdateAchievementProgress_Internal(std::string_view a_id, int a_delta, bool a_set) {
    if (!m_data) return;

    // The id may be a view of the very entry that a level-up replaces.
    const std::string id(a_id);
    const AchievementPtr entry = m_data->UpdateProgress(*m_config, id, a_delta, a_set);
    SaveAchievements();
    e_onAchievementProgress.Raise(entry, a_delta);
    if (m_logEnable) Log::Warning("Update Achievement: {0} {1} {2}", id, a_delta, a_set);
}

std::optional<Item> Achievements::GetCurrentReward(std::string_view a_achId) const {
    const AchievementPtr entry = m_data ? m_data->Get(a_achId) : nullptr;
    return entry ? entry->GetCurrentReward(*m_config) : std::nullopt;
}

std::optional<Item> Achievements::ClaimReward(std::string_view a_achId) {
    if (a_achId.empty() || !m_data) return std::nullopt;
    std::optional<Item> reward = m_data->ClaimReward(*m_config, a_achId);
    UpdateAchievementProgress_Internal(a_achId, 0, false);
    return reward;
}

int Achievements::UnclaimedRewardsCount() const {
    return m_data ? m_data->GetUnclaimedRewardsAmount() : 0;
}

void Achievements::SaveAchievements() const {
    if (m_data) Persistence::SaveEncrypted(m_saveKey, *m_data);
}

void Achievements::ToggleSubsToData(bool a_on) {
    if (m_data) m_data->EventOnAchievementLevelUp.Toggle(a_on, this, &Achievements::OnAchievementLevelUpEvent);
}

} // namespace Corvel
