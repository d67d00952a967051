/*
 * Draws one achievement from a copy of its record and passes taps on to the callbacks it was
 * given. BeginPlay comes first: it stores the callbacks, has Refresh take the data, then uses the
 * id in that data for the object name, title and icon. A later Refresh redoes only what moves with
 * progress: background, slider, counter, claim button and reward text.
 */
#include "game/ui/lobby/honors/UIAchievementEntry.h"

#include "framework/core/Sprites.h"
#include "framework/locale/Locale.h"
#include "game/flow/vocabulary/Addresses.h"
#include "game/flow/vocabulary/TextIds.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAchievementEntry)

namespace {

constexpr int LastBackground = 4;

} // namespace

void UIAchievementEntry::OnStart() {
    m_claimRewardButton->e_onClick.Add(this, &UIAchievementEntry::OnClaimClick);
}

void UIAchievementEntry::BeginPlay(const AchievementData& a_data, const std::optional<Item>& a_currentReward,
                                   Callback a_clickCallback, Callback a_claimCallback) {
    m_clickCallback = std::move(a_clickCallback);
    m_claimCallback = std::move(a_claimCallback);
    // Has to run before the lines below, since ID() reads the data that Refresh stores.
    Refresh(a_data, a_currentReward);
    GetObject().SetName(ID());
    m_title->SetText(Locale::GetText(fmt::format("{}{}", Constants::SID::ACHIEVEMENT_TITLE_PREFIX, ID())));
    ExtensionMethods::LoadSpriteAsync(m_icon,
                                      Constants::Path::SubAsset(Constants::Path::ACHIEVEMENTS_ICONS_ATLAS, ID()));
}

void UIAchievementEntry::Refresh(const AchievementData& a_data, const std::optional<Item>& a_reward) {
    m_data = a_data;
    // Levels outside 0 to 4 are held at the nearest end, so level 7 loads ACH_BG_4.
    ExtensionMethods::LoadSpriteAsync(m_background,
                                      fmt::format("{0}[ACH_BG_{1}]", Constants::Path::ACHIEVEMENTS_ICONS_ATLAS,
                                                  std::clamp(m_data.level, 0, LastBackground)));

    m_progressSlider->SetRange(static_cast<float>(m_data.minMax.x), static_cast<float>(m_data.minMax.y));
    m_progressSlider->SetValue(static_cast<float>(m_data.currentProgress));
    // The text leaves out the lower bound that the slider uses: with a range of 10 to 50 and a
    // progress of 20, the slider stands a quarter of the way along and the text reads 20/50.
    m_progressText->SetText(fmt::format("{0}/{1}", m_data.currentProgress, m_data.minMax.y));
    m_claimRewardButton->GetObject().SetActive(HasUnclaimedReward());
    if (a_reward)
        m_rewardAmount->SetText(fmt::format("{0} <sprite name={1}> {2}", Locale::GetText(Constants::SID::GET),
                                            a_reward->TypeIDPair(), a_reward->amount));
}

void UIAchievementEntry::OnButtonClick() {
    // Calling an empty std::function throws, so an entry without a callback ignores the tap.
    if (m_clickCallback) m_clickCallback(*this);
}

void UIAchievementEntry::OnClaimClick() {
    if (m_claimCallback) m_claimCallback(*this);
}

} // namespace Qelvar
