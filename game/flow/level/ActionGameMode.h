#pragma once

#include "framework/quests/Quest.h"
#include "game/flow/level/ActionLevelData.h"
#include "game/flow/level/ActionLevelResult.h"
#include "game/flow/level/Timer.h"
#include "game/flow/modes/GameMode.h"

namespace Qelvar {

class ActionGameQuests;
class ActionGameStats;
class ActionTimers;

/// One play of a level: the arrival, the timers and bosses, and the one ending with its result.
class ActionGameMode final : public GameMode {
public:
    enum class EActionState { LOADING, RUNNING, PAUSED, GAME_OVER };

    /// Every subject of a room that ended.
    Event<Subject&, Subject::EDestroyReason> e_onSubjectEndPlay;
    Event<Subject&> e_onBossSpawn;
    /// A little after the level has ended; the rewards are granted and saved by then.
    Event<const ActionLevelResult&, const ActionLevelData&> e_onGameOver;
    /// With the difficulty coefficient.
    Event<const ActionLevelData&, float> e_onGameStart;

    /// The level played when there is no `GameInstance` to choose one.
    int TEMP_DEBUG_LEVEL_INDEX = 0;

    /// Null in any other scene.
    static ActionGameMode* Current() { return Exist() ? I().As<ActionGameMode>() : nullptr; }

    /// Stops time for PAUSED and GAME_OVER, and starts it for the others unless the settings are open. Nothing follows
    /// GAME_OVER.
    static void SetState(EActionState a_state);

    /// A walkable point about that far from the leader, in a random direction. False when it came out too close.
    static bool GetPointNearThePlayer(float a_distance, float a_notCloseThanSqrDistance, Vec3& o_pos);

    EType GMType() const override { return EType::ACTION; }
    EActionState State() const { return m_state; }
    bool IsOver() const { return m_state == EActionState::GAME_OVER; }
    ActionTimers* Timers() const;
    /// Null until the start has chosen the level.
    const ActionLevelData* LevelData() const { return m_currentLevelData; }
    /// Those that have not come yet.
    int RemainedBosses() const { return static_cast<int>(m_remainedBosses.size()); }
    bool HasRemainedBosses() const { return !m_remainedBosses.empty(); }
    float ElapsedSeconds() const;
    float GetDifficultyCoefficient() const;
    int CalculateBossHealth() const;

    /// Ends the level with whatever result it has come to. Ignored until the level runs.
    void GameOver();

private:
    void InitComponentReferences() override;
    void InitGameModeStore() override;
    void InitQuestController() override;
    void PostBeginPlay() override;
    void GameModeUpdate(float a_deltaTime) override;
    void OnItemChangeEvent(const Item& a_current, int a_delta, bool a_newItem) override;
    void PreEndPlay() override;

    Task<> ArrivalRoutine();
    Task<> GameOverRoutine(ActionLevelResult a_result);
    void SpawnBoss(std::string_view a_id);
    void OnBossSpawnResult(Subject* a_boss);

    void ToggleSubsToLevel(bool a_on);
    void OnTimerStateChange(Timer::ETimerState a_state);
    /// Ends a running level whose main timer has finished with no boss left to come. Before the level runs it does
    /// nothing, and the end of the arrival asks again.
    void EndIfTimeRanOut();
    void OnSubTimerStateChange(Timer::ETimerState a_state);
    void OnSubjectEndPlayEvent(Subject& a_subj, Subject::EDestroyReason a_reason) {
        e_onSubjectEndPlay.Raise(a_subj, a_reason);
    }
    void OnPlayerReviveResultEvent(bool a_revived);
    void OnQuestCompleteEvent(const QuestPtr& a_quest, Vec3 a_position);

    void Analytics_LevelStartEvent() const;
    void Analytics_LevelEndEvent(const ActionLevelResult& a_result) const;

    /// Also writes the level's progress and badges into the player's store.
    ActionLevelResult GetLevelResult();
    /// The best percent before this play, and this play's.
    static std::pair<int, int> RefreshCurrentLevelProgress(const ActionLevelResult& a_result);
    void BadgesRoutine(ActionLevelResult& o_result, const ActionLevelData& a_level) const;
    static void ClaimActionGameReward(const std::vector<Item>& a_rewards, const std::vector<Item>& a_badges,
                                      const std::optional<Item>& a_completionReward);

    /// Real seconds.
    float m_gameOverDelay = 2;
    const ActionLevelData* m_currentLevelData = nullptr;
    Ref<ActionTimers> m_timers;
    EActionState m_state = EActionState::LOADING;
    std::vector<std::string> m_remainedBosses;
    Ref<ActionGameStats> m_stats;
    Ref<ActionGameQuests> m_quests;

    AUTHORED_FIELDS(ActionGameMode, GameMode, m_gameOverDelay, TEMP_DEBUG_LEVEL_INDEX)
};

} // namespace Qelvar
