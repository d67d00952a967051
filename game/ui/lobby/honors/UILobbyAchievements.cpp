/*
 * Builds the achievement entries when the page opens with an empty list, refreshes them on later
 * openings and pays out rewards. BeginPlay has to fetch the Achievements component beforehand,
 * because building and refreshing both read the player's records through it and do nothing without
 * it. Entries report their taps back here: one on the entry opens the description popup, and one
 * on the claim button takes the reward, adds it to the player's items, redraws the entry and
 * saves.
 */
#include "game/ui/lobby/honors/UILobbyAchievements.h"

#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/ui/lobby/UILobby.h"
#include "game/ui/lobby/honors/UIAchievementDescriptionPopup.h"
#include "game/ui/lobby/honors/UIAchievementEntry.h"
#include "platform/ui/ScrollView.h"

namespace Qelvar {

REGISTER_COMPONENT(UILobbyAchievements)

void UILobbyAchievements::BeginPlay() {
    if (GameInstance::Exist()) m_achievements = GameInstance::I().GetComponent<Achievements>();
    ToggleSubsToAchievements(true);
}

void UILobbyAchievements::Toggle(bool a_on) {
    GetObject().SetActive(a_on);
    if (!a_on) return m_description->Toggle(false);
    const std::vector<UIAchievementEntry*> entries = m_entries.All();
    if (entries.empty()) CreateEntries();
    // This list was copied before CreateEntries ran, so entries made just now are not drawn a
    // second time; their BeginPlay has already filled them.
    for (UIAchievementEntry* entry : entries) RefreshEntry(*entry);
    ScrollToFirstReward();
}

void UILobbyAchievements::ScrollToFirstReward() const {
    auto* scroll = m_entriesParent->GetComponentInParent<ScrollView>();
    const std::vector<UIAchievementEntry*> entries = m_entries.All();
    const auto first = std::ranges::find_if(entries, &UIAchievementEntry::HasUnclaimedReward);
    if (!scroll || first == entries.end()) return;
    // Turns the index into a fraction of the list: with 11 entries, the sixth has index 5 and
    // gives 5 / 10 = 0.5.
    scroll->SetPosition(
        InverseLerp(0, static_cast<float>(entries.size() - 1), static_cast<float>(first - entries.begin())));
}

void UILobbyAchievements::CreateEntries() {
    if (!QelvarConfigs::I()) return;
    for (const std::string& id : QelvarConfigs::I()->achievements->GetAllAchievementsIds()) {
        const AchievementPtr record = Record(id);
        // An id from the config for which the player has no record gets no entry.
        UIAchievementEntry* entry = record ? m_entries.Append(m_entryPrefab, *m_entriesParent) : nullptr;
        if (!entry) continue;
        entry->BeginPlay(
            *record, m_achievements->GetCurrentReward(id),
            [this](const UIAchievementEntry& a_entry) { EntryClickCallback(a_entry); },
            [this](UIAchievementEntry& a_entry) { EntryClaimRewardClick(a_entry); });
    }
}

void UILobbyAchievements::RefreshEntry(UIAchievementEntry& a_entry) const {
    if (const AchievementPtr record = Record(a_entry.ID()))
        a_entry.Refresh(*record, m_achievements->GetCurrentReward(record->id));
}

AchievementPtr UILobbyAchievements::Record(std::string_view a_id) const {
    return m_achievements && m_achievements->UserAchData() ? m_achievements->UserAchData()->Get(a_id) : nullptr;
}

void UILobbyAchievements::ToggleSubsToAchievements(bool a_on) {
    if (m_achievements)
        m_achievements->e_onAchievementProgress.Toggle(a_on, this, &UILobbyAchievements::OnAchievementProgress);
}

void UILobbyAchievements::OnAchievementProgress(const AchievementPtr& /*a_data*/, int /*a_delta*/) {
    Log::Warning("On Achievement progress...");
}

void UILobbyAchievements::EntryClickCallback(const UIAchievementEntry& a_entry) const {
    m_description->Toggle(true, &a_entry);
}

void UILobbyAchievements::EntryClaimRewardClick(UIAchievementEntry& a_entry) const {
    if (!m_achievements) return;
    const std::optional<Item> reward = m_achievements->ClaimReward(a_entry.ID());
    // An empty result ends the claim here, before anything is granted, shown or saved.
    if (!reward) return Log::Error("SOMETHING WENT WRONG!");

    GameInstance::AddItem(*reward);
    UILobby::ShowCurrencyVFX(*reward, a_entry.GetTransform().Position());
    // Looks the record up again, so the entry shows its state after the claim.
    RefreshEntry(a_entry);
    // Saving comes last, so that it follows both the claim and the added item.
    GameInstance::Save();
}

} // namespace Qelvar
