#pragma once

#include "framework/core/AManager.h"
#include "framework/items/ItemStore.h"
#include "game/combat/subjects/Subject.h"

namespace Corvel {
class QuestsController;
} // namespace Corvel

namespace Qelvar {

class CameraController;
class EnvironmentController;
class PlayerController;
class RoomsController;

/// The root of a playable scene. It owns the scene's item store, and starts and ends the controllers in a fixed order.
class GameMode : public AManager<GameMode> {
public:
    enum class EType { NONE, LOBBY, ACTION, TBA };
    NESTED_ENUM_NAMES(EType, NONE, LOBBY, ACTION, TBA)

    Ref<EnvironmentController> EController;
    Ref<PlayerController> PController;
    Ref<CameraController> CamController;
    Ref<RoomsController> RController;
    Ref<QuestsController> QController;
    /// Null until the start has made it.
    ItemStorePtr Store;

    /// A mode exists and has finished its start: its controllers and its store may be used.
    static bool Initialized() { return Exist() && I().m_gameModeinitialized; }
    static bool Is(EType a_type) { return Exist() && I().GMType() == a_type; }

    virtual EType GMType() const { return EType::NONE; }

    /// The squad's leader; null until it has spawned.
    Subject* Player() const;
    Transform& GetPlayerSpawnPos() const;
    std::vector<Subject*> GetSubjectsByType(Subject::EType a_type) const;

protected:
    virtual Task<> BeginPlay();
    virtual void InitComponentReferences();
    /// Leaves `Store` null when the scene cannot be played.
    virtual void InitGameModeStore();
    virtual void InitQuestController();
    virtual void PostBeginPlay() { m_gameModeinitialized = true; }
    virtual void GameModeUpdate(float /*a_deltaTime*/) {}
    virtual void OnItemChangeEvent(const Item& /*a_current*/, int /*a_delta*/, bool /*a_newItem*/) {}
    virtual void PreEndPlay() { ToggleSubsToItemStore(false); }

    /// How far the start has come; each step counts from when it begins.
    enum class EStep { None, Environment, Rooms, Quests, Player, Camera, Mode };
    bool HasBegun(EStep a_step) const { return m_step >= a_step; }

private:
    void OnStart() override { StartTask(BeginPlay()); }
    void OnUpdate(float a_deltaTime) override { GameModeUpdate(a_deltaTime); }
    void OnDestroyRoutine() override { EndPlay(); }

    void EndPlay();
    void ToggleSubsToItemStore(bool a_on);

    EStep m_step = EStep::None;
    bool m_gameModeinitialized = false;

    AUTHORED_FIELDS(GameMode, AManager<GameMode>)
};

} // namespace Qelvar
