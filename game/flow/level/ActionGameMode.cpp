/*
 * Runs one level from loading through the arrival to its end. Initialisation picks the level's
 * data, PostBeginPlay starts the timers and subscribes to events, and ArrivalRoutine sets the
 * level running. From there events drive it: the sub timer brings the next boss and switches the
 * main timer off, and a boss fragment switches both on again or, with no boss left, ends the
 * level. GameOver settles the result once, and the checks of IsOver() turn away events that come
 * later.
 */
#include "game/flow/level/ActionGameMode.h"

#include "framework/audio/Audio.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/population/SubjectsController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/level/ActionGameStats.h"
#include "game/flow/level/ActionTimers.h"
#include "game/flow/modes/EnvironmentController.h"
#include "game/flow/pickups/PickupsController.h"
#include "game/flow/props/BusAnimations.h"
#include "game/flow/quests/ActionGameQuests.h"
#include "game/flow/rooms/Room.h"
#include "game/flow/rooms/RoomsController.h"
#include "game/flow/statics/Chance.h"
#include "game/flow/statics/Pause.h"
#include "game/ui/general/UIGeneral.h"
#include "game/ui/hud/UIAction.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Analytics.h"

namespace Qelvar {

// The level's course. Its result and rewards are in ActionGameModeResult.cpp.

REGISTER_COMPONENT(ActionGameMode)

void ActionGameMode::SetState(EActionState a_state) {
    ActionGameMode* mode = Current();
    if (!mode) return;
    // Once the level is over no other state can follow, so a late pause or resume cannot bring it
    // back.
    if (mode->IsOver()) return Log::Error("Trying to set state after game is over!");
    mode->m_state = a_state;
    // A level that begins or resumes under the settings stands until they close.
    QelvarStatics::ToggleGamePauseTimeScale(a_state == EActionState::PAUSED || a_state == EActionState::GAME_OVER ||
                                            UIGeneral::AreSettingsOpen());
}

bool ActionGameMode::GetPointNearThePlayer(float a_distance, float a_notCloseThanSqrDistance, Vec3& o_pos) {
    o_pos = Vec3(0);
    const Subject* leader = Exist() ? I().Player() : nullptr;
    if (!leader) return false;
    const Vec3 from = leader->GetTransform().Position();
    o_pos = I().EController->GetPointOnMesh(from + Vec3(RandomDirection() * a_distance, 0));
    // The mesh may give another point than the one asked for, so the distance is measured anew. It
    // is compared squared and strictly: with a limit of 9, a point exactly 3 away is refused.
    // `o_pos` holds the point even then, so callers must heed the result.
    return SqrLength(o_pos - from) > a_notCloseThanSqrDistance;
}

ActionTimers* ActionGameMode::Timers() const {
    return m_timers.Get();
}

float ActionGameMode::ElapsedSeconds() const {
    return m_stats ? m_stats->ElapsedSeconds() : 0;
}

float ActionGameMode::GetDifficultyCoefficient() const {
    // Index 0 gives exactly 1, and each further index adds the same step: with a growth of 0.1,
    // index 5 gives 1.5.
    return static_cast<float>(m_currentLevelData->index) * Constants::Levels::ACTION_LEVEL_DIFFICULTY_GROWTH_PERCENT +
           1;
}

void ActionGameMode::InitComponentReferences() {
    m_stats = GetComponent<ActionGameStats>();
    SetState(EActionState::LOADING);
    GameMode::InitComponentReferences();
    m_timers = GetObject().GetComponentInChildren<ActionTimers>(ESearch::All);
    m_quests = GetComponent<ActionGameQuests>();
}

void ActionGameMode::InitGameModeStore() {
    if (!m_stats || !m_timers || !m_quests)
        return Log::Error("{} lacks its statistics, timers or quests", GetObject().Path());
    const int index = GameInstance::Exist() ? GameInstance::SelectedLevelIndex() : TEMP_DEBUG_LEVEL_INDEX;
    m_currentLevelData = QelvarConfigs::I()->levels->GetLevelData(index);
    if (!m_currentLevelData) return;
    // The level gets a store of its own, filled with its items. SpawnBoss later looks for its room
    // in here.
    Store = std::make_shared<ItemStore>();
    Store->Add(m_currentLevelData->items);
}

void ActionGameMode::InitQuestController() {
    GameMode::InitQuestController();
    // Added before the quests begin, so that a completion raised while they do is still heard.
    m_quests->e_onQuestComplete.Add(this, &ActionGameMode::OnQuestCompleteEvent);
    m_quests->BeginPlay(*QController);
}

void ActionGameMode::PostBeginPlay() {
    // A copy, used up from the front as bosses appear, while the level's data keeps its list. It
    // has to be filled before the timers begin, as they are given what remains.
    m_remainedBosses = m_currentLevelData->boses;
    // Comes before the timers begin, or a state change raised while they start would go unheard.
    ToggleSubsToLevel(true);
    m_timers->BeginPlay(m_currentLevelData->duration, RemainedBosses());
    m_stats->BeginPlay(*this);
    StartTask(ArrivalRoutine());
}

Task<> ActionGameMode::ArrivalRoutine() {
    // A scene without a bus skips the wait. With one, the squad's units stay switched off until
    // its animation is done.
    if (auto* bus = Scenes::Find<BusAnimations>()) {
        PController->Squad()->ToggleUnits(false);
        co_await bus->BeginPlay(1);
        PController->Squad()->ToggleUnits(true);
    }
    // The base's part runs here and not in the override, so it too waits for the arrival.
    GameMode::PostBeginPlay();
    Audio::PlaySound(Constants::Sound::GO);
    SetState(EActionState::RUNNING);
    if (UIAction::Exist()) UIAction::I().BeginPlay(*this);
    e_onGameStart.Raise(*m_currentLevelData, GetDifficultyCoefficient());
    Analytics_LevelStartEvent();
    // The main timer counts from before the arrival, and time that ran out during it ends the level now.
    EndIfTimeRanOut();
}

void ActionGameMode::EndIfTimeRanOut() {
    // While bosses remain, the main timer's end does not finish the level; the last boss's
    // fragment does so instead.
    const bool timeRanOut = m_timers->MainTimerState() == Timer::ETimerState::FINISHED && !HasRemainedBosses();
    if (timeRanOut && Initialized() && !IsOver()) GameOver();
}

void ActionGameMode::GameModeUpdate(float a_deltaTime) {
    if (Initialized()) m_stats->UpdateRoutine(a_deltaTime);
}

void ActionGameMode::PreEndPlay() {
    // Each block checks the step that set its parts up, so a mode that ends early does not tear
    // down what never began.
    if (HasBegun(EStep::Quests)) {
        m_quests->e_onQuestComplete.Remove(this, &ActionGameMode::OnQuestCompleteEvent);
        m_quests->EndPlay();
    }
    if (HasBegun(EStep::Mode)) {
        m_stats->EndPlay();
        ToggleSubsToLevel(false);
        m_timers->EndPlay();
    }
    // The HUD is begun only at the end of the arrival, so a level left before that has none to
    // end.
    if (HasBegun(EStep::Mode) && Initialized() && UIAction::Exist()) UIAction::I().EndPlay();
    GameMode::PreEndPlay();
}

// One list serves both directions, so whatever is subscribed at the start is also removed at the
// end.
void ActionGameMode::ToggleSubsToLevel(bool a_on) {
    RController->e_onSubjectEndPlay.Toggle(a_on, this, &ActionGameMode::OnSubjectEndPlayEvent);
    PController->e_onPlayerReviveResult.Toggle(a_on, this, &ActionGameMode::OnPlayerReviveResultEvent);
    m_timers->e_onTimerStateChange.Toggle(a_on, this, &ActionGameMode::OnTimerStateChange);
    m_timers->e_onSubTimerStateChange.Toggle(a_on, this, &ActionGameMode::OnSubTimerStateChange);
}

// Time runs on for a moment after the end, so each of the next four can still be called then.

void ActionGameMode::OnTimerStateChange(Timer::ETimerState a_state) {
    if (a_state == Timer::ETimerState::FINISHED) EndIfTimeRanOut();
}

void ActionGameMode::OnSubTimerStateChange(Timer::ETimerState a_state) {
    if (a_state != Timer::ETimerState::FINISHED || !HasRemainedBosses() || IsOver()) return;
    // A copy, because the erase that follows destroys the string that front() refers to.
    const std::string id = m_remainedBosses.front();
    m_remainedBosses.erase(m_remainedBosses.begin());
    SpawnBoss(id);
    // The main timer stays off during the boss fight, until the fragment switches it on in
    // OnItemChangeEvent.
    m_timers->ToggleMainTimer(false);
}

void ActionGameMode::OnItemChangeEvent(const Item& a_current, int /*a_delta*/, bool /*a_newItem*/) {
    if (a_current.id != Constants::Item::ID_BOSS_FRAG || IsOver()) return;
    // The list shrinks when a boss appears, not when it falls. With two bosses, the first fragment
    // finds one remaining and starts both timers again; the second finds none and ends the level.
    if (!HasRemainedBosses()) return GameOver();
    m_timers->ToggleMainTimer(true);
    m_timers->ToggleSubTimer(true);
}

void ActionGameMode::OnPlayerReviveResultEvent(bool a_revived) {
    if (!a_revived && !IsOver()) GameOver();
}

void ActionGameMode::SpawnBoss(std::string_view a_id) {
    const std::vector<Item> rooms = Store->Items(Constants::Item::TYPE_ROOM);
    // The first room in the level's store takes the boss, whichever room the player is in.
    const Room* room = rooms.empty() ? nullptr : RController->GetRoom(rooms.front().id);
    if (!room) return;
    // The room, which holds the callback, cannot outlive its mode.
    room->SController().SpawnSubject(a_id, Vec3(0), [this](Subject* a_boss) { OnBossSpawnResult(a_boss); });
}

void ActionGameMode::OnBossSpawnResult(Subject* a_boss) {
    if (!a_boss || !a_boss->Attributes()) return Log::Error("Unable to spawn the boss!");
    // The maximum is set from the squad's strength at the moment of the spawn; a squad that grows
    // during the fight does not raise it. Listeners hear of the boss only afterwards, so they read
    // the final health.
    a_boss->Attributes()->ApplyAttributeMaxValueModifier(
        {EAttributes::HEALTH, EModifierType::SET, static_cast<float>(CalculateBossHealth()), EPayloadFlags::CLAMP});
    e_onBossSpawn.Raise(*a_boss);
}

int ActionGameMode::CalculateBossHealth() const {
    // Starts at 1, so a squad without damage does not bring the product to zero. A unit with
    // damage 10 and three shots adds 30, and one with damage 5 and no gun adds 5, as it counts for
    // one shot. Together that makes 36, which is then scaled by the coefficient.
    double volleys = 1;
    for (const Ref<Subject>& unit : PController->Squad()->AllSubjects()) {
        const Gun* gun = unit->MyGun();
        const std::size_t shots = gun && gun->CurrentShotData ? gun->CurrentShotData->shotDelayAndAngle.size() : 1;
        volleys += RoundToInt(unit->Value(EAttributes::DAMAGE_RANGE) * static_cast<float>(shots));
    }
    return RoundToInt(volleys * Constants::Levels::BOSS_HEALTH_COEF);
}

void ActionGameMode::OnQuestCompleteEvent(const QuestPtr& /*a_quest*/, Vec3 /*a_position*/) {
    const Room* room = RController->GetRoom();
    // A quest that completes without a current room or a player spawns no pickups.
    if (!room || !Player()) return;
    const Item experience(Constants::Item::TYPE_HIDDEN, Constants::Item::ID_XP, 1);
    // Each pickup carries 1 experience, so a quest is worth 25 in all, scattered around the player
    // at whole-number distances.
    for (int i = 0; i < 25; ++i) {
        const Vec2 direction = RandomDirection();
        const Vec3 offset(direction * static_cast<float>(Random::Range(2, 5)), -0.25F);
        room->PController().SpawnPickupItem(PickupItem::EType::XP, experience,
                                            Player()->GetTransform().Position() + offset);
    }
}

void ActionGameMode::GameOver() {
    if (IsOver()) return Log::Error("Game is already over!");
    // Too early a call is dropped with the state unchanged. For time that ran out, ArrivalRoutine
    // checks again when it finishes.
    if (!Initialized()) return;
    // The state changes before anything else, so an event that arrives during the delay cannot
    // start a second ending and claim the reward twice.
    SetState(EActionState::GAME_OVER);
    // The result is worked out now and handed over by value, so what still happens during the
    // delay does not alter it.
    StartRoutine(GameOverRoutine(GetLevelResult()));
}

Task<> ActionGameMode::GameOverRoutine(ActionLevelResult a_result) {
    Analytics_LevelEndEvent(a_result);
    // Claimed and saved ahead of the wait, so the reward is not lost if the level is left before
    // the end screen.
    ClaimActionGameReward(a_result.reward, a_result.badges, a_result.completionReward);
    GameInstance::Save();
    // The last moments play out before the end screen, unless the settings hold them.
    QelvarStatics::ToggleGamePauseTimeScale(UIGeneral::AreSettingsOpen());
    // Waits in real time, so the end screen still comes when the settings hold the game's time.
    co_await RealSeconds(m_gameOverDelay);
    e_onGameOver.Raise(a_result, *m_currentLevelData);
}

void ActionGameMode::Analytics_LevelStartEvent() const {
    using namespace Constants::Analytics;
    Analytics::Get().Report(
        {std::string(Name::LEVEL_START), {{std::string(Parameters::ACTION_LEVEL_INDEX), m_currentLevelData->index}}});
}

void ActionGameMode::Analytics_LevelEndEvent(const ActionLevelResult& a_result) const {
    using namespace Constants::Analytics;
    Analytics::Get().Report({std::string(Name::LEVEL_END),
                             {{std::string(Parameters::ACTION_LEVEL_INDEX), m_currentLevelData->index},
                              {std::string(Parameters::ACTION_LEVEL_RESULT), std::string(EnumName(a_result.result))},
                              {std::string(Parameters::ACTION_LEVEL_COMPLETION_PERCENT), a_result.WholePercent()}}});
}

} // namespace Qelvar
