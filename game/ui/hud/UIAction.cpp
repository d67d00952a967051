/*
 * Connects the running level to its HUD panels: static calls from elsewhere find the single HUD
 * and pass the request on, while events of the game mode, player and squad arrive through
 * subscriptions made between BeginPlay and EndPlay. Ability offers follow a small state machine
 * made of m_choosing, m_queuedChoices and the delayed routine, so that level-ups gained during a
 * choice are offered one after another. Once the level is over, no offer opens and those on screen
 * are taken away.
 */
#include "game/ui/hud/UIAction.h"

#include "framework/ui-kit/UIPopUps.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/quests/ActionGameQuests.h"
#include "game/flow/statics/Pause.h"
#include "game/ui/end-screen/UIActionGameComplete.h"
#include "game/ui/hud/abilities/UIAbilitySelect.h"
#include "game/ui/hud/bars/UIActionLevelProgress.h"
#include "game/ui/hud/bars/UIPlayerLevelProgress.h"
#include "game/ui/hud/hints/UIWorldObjectHints.h"
#include "game/ui/hud/shell/UIActionExitPanel.h"
#include "game/ui/hud/shell/UIAdBreak.h"
#include "game/ui/hud/squad/UIActionRevivePanel.h"
#include "game/ui/hud/squad/UIActionSquadSubjects.h"
#include "game/ui/hud/squad/UIActionSquadSupportButton.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAction)

namespace {

/// Real seconds: long enough to enjoy the level-up.
constexpr float FirstOfferDelay = 1;
/// Long enough that a double tap on one offer does not answer the next.
constexpr float QueuedOfferDelay = 0.4F;

} // namespace

UIAction* UIAction::Require() {
    if (!Exist()) Log::Error("UIAction doesn't exits!");
    return Find();
}

void UIAction::ShowPopup(std::string_view a_sid, float a_showTime) {
    if (Exist() && I().m_popUps) I().m_popUps->ShowInfoPanel(std::string(a_sid), a_showTime);
}

void UIAction::ToggleSelectAbility(bool a_on, const Ids& a_abilities, const Ids& a_ownedAbilities, float a_delay) {
    UIAction* hud = Require();
    if (!hud) return;
    if (a_on)
        hud->OpenSelection(a_abilities, a_ownedAbilities, a_delay);
    else
        hud->CloseSelection();
}

void UIAction::ToggleRevivePanel(bool a_on, std::function<void(bool)> a_resultCallback) {
    // After the level's end a request to open turns into a request to close, so no revival can be
    // offered then.
    if (const UIAction* hud = Require())
        hud->m_revive->Toggle(a_on && !hud->LevelIsOver(), std::move(a_resultCallback));
}

void UIAction::ToggleExitPanel(bool a_on) {
    if (const UIAction* hud = Require()) hud->m_exitPanel->Toggle(a_on);
}

void UIAction::ToggleAdBreak(bool a_on) {
    if (Exist() && I().m_adBreak) I().m_adBreak->Toggle(a_on);
}

void UIAction::BeginPlay(ActionGameMode& a_gameMode) {
    // Stored first, because ToggleSubsToEvents does nothing without it.
    m_gameMode = &a_gameMode;
    m_playerLevelProgress->BeginPlay(*a_gameMode.PController);
    m_squadSubjects->BeginPlay(a_gameMode.PController->Squad()->AllSubjects());
    ToggleSubsToEvents(true);
    m_levelProgress->BeginPlay();
    if (m_supportUnitButton) m_supportUnitButton->BeginPlay();
    m_hints->BeginPlay(a_gameMode.GetComponent<ActionGameQuests>());
}

// Works through m_gameMode as BeginPlay stored it, so the unsubscribing reaches the same objects
// that were subscribed to.
void UIAction::EndPlay() {
    m_hints->EndPlay();
    m_levelProgress->EndPlay();
    m_squadSubjects->EndPlay();
    ToggleSubsToEvents(false);
    m_playerLevelProgress->EndPlay();
}

// The game-over event comes seconds after the level's end, too late to take the offers away.
void UIAction::OnLateUpdate(float /*a_deltaTime*/) {
    if (!LevelIsOver()) return;
    // Hides without CloseSelection, as there is no next offer to open and the level's state is to
    // stay as it is.
    if (m_choosing) HideSelection();
    if (m_revive->IsOpen()) m_revive->Toggle(false, nullptr);
    if (m_supportUnitButton) m_supportUnitButton->GetObject().SetActive(false);
    m_squadSubjects->GetObject().SetActive(false);
}

