/*
 * Turns game events into achievement progress. Start and focus run the daily counting, a scene
 * change either counts the lobby's collections or listens for the end of a level, and that end
 * adds the level's statistics. All of it goes through one update method, which drops ids the
 * configuration lacks and keeps claims from shifting the daily time stamps. The daily counting
 * judges by those stamps whether a day is new.
 */
#include "game/flow/achievements/Achievements_Qelvar.h"

#include "game/flow/app/GameInstance.h"
#include "game/flow/app/SaveRepair.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/level/ActionGameStats.h"
#include "game/flow/vocabulary/Constants.h"
#include "platform/core/Clock.h"
#include "platform/scene/Scenes.h"

namespace Qelvar {

REGISTER_COMPONENT(Achievements_Qelvar)

namespace {

constexpr std::string_view DailyStreak = "ACH_DAILY_RETENTION_STREAK";
constexpr std::string_view DaysInGame = "ACH_DAYS_IN_GAME";
constexpr std::string_view GunsCollected = "ACH_COLLECT_GUNS_TOTAL";
constexpr std::string_view Medals = "ACH_MEDALS_AMOUNT";
constexpr std::string_view LevelsGained = "ACH_ACHIEVEMENTS_AMOUNT";
constexpr std::string_view Plays = "ACH_TOTAL_ACTIONS";
constexpr std::string_view Wins = "ACH_COMPLETE_LEVELS";
constexpr std::string_view Fails = "ACH_LEVEL_FAILS";
constexpr std::string_view Kills = "ACH_KILLS_TOTAL";
constexpr std::string_view CriticalKills = "ACH_CRITICAL_KILLS";
constexpr std::string_view MeleeKills = "ACH_MELEE_KILLS";
constexpr std::string_view Rescues = "ACH_QUEST_RESCUE";
constexpr std::string_view QuestsCompleted = "ACH_QUEST_COMPLETE_TOTAL";

constexpr double SecondsInADay = 24 * 60 * 60;

} // namespace

void Achievements_Qelvar::BeginPlay(Asset<AchievementsConfig> a_config) {
    // The base comes first, as the check below needs m_config and the daily counting reads m_data.
    // The scene active at this moment is not handled, only later changes are.
    Achievements::BeginPlay(std::move(a_config));
    if (m_config->GetAllAchievementsIds().empty())
        Log::Warning("The configuration has no achievements, so none is counted in this run");
    DailyAchievementsRoutine();
    Scenes::ActiveSceneChanged().Add(this, &Achievements_Qelvar::OnActiveSceneChangedEvent);
}

bool Achievements_Qelvar::MendRecord(UserAchievementsData& o_record) {
    return SaveRepair::Repair(o_record, *m_config);
}

void Achievements_Qelvar::EndPlay() {
    Achievements::EndPlay();
    Scenes::ActiveSceneChanged().Remove(this, &Achievements_Qelvar::OnActiveSceneChangedEvent);
    ToggleSubsToActionGameMode(false);
}

void Achievements_Qelvar::UpdateAchievementProgress_Internal(std::string_view a_id, int a_delta, bool a_set) {
    // An achievement that the configuration lacks is not counted; a configuration without any was told at the start.
    if (m_config && !m_config->Get(a_id, 0, false)) return;
    // A claim arrives as an update by 0. The daily achievements read their time stamp as the last day that was
    // counted, so a claim after midnight must not move it.
    const bool isDailyClaim = a_delta == 0 && !a_set && (a_id == DailyStreak || a_id == DaysInGame);
    const AchievementPtr claimed = isDailyClaim && m_data ? m_data->Get(a_id) : nullptr;
    // Copied before the base call, which moves the stamp. Say Monday was counted and the claim
    // comes on Tuesday at 00:05 with the game still open: with Tuesday's stamp DaysSinceUpdate
    // would give 0 and Tuesday would not be counted; with Monday's put back it gives 1.
    const DateTime lastCounted = claimed ? claimed->lastUpdateDT : DateTime();

    Achievements::UpdateAchievementProgress_Internal(a_id, a_delta, a_set);
    if (!claimed) return;
    m_data->Get(claimed->id)->lastUpdateDT = lastCounted;
    // Saved again, so that the stored record has the restored stamp too.
    SaveAchievements();
}

void Achievements_Qelvar::OnFocus(bool a_focused) {
    if (a_focused && m_data && m_config) DailyAchievementsRoutine();
}

void Achievements_Qelvar::OnAchievementLevelUpEvent(const AchievementPtr& a_data, int a_deltaLevels) {
    Achievements::OnAchievementLevelUpEvent(a_data, a_deltaLevels);
    AddProgress(LevelsGained, a_deltaLevels);
}

void Achievements_Qelvar::OnActiveSceneChangedEvent() {
    // Removed before it is added, so that entering the action scene leaves a single subscription
    // to the current mode.
    ToggleSubsToActionGameMode(false);
    if (Scenes::ActiveName() == Constants::Scene::LOBBY) LobbyGameSceneRoutine();
    if (Scenes::ActiveName() == Constants::Scene::ACTION) ActionGameSceneRoutine();
}

void Achievements_Qelvar::OnActionGameOverEvent(const ActionLevelResult& a_result,
                                                const ActionLevelData& /*a_levelData*/) {
    const ActionGameMode* mode = ActionGameMode::Current();
    const ActionGameStats* stats = mode ? mode->GetComponent<ActionGameStats>() : nullptr;
    if (!stats) return;

    using enum ActionGameStats::EStats;
    AddProgress(Plays, 1);
    AddProgress(a_result.result == ActionLevelResult::EResult::WIN ? Wins : Fails, 1);
    AddProgress(Kills, stats->Get(KILLS_TOTAL));
    AddProgress(CriticalKills, stats->Get(KILLS_CRIT));
    AddProgress(MeleeKills, stats->Get(KILLS_MELEE));
    AddProgress(Rescues, stats->Get(QUEST_RESCUE));
    // A rescue counts twice: with 1 rescue, 2 bomb and 0 collect quests, Rescues gains 1 and
    // QuestsCompleted gains 3.
    AddProgress(QuestsCompleted, stats->Get(QUEST_RESCUE) + stats->Get(QUEST_BOMB) + stats->Get(QUEST_COLLECT));
}

void Achievements_Qelvar::ToggleSubsToActionGameMode(bool a_on) {
    if (ActionGameMode* mode = ActionGameMode::Current())
        mode->e_onGameOver.Toggle(a_on, this, &Achievements_Qelvar::OnActionGameOverEvent);
}

// For the streak, no earlier count or a gap of 2 days or more sets 1, a gap of 1 adds 1, and 0
// leaves it. The days in game take a missing count as a gap of 1, so the first run counts. A
// negative gap, from a clock set back, changes neither.
void Achievements_Qelvar::DailyAchievementsRoutine() {
    const std::optional<int> sinceStreak = DaysSinceUpdate(DailyStreak);
    if (!sinceStreak || *sinceStreak > 1)
        SetProgress(DailyStreak, 1);
    else if (*sinceStreak == 1)
        AddProgress(DailyStreak, 1);

    if (DaysSinceUpdate(DaysInGame).value_or(1) >= 1) AddProgress(DaysInGame, 1);
}

void Achievements_Qelvar::LobbyGameSceneRoutine() {
    const auto guns = GameInstance::GetEquipment(EquipmentData::EType::GUN_MELEE, true).size() +
                      GameInstance::GetEquipment(EquipmentData::EType::GUN_RANGE, true).size();
    // Set rather than added, so each visit to the lobby states the present total again. Worn guns
    // are included.
    SetProgress(GunsCollected, static_cast<int>(guns));

    if (GameInstance::GetItems(Constants::Item::BADGES::TYPE))
        SetProgress(Medals, GameInstance::Store()->ItemsAmount(Constants::Item::BADGES::TYPE));
}

std::optional<int> Achievements_Qelvar::DaysSinceUpdate(std::string_view a_id) const {
    const AchievementPtr record = m_data->Get(a_id);
    if (!record || record->lastUpdateDT.IsZero()) return std::nullopt;
    // Dates are compared, not spans of 24 hours: 23:50 yesterday and 00:10 today are 1 day apart.
    // Rounding absorbs a day of 23 or 25 hours, as 23 / 24 is about 0.96 and gives 1.
    return RoundToInt(Clock::Today().SecondsSince(Clock::ToLocal(record->lastUpdateDT).Date()) / SecondsInADay);
}

} // namespace Qelvar
