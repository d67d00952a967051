/*
 * Fills the end-of-level screen from a result and leads back to the lobby. Toggle starts the
 * completion slider, picks the heading, writes the statistics, refreshes the badges and counts up
 * the reward. The next button first tries an interstitial ad: the lobby loads once the ad reports
 * back, or at once if none was shown.
 */
#include "game/ui/end-screen/UIActionGameComplete.h"

#include "framework/locale/TimerFormat.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionLevelResult.h"
#include "game/flow/statics/Presentation.h"
#include "game/flow/vocabulary/Constants.h"
#include "game/ui/badges/UIBadgesList.h"
#include "game/ui/end-screen/UIActionGameCompleteSlider.h"
#include "platform/services/Advertising.h"

namespace Qelvar {

REGISTER_COMPONENT(UIActionGameComplete)

namespace {

constexpr float CountUpSeconds = 2;
constexpr double CountUpInterval = 0.05;

} // namespace

void UIActionGameComplete::OnCreate() {
    m_nextButton->e_onClick.Add(this, &UIActionGameComplete::OnNextClick);
}

void UIActionGameComplete::Toggle(bool a_on, const ActionLevelResult& a_result,
                                  const ActionLevelData& /*a_levelData*/) {
    m_slider->BeginPlay(a_result);
    const bool won = a_result.result == ActionLevelResult::EResult::WIN;
    m_wonHeading->SetActive(won);
    m_lostHeading->SetActive(!won);
    GetObject().SetActive(a_on);

    m_fragsAmount->SetText(fmt::to_string(a_result.frags));
    m_elapsedTimeAmount->SetText(TimerFormat::ShortTime_ZeroesFree(a_result.elapsedTime));
    ShowHideElementsRoutine(true);
    m_badges->Refresh(a_result.badges, {a_result.badgesProgress.begin(), a_result.badgesProgress.end()});
    if (a_result.completionReward) StartRoutine(CountUpReward(*a_result.completionReward, CountUpSeconds));
}

void UIActionGameComplete::ShowHideElementsRoutine(bool a_on) const {
    for (const Ref<UIShowHideElement>& element : m_showHideElements)
        if (element) a_on ? element->Show(true) : element->Hide(true);
}

Task<> UIActionGameComplete::CountUpReward(Item a_reward, float a_seconds) {
    // The full amount becomes the goal and the local copy restarts at 0, keeping the rest of the
    // item for the label. A reward of 0 never enters the loop, so the label is left as it was.
    const int aim = std::exchange(a_reward.amount, 0);
    // A reward of 1000 over 2 seconds gives 1000 * 0.05 / 2 = 25 a step, so 40 steps. A reward of
    // 10 gives 0.25, which would round to 0 and never arrive; the minimum of 1 makes it 10 steps
    // in half a second.
    const int step = std::max(RoundToInt(aim * CountUpInterval / a_seconds), 1);
    while (a_reward.amount < aim) {
        co_await RealSeconds(CountUpInterval);
        // The last step is cut to what is left, so the count ends on the exact amount.
        a_reward.amount += std::min(step, aim - a_reward.amount);
        QelvarStatics::SetItemText(m_completionReward.Get(), a_reward);
    }
}

void UIActionGameComplete::OnNextClick() {
    if (Advertising::Get().IsShowing()) return;
    const bool shown = GameInstance::Exist() && Advertising::Get().ShowInterstitial(
                                                    this, [this](bool a_watched) { OnAdInterResult(a_watched); },
                                                    Constants::ADPlacement::ACTION_GAME_OVER);
    if (!shown) GoToLobbyRoutine();
}

void UIActionGameComplete::GoToLobbyRoutine() {
    // Keeps a repeated tap or a late ad result from starting a second load.
    if (GameInstance::IsLoadingScene()) return;
    ShowHideElementsRoutine(false);
    GameInstance::LoadScene(Constants::Scene::LOBBY);
}

} // namespace Qelvar
