#pragma once

#include "game/combat/population/SubjectsController.h"
#include "game/combat/population/TeleportEnemiesIfTooFarFromPlayer.h"

namespace Corvel {
class GACHA;
} // namespace Corvel

namespace Qelvar {

class PlayerController;
struct ActionLevelData;
struct ActionLevelResult;

/// Keeps as many enemies around the squad as its might calls for, from ever harder boxes, and drops experience where
/// they fall.
class SubjectsController_EnemiesAroundTheSquad final : public SubjectsController {
public:
    enum class EDifficulty { EASY, MEDIUM, HARD };
    NESTED_ENUM_NAMES(EDifficulty, EASY, MEDIUM, HARD)

    static std::string BoxId(int a_levelIndex, EDifficulty a_difficulty);

    void BeginPlay(Room& a_room) override;
    void EndPlay() override;

    /// How many are missing.
    int SpawnEnemiesAmount() const { return std::max(m_currentEnemiesAmount - static_cast<int>(Subjects().size()), 0); }
    int TargetAmount() const { return m_currentEnemiesAmount; }
    EDifficulty Difficulty() const { return m_currentDifficulty; }

private:
    void OnSubjectDestroyRequest(Subject& a_subj, Subject::EDestroyReason a_reason) override;

    void ToggleSubsToGameMode(bool a_on);
    void ToggleSubsToSquad(bool a_on);
    void OnGameStart(const ActionLevelData& a_data, float a_coefficient);
    void OnBossSpawn(Subject& a_boss);
    void OnGameOver(const ActionLevelResult& /*a_result*/, const ActionLevelData& /*a_data*/) { StopRoutines(); }

    void Recount(float a_might);
    void RecountWithDamping(float a_damping);
    /// For the current box, before the limits.
    int CountFor(float a_might);
    float AverageVitality() const;
    static int LevelIndex();

    SpawnRing Ring() const { return {m_spawnRadiusRanage, m_minSqrSpawnDistanceToThePlayer}; }
    Task<> SpawnRoutine();
    void SpawnOne();
    void DropExperience(Vec3 a_position) const;

    Item m_spawnOnEnemyDestroy;
    Vec2 m_spawnRadiusRanage{12, 17};
    float m_minSqrSpawnDistanceToThePlayer = 100;
    /// The fewest and the most enemies.
    std::array<int, 2> m_minMaxLimits{};
    /// Halves the count while a boss lives.
    float m_enemiesAmountDumpCoef = 1;
    Ref<PlayerController> m_playerController;
    Ref<GACHA> m_gacha;
    float m_averageEnemiesVitality = 1;
    int m_currentEnemiesAmount = 0;
    EDifficulty m_currentDifficulty = EDifficulty::EASY;
    std::string m_currentEnemyBoxId;
    float m_actionLevelDifficultyCoef = 1;
    Ref<TeleportEnemiesIfTooFarFromPlayer> m_teleportComp;

    AUTHORED_FIELDS(SubjectsController_EnemiesAroundTheSquad, SubjectsController, m_spawnOnEnemyDestroy,
                    m_spawnRadiusRanage, m_minSqrSpawnDistanceToThePlayer, m_minMaxLimits)
};

} // namespace Qelvar
