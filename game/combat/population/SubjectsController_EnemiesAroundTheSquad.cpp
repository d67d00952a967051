/*
 * Keeps a target number of enemies alive around the squad. The target comes from the squad's might
 * divided by the average strength of the current enemy box, and is recounted when the might
 * changes, when the game starts and when a boss comes or falls. A routine compares the target with
 * the listed subjects and draws replacements from the same box, placing them on the spawn ring.
 * The base class does the actual spawning and ending; this class adds the drops. BeginPlay
 * subscribes to the game mode, and nothing spawns before its start event.
 */
#include "game/combat/population/SubjectsController_EnemiesAroundTheSquad.h"

#include "framework/gacha/GACHA.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/pickups/PickupsController.h"
#include "game/flow/rooms/Room.h"
#include "game/flow/statics/Chance.h"

namespace Qelvar {

REGISTER_COMPONENT(SubjectsController_EnemiesAroundTheSquad)

using Spawner = SubjectsController_EnemiesAroundTheSquad;

// The id is the key of a box in the config: level 3 with MEDIUM gives the prefix followed by
// "3_MEDIUM". Renaming a difficulty therefore changes which boxes are found.
std::string Spawner::BoxId(int a_levelIndex, EDifficulty a_difficulty) {
    return fmt::format("{0}{1}_{2}", Constants::Levels::ACTION_LEVEL_ENEMY_BOX_PREFIX, a_levelIndex,
                       EnumName(a_difficulty));
}

void Spawner::BeginPlay(Room& a_room) {
    SubjectsController::BeginPlay(a_room);
    m_gacha = GetComponent<GACHA>();
    if (m_gacha) m_gacha->Init(*QelvarConfigs::I()->enemyBoxes);
    ToggleSubsToGameMode(true);
    if (GameMode::Exist()) m_playerController = GameMode::I().PController;
}

void Spawner::EndPlay() {
    if (m_teleportComp) m_teleportComp->EndPlay();
    ToggleSubsToSquad(false);
    ToggleSubsToGameMode(false);
    // Spawning stops before the base class ends the units, or the routine could refill the list
    // that is being emptied.
    StopRoutines();
    SubjectsController::EndPlay();
}

void Spawner::ToggleSubsToGameMode(bool a_on) {
    ActionGameMode* mode = ActionGameMode::Current();
    if (!mode) return;
    mode->e_onGameStart.Toggle(a_on, this, &Spawner::OnGameStart);
    mode->e_onBossSpawn.Toggle(a_on, this, &Spawner::OnBossSpawn);
    mode->e_onGameOver.Toggle(a_on, this, &Spawner::OnGameOver);
}

// Does nothing without a player controller, which BeginPlay fetches; that is why the squad is
// subscribed to later, at the start of the game.
void Spawner::ToggleSubsToSquad(bool a_on) {
    if (Squad* squad = m_playerController ? m_playerController->Squad() : nullptr)
        squad->e_onSquadMightChange.Toggle(a_on, this, &Spawner::Recount);
}

void Spawner::OnGameStart(const ActionLevelData& /*a_data*/, float a_coefficient) {
    // Set before the recount, which multiplies by it. The recount in turn comes before the
    // routine, so that the first draw has a box id and a target.
    m_actionLevelDifficultyCoef = a_coefficient;
    ToggleSubsToSquad(true);
    RecountWithDamping(m_enemiesAmountDumpCoef);
    StartRoutine(SpawnRoutine());
    m_teleportComp = GetComponent<TeleportEnemiesIfTooFarFromPlayer>();
    if (m_teleportComp) m_teleportComp->BeginPlay(*this, Ring());
}

void Spawner::OnBossSpawn(Subject& /*a_boss*/) {
    // With half the factor, a count of 20 becomes 10 until the boss falls and the factor returns
    // to 1.
    RecountWithDamping(0.5F);
}

// The factor is stored, so later changes of might are counted with it too.
void Spawner::RecountWithDamping(float a_damping) {
    m_enemiesAmountDumpCoef = a_damping;
    if (m_playerController) Recount(m_playerController->Squad()->Might());
}

// Sets the target, and may raise the difficulty by one step per call; it is never lowered here.
// The limits apply last, so a count of 0 from a missing or empty box still becomes the lower
// limit.
void Spawner::Recount(float a_might) {
    const auto [fewest, most] = m_minMaxLimits;
    int count = CountFor(a_might);
    // Too many weak enemies are traded for fewer strong ones. With a most of 15, might 100 and
    // average vitality 5 ask for 20, so the next box is tried; if its average is 10, the target
    // becomes 10.
    if (count > most && m_currentDifficulty != EDifficulty::HARD) {
        const auto harder = static_cast<EDifficulty>(static_cast<int>(m_currentDifficulty) + 1);
        // A level that has no box for the next difficulty stays at the present one, and its count
        // is cut to the upper limit.
        if (QelvarConfigs::I()->enemyBoxes->Get(BoxId(LevelIndex(), harder))) {
            m_currentDifficulty = harder;
            Log::Warning("INCREASE ENEMY LEVEL DIFFICULTY");
            count = CountFor(a_might);
        }
    }
    m_currentEnemiesAmount = count < fewest ? fewest : std::min(count, most);
}

// Also switches the current box id and average to the present difficulty, so it must run again
// after the difficulty changes. SpawnOne draws from the id that is left here.
int Spawner::CountFor(float a_might) {
    m_currentEnemyBoxId = BoxId(LevelIndex(), m_currentDifficulty);
    m_averageEnemiesVitality = AverageVitality();
    // Guards the division below.
    if (m_averageEnemiesVitality <= 0) return 0;
    return RoundToInt(m_enemiesAmountDumpCoef * (m_actionLevelDifficultyCoef * a_might / m_averageEnemiesVitality));
}

// Weighted mean of health times speed over the box. Weights 3 and 1 with products 20 and 60 give
// 0.75 * 20 + 0.25 * 60 = 30. An entry without a record, or with no health, speed or weight, is
// logged and adds nothing, though its weight stays in the total.
float Spawner::AverageVitality() const {
    const BoxData* box = QelvarConfigs::I()->enemyBoxes->Get(m_currentEnemyBoxId);
    if (!box) return 0;
    float totalWeight = 0;
    for (const GachaItem& reward : box->rewards) totalWeight += static_cast<float>(reward.weight);

    float average = 0;
    for (const GachaItem& reward : box->rewards) {
        const SubjectDataPtr record = QelvarConfigs::I()->subjects->Get(reward.item.id, false);
        const float health = record ? record->GetAttributeValue(EAttributes::HEALTH) : 0;
        const float speed = record ? record->GetAttributeValue(EAttributes::SPEED) : 0;
        const float share = totalWeight > 0 ? static_cast<float>(reward.weight) / totalWeight : 0;
        if (health > 0 && speed > 0 && share > 0)
            average += health * speed * share;
        else
            Log::Error("Something went wrong! Health: {0} Speed: {1} Weight: {2}", health, speed, share);
    }
    return average;
}

int Spawner::LevelIndex() {
    // The level that is being played, also when the selected index had to be wrapped to find one.
    if (const ActionGameMode* mode = ActionGameMode::Current(); mode && mode->LevelData())
        return mode->LevelData()->index;
    if (GameInstance::Exist()) return GameInstance::SelectedLevelIndex();
    Log::Error("Something went wrong here! Please fix it!");
    return 0;
}

// Starts at most one draw per pass, so a large shortage is filled over many short waits and not in
// one frame.
Task<> Spawner::SpawnRoutine() {
    while (IsActiveAndEnabled()) {
        if (SpawnEnemiesAmount() > 0) SpawnOne();
        co_await Seconds(0.01F);
    }
}

void Spawner::SpawnOne() {
    const auto drawn = m_gacha ? m_gacha->OpenBox(m_currentEnemyBoxId, 1) : std::nullopt;
    if (!drawn) return;
    // An enemy for which the ring yields no point is dropped; the shortage remains, and a later
    // pass draws again.
    for (const Item& enemy : *drawn)
        if (const std::optional<Vec3> point = Ring().PickPoint()) SpawnSubject(enemy.id, *point);
}

// Drops come first, while the unit still stands where it fell; the base class then unlists and
// ends it. Teardown with the reason NONE drops nothing.
void Spawner::OnSubjectDestroyRequest(Subject& a_subj, Subject::EDestroyReason a_reason) {
    if (a_reason != Subject::EDestroyReason::NONE && ItemStatics::IsValid(m_spawnOnEnemyDestroy)) {
        const Vec3 position = a_subj.GetTransform().Position();
        if (a_subj.Type() == Subject::EType::ENEMY_BOSS) {
            RecountWithDamping(1);
            // A boss scatters 50 pickups up to 5 units from its position, where a common enemy
            // leaves one.
            for (int i = 0; i < 50; ++i) {
                const Vec2 direction = RandomDirection();
                DropExperience(position + Vec3(direction * Random::Range(0.0F, 5.0F), 0));
            }
        } else {
            DropExperience(position);
        }
    }
    SubjectsController::OnSubjectDestroyRequest(a_subj, a_reason);
}

void Spawner::DropExperience(Vec3 a_position) const {
    MyRoom()->PController().SpawnPickupItem(PickupItem::EType::XP, m_spawnOnEnemyDestroy,
                                            a_position - Vec3(0, 0, 0.25F));
}

} // namespace Qelvar