void UIAction::ToggleSubsToEvents(bool a_on) {
    if (!m_gameMode) return;
    m_gameMode->e_onGameOver.Toggle(a_on, this, &UIAction::OnGameOverEvent);
    PlayerController* player = m_gameMode->PController.Get();
    if (!player) return;
    player->e_onNewLevel.Toggle(a_on, this, &UIAction::OnNewLevelEvent);
    player->Squad()->e_onSubjectAttributeChange.Toggle(a_on, this, &UIAction::OnSquadSubjectAttributeChangeEvent);
}

void UIAction::OnGameOverEvent(const ActionLevelResult& a_result, const ActionLevelData& a_data) {
    if (m_gameComplete) m_gameComplete->Toggle(true, a_result, a_data);
    QelvarStatics::ToggleGamePauseTimeScale(true);
}

void UIAction::OnNewLevelEvent(Vec4 /*a_data*/, const Ids& a_abilitiesToSelectFrom, const Ids& a_ownedAbilities) {
    // Three level-ups in quick succession open one offer and leave m_queuedChoices at 2. The lists
    // that come with the queued ones are dropped, since CloseSelection asks the player for fresh
    // ones.
    if (m_choosing)
        ++m_queuedChoices;
    else
        ToggleSelectAbility(true, a_abilitiesToSelectFrom, a_ownedAbilities, FirstOfferDelay);
}

void UIAction::OnSquadSubjectAttributeChangeEvent(Subject& /*a_subj*/, const Attribute& /*a_attribute*/,
                                                  const AttributeModifier& a_mf) {
    // Only a loss of lives is passed on: a modifier of -1 reaches the button, one of +1 does not.
    if (a_mf.attribute == EAttributes::LIVES && a_mf.value < 0 && m_supportUnitButton)
        m_supportUnitButton->SquadUnitLivesChange();
}

bool UIAction::LevelIsOver() const {
    return m_gameMode && m_gameMode->IsOver();
}

// Either early return leaves m_choosing as it was and the level unpaused. CloseSelection relies on
// this to learn whether an offer was really opened.
void UIAction::OpenSelection(const Ids& a_abilities, const Ids& a_ownedAbilities, float a_delay) {
    if (LevelIsOver()) return;
    if (a_abilities.empty()) return Log::Error("No abilities to select!");
    m_choosing = true;
    ActionGameMode::SetState(ActionGameMode::EActionState::PAUSED);
    // An offer still waiting for its delay is cancelled, so that it cannot appear over the new
    // one.
    m_delayedSelection.Stop();
    m_delayedSelection = StartRoutine(ShowSelectionAfter(a_delay, a_abilities, a_ownedAbilities));
}

// The lists are taken by value because the routine outlives the call that starts it, and
// references could dangle after the wait.
Task<> UIAction::ShowSelectionAfter(float a_delay, Ids a_abilities, Ids a_ownedAbilities) {
    if (a_delay > 0) co_await RealSeconds(a_delay);
    m_abilitySelect->Toggle(true, a_abilities, a_ownedAbilities);
}

// With two choices queued, the first and second closing each open another offer and leave the
// level paused; the third finds the queue empty and resumes it.
void UIAction::CloseSelection() {
    HideSelection();
    if (LevelIsOver()) return;
    if (m_queuedChoices > 0) {
        --m_queuedChoices;
        // Worked out only now, because what has just been chosen changes what comes next.
        const PlayerController& player = *m_gameMode->PController;
        OpenSelection(player.GetAbilitiesToSelectFrom(), player.GetOwnedAbilities(), QueuedOfferDelay);
        // HideSelection has cleared m_choosing, so true here means that the next offer was opened
        // and the pause must last. Otherwise there was nothing to offer, the rest of the queue is
        // dropped and the level resumes.
        if (m_choosing) return;
        m_queuedChoices = 0;
    }
    ActionGameMode::SetState(ActionGameMode::EActionState::RUNNING);
}

void UIAction::HideSelection() {
    m_choosing = false;
    // Needed when closing comes before the delay has passed, or the panel would still appear
    // afterwards.
    m_delayedSelection.Stop();
    m_abilitySelect->Toggle(false, {}, {});
}

} // namespace Qelvar
