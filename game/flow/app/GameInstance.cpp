/*
 * Runs the start-up as a chain: configuration, advertising, language, loading bar, notifications
 * and achievements, then the first scene. Some links are callbacks, so a step that does not report
 * back holds up those after it. Scene changes share one flag, set by LoadScene and cleared when
 * the active scene changes, so that a second request cannot overlap the first. Advertising and
 * haptics are reached through thin static calls.
 */
#include "game/flow/app/GameInstance.h"

#include "framework/achievements/Achievements.h"
#include "framework/engage/GameNotificationsManager.h"
#include "framework/locale/Locale.h"
#include "framework/persistence/Persistence.h"
#include "framework/ui-kit/UILoaderBetween.h"
#include "game/flow/app/LoadingRoutine.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/level/ActionLevelData.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/statics/Pause.h"
#include "game/ui/general/UIGeneral.h"
#include "platform/host/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Advertising.h"
#include "platform/services/Haptics.h"

namespace Qelvar {

// Start-up, scene changes and the services. The player's data is in GameInstanceData.cpp.

REGISTER_COMPONENT(GameInstance)

namespace {

// The constructor subscribes, so by the time the flag can be set, the handler that clears it is in
// place.
struct SceneChange final : Tracked {
    SceneChange() { Scenes::ActiveSceneChanged().Add(this, &SceneChange::OnDone); }

    void OnDone() {
        underWay = false;
        // Something may have paused the game during the fade.
        QelvarStatics::ToggleGamePauseTimeScale(false);
    }

