/*
 * Starts a playable scene as one coroutine and ends it in reverse order. The configs are loaded
 * first, then the general UI scene is added, the five controllers are looked up, a virtual hook
 * makes the store, and the controllers start one after another. Later ones receive what earlier
 * ones have set up: the rooms get the environment and the store, the player gets the quests and a
 * spawn position, the camera gets the player. m_step records how far this has come, so that
 * EndPlay reaches only controllers whose start has begun.
 */
#include "game/flow/modes/GameMode.h"

#include "framework/quests/QuestsController.h"
#include "framework/ui-kit/UILoaderBetween.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/modes/EnvironmentController.h"
#include "game/flow/rooms/RoomsController.h"
#include "platform/host/Device.h"
#include "platform/scene/Scenes.h"

namespace Qelvar {

REGISTER_COMPONENT(GameMode)

Subject* GameMode::Player() const {
    return PController ? PController->Unit() : nullptr;
}

// Falls back to the mode's own transform, so the caller gets a valid reference even without a
// rooms controller or a spawn point.
Transform& GameMode::GetPlayerSpawnPos() const {
    if (Transform* point = RController ? RController->GetPlayerSpawnPos() : nullptr) return *point;
    Log::Error("Unable to find any player spawn pos!");
    return GetTransform();
}

std::vector<Subject*> GameMode::GetSubjectsByType(Subject::EType a_type) const {
    return RController ? RController->GetSubjectsByType(a_type) : std::vector<Subject*>();
}

Task<> GameMode::BeginPlay() {
    if (const std::optional<std::string> problem = co_await GameInstance::LoadConfigs())
        co_return Device::Stop(*problem);
    co_await Scenes::LoadAdditive(std::string(Constants::Scene::UI_GENERAL));
    InitComponentReferences();
    if (!EController || !RController || !QController || !PController || !CamController) {
        Log::Error("{} lacks one of its five controllers", GetObject().Path());
        co_return;
    }
    InitGameModeStore();
    if (!Store) co_return;
    // Subscribed before the controllers start, so that changes they make to the store already
    // reach OnItemChangeEvent.
    ToggleSubsToItemStore(true);

    // Each step is set before its call, because the rooms and the player suspend this coroutine
    // while they start. If the mode is destroyed during the rooms' start, m_step is Rooms, and
    // EndPlay ends the rooms and the environment but skips quests, player and camera.
    m_step = EStep::Environment;
    EController->BeginPlay();
    m_step = EStep::Rooms;
    co_await RController->BeginPlay(EController, Store);
    m_step = EStep::Quests;
    InitQuestController();
    m_step = EStep::Player;
    co_await PController->BeginPlay(QController, GetPlayerSpawnPos().Position());
    m_step = EStep::Camera;
    CamController->BeginPlay(Player());
    // Without a leader the start stops here: PostBeginPlay is not reached and Initialized() stays
    // false.
    if (!Player()) co_return;
    CamController->TrackItPlease(Player()->GetTransform());
    m_step = EStep::Mode;
    // Sets the flag behind Initialized(), so an override has to call the base version.
    PostBeginPlay();
    UILoaderBetween::Hide({});
}

void GameMode::InitComponentReferences() {
    const Object& object = GetObject();
    EController = object.GetComponentInChildren<EnvironmentController>(ESearch::All);
    PController = object.GetComponentInChildren<PlayerController>(ESearch::All);
    CamController = object.GetComponentInChildren<CameraController>(ESearch::All);
    RController = object.GetComponentInChildren<RoomsController>(ESearch::All);
    QController = object.GetComponentInChildren<QuestsController>(ESearch::All);
}

void GameMode::InitGameModeStore() {
    // The base only logs and leaves Store null, which ends BeginPlay at its check before any
    // controller starts.
    Log::Error("TODO: Implement in child class");
}

void GameMode::InitQuestController() {
    QController->BeginPlay(QelvarConfigs::I()->quests, {Store}, Store);
}

void GameMode::EndPlay() {
    // Runs while the controllers are still up, and drops the store subscription so that changes
    // made during their end no longer reach OnItemChangeEvent.
    PreEndPlay();
    if (HasBegun(EStep::Camera) && CamController) CamController->EndPlay();
    if (HasBegun(EStep::Player) && PController) PController->EndPlay();
    if (HasBegun(EStep::Quests) && QController) QController->EndPlay();
    if (HasBegun(EStep::Rooms) && RController) RController->EndPlay();
    if (HasBegun(EStep::Environment) && EController) EController->EndPlay();
}

void GameMode::ToggleSubsToItemStore(bool a_on) {
    if (Store) Store->e_onItemChange.Toggle(a_on, this, &GameMode::OnItemChangeEvent);
}

} // namespace Qelvar
