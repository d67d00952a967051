#pragma once

#include "framework/achievements/Achievements.h"
#include "framework/locale/Locale.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "tests/game/support/GameTest.h"

namespace Tests {

/// The game with five levels of two badges each, for tests of what records and shows a player's progress. Only the
/// first level has a boss, so any end of another is a win. The clock starts at noon, two hours ahead of UTC.
class ProgressTest : public GameTest {
protected:
    ProgressTest();
    ~ProgressTest() override;

    /// Enters the lobby, and waits for the fade to let presses through.
    void StandInLobby();

    static Corvel::Achievements& PlayerAchievements() {
        return *Qelvar::GameInstance::I().GetComponent<Corvel::Achievements>();
    }
    static void Give(std::string_view a_item) { Qelvar::GameInstance::Store()->Add(*Corvel::Item::Parse(a_item)); }

    static bool IsShown(std::string_view a_tail) { return Named(a_tail).IsActive(); }
    static std::string TextOf(std::string_view a_tail) { return Get<Platform::Label>(a_tail).Text(); }
    /// These two are for one of several objects of a name.
    template <class T>
    static T& Part(const Platform::Component& a_owner, std::string_view a_tail) {
        return *a_owner.GetObject().FindChild(a_tail)->GetComponent<T>();
    }
    void TapOn(const Platform::Component& a_target);
};

} // namespace Tests