    bool underWay = false;
};

} // namespace

void GameInstance::OnStart() {
    StartRoutine(StartUp());
}

Task<> GameInstance::StartUp() {
    Device::KeepScreenAwake(true);
    // With an unusable configuration the device is stopped with the reason, and BeginPlay is not
    // reached.
    if (const std::optional<std::string> problem = co_await LoadConfigs()) co_return Device::Stop(*problem);
    while (!Advertising::Get().IsReady()) co_await NextFrame();
    Advertising::Get().SetInterstitialsEnabled(false);
    Advertising::Get().SetBannerShown(true);
    BeginPlay();
}

Task<std::optional<std::string>> GameInstance::LoadConfigs() {
    if (const std::optional<std::string> problem = co_await Configs::Load(std::string(Constants::Path::CONFIG_PREFAB)))
        co_return fmt::format("The game cannot start, as its configuration did not load: {}", *problem);
    if (!QelvarConfigs::I()) co_return "The game cannot start, as its configuration is not the game's";
    // Without these there is no squad, nothing to fight with and nowhere to go: a refusal says more than a game
    // that stands.
    if (const std::optional<std::string> lacks = QelvarConfigs::I()->Lacking())
        co_return fmt::format("The game cannot start, as its configuration has {}", *lacks);
    co_return std::nullopt;
}

void GameInstance::BeginPlay() {
    auto* locale = GetComponent<Locale>();
    if (!locale) {
        Log::Error("Unable to find locale component!");
        return StartLoadingBar();
    }
    locale->Init(
        [this](bool /*a_found*/) {
            // The texts need the language, so they wait for this callback. It goes on whether or
            // not a language was found.
            GiveAdvertisingItsTexts();
            StartLoadingBar();
        },
        Corvel::Constants::ELang::NONE);
}

void GameInstance::GiveAdvertisingItsTexts() const {
    if (m_tips.empty()) return;
    AdTexts texts{Locale::GetText(m_tipTitle), Locale::GetText(Constants::SID::CLAIM)};
    for (const Tip& tip : m_tips) texts.tips.push_back({Locale::GetText(tip.sid), tip.picture});
    Advertising::Get().SetTexts(std::move(texts));
}

void GameInstance::StartLoadingBar() {
    auto* routine = Scenes::Find<LoadingRoutine>(ESearch::All);
    // Without a loading bar the start goes straight on; null tells the handler that there is
    // nothing to unsubscribe from.
    if (!routine) return OnLoadingComplete(nullptr);
    // Subscribed before the bar begins, so that one which finishes at once is still heard.
    routine->e_onLoadingComplete.Add(this, &GameInstance::OnLoadingComplete);
    routine->BeginPlay();
}

void GameInstance::OnLoadingComplete(LoadingRoutine* a_routine) {
    // A missing entry reads as 1, so haptics are on until another value is saved.
    hapticEnable = Persistence::GetEncrypted(Constants::SaveKeys::HAPTIC_ENABLE, 1) == 1;
    if (a_routine) a_routine->e_onLoadingComplete.Remove(this, &GameInstance::OnLoadingComplete);
    InitNotifications();
    m_achievements = GetComponent<Achievements>();
    if (m_achievements && QelvarConfigs::I()) m_achievements->BeginPlay(QelvarConfigs::I()->achievements);

    UILoaderBetween::Show([] {
        // The mere presence of the entry for level index 0 decides, whatever its amount: with it
        // the player starts in the lobby, without it in the action scene.
        const bool hasPlayed = GetItem(Constants::Item::TYPE_LEVEL, ActionLevelData::ProgressId(0)) != nullptr;
        LoadScene(hasPlayed ? Constants::Scene::LOBBY : Constants::Scene::ACTION);
    });
}

void GameInstance::InitNotifications() const {
    auto* manager = GetObject().GetComponentInChildren<GameNotificationsManager>();
    if (!manager) return;
    using namespace Constants::SID::Notification;
    // Texts are looked up now, in the language set at this moment, so this has to run after the
    // language set-up. Below, each title is followed by its own description.
    const auto text = [](std::string_view a_sid) { return Locale::GetText(a_sid); };
    // No channel name: the manager's is the package's identifier.
    manager->Initialize({}, {text(DAY_1_TITLE), text(DAY_1_DESC), text(DAY_2_TITLE), text(DAY_2_DESC),
                             text(DAY_3_TITLE), text(DAY_3_DESC), text(DAY_7_TITLE), text(DAY_7_DESC),
                             text(HOURS_8_TITLE), text(HOURS_8_DESC)});
}

void GameInstance::OnDestroyRoutine() {
    EndPlay();
}

void GameInstance::EndPlay() {
    // The reference is set only when loading is complete, so an earlier end has nothing to stop
    // here.
    if (m_achievements) m_achievements->EndPlay();
}

void GameInstance::LoadScene(std::string_view a_sceneName) {
    // The exchange sets the flag and gives its old value. The first call gets false and goes on; a
    // second one before the scene has changed gets true and returns, and its scene name is
    // dropped.
    if (std::exchange(EngineState<SceneChange>().underWay, true)) return;
    QelvarStatics::ToggleGamePauseTimeScale(false);
    // The name is copied, as the caller's view may be gone by the time the callback runs.
    UILoaderBetween::Show([name = std::string(a_sceneName)] { Scenes::Load(name); });
}

bool GameInstance::IsLoadingScene() {
    return EngineState<SceneChange>().underWay;
}

bool GameInstance::ShowADInterPlease(Ref<Tracked> a_caller, AdCallback a_callback, std::string_view a_placement) {
    return Advertising::Get().ShowInterstitial(a_caller, std::move(a_callback), a_placement);
}

bool GameInstance::ShowADRewardPlease(Ref<Tracked> a_caller, AdCallback a_callback, std::string_view a_placement) {
    const bool shown = Advertising::Get().ShowRewarded(a_caller, std::move(a_callback), a_placement);
    // The player is told of a refusal only while a game mode exists; otherwise the caller learns
    // it from the result alone.
    if (!shown && GameMode::Exist()) UIGeneral::ShowPopup(Constants::SID::NO_ADS_AVAILABLE, 1.2F);
    return shown;
}

void GameInstance::HapticPlay() {
    // The existence check comes first, so a call outside the instance's lifetime does nothing.
    if (Exist() && I().hapticEnable) Haptics::Get().PlayLightImpact();
}

} // namespace Qelvar
