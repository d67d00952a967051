#pragma once

#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/modes/LobbyGameMode.h"
#include "game/flow/rooms/Room.h"
#include "tests/support/FakeServices.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/InterfaceTest.h"

namespace Tests {

/// The real scenes and templates over the small configuration in `tests/game/support/content`, so that no test depends
/// on the game's balance. Its levels are an empty walled field where nothing happens until the boss comes, and nobody
/// gains a level before 1000 experience. `WriteContent` before the launch replaces any file of it.
class GameTest : public InterfaceTest {
protected:
    GameTest();

    /// Runs the boot scene until the player's data can be used. The two below do it when it has not been done.
    void Launch();
    /// Both go there from wherever the game is, and return once the scene has started.
    Qelvar::ActionGameMode& StartLevel(int a_index = 0);
    Qelvar::LobbyGameMode& EnterLobby();
    /// Quits and launches again on the same saves.
    void Relaunch();

    /// Runs frames until the condition holds. The test stops if that takes longer than the time given.
    void Until(const std::function<bool()>& a_condition, float a_seconds = 20);
    /// Until a load that is under way has ended, and the new scene's mode has started.
    void UntilStarted();

    /// Before the launch: makes this the only level. `a_fields` are members of its record, which override the usual
    /// ones.
    void UseLevel(std::string_view a_fields);
    /// Launches. Before the first scene, the saved squad gets that many allies, equipped like the leader.
    void AddAllies(int a_count);

    /// A unit in the first room, once its visual has loaded.
    Qelvar::Subject& SpawnUnit(std::string_view a_id, Platform::Vec2 a_position);
    /// Takes all its health or lives, whatever protects it.
    static void Kill(const Qelvar::Subject& a_unit, Corvel::AttributeModifier::EPayloadFlags a_flags = {});
    static void MoveUnit(const Qelvar::Subject& a_unit, Platform::Vec2 a_position);

    static Qelvar::GameMode& Mode() { return Qelvar::GameMode::I(); }
    static Qelvar::ActionGameMode& Level() { return *Platform::Ref(Qelvar::ActionGameMode::Current()); }
    static Qelvar::Subject& Leader() { return *Platform::Ref(Mode().Player()); }
    static Qelvar::Squad& TheSquad() { return *Mode().PController->Squad(); }
    static Qelvar::Room& TheRoom();

    /// How many the player has, and how many the mode store has.
    static int Owned(std::string_view a_type, std::string_view a_id);
    static int InMode(std::string_view a_type, std::string_view a_id);

    /// New ones at each launch.
    Platform::FakeAdvertising* m_ads = nullptr;
    Platform::FakeAnalytics* m_analytics = nullptr;
};

} // namespace Tests
