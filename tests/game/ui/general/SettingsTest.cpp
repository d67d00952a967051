/*
 * Checks how the settings window shares the pause with the level, and that its switches are saved.
 * The window stops time while it is open, and closing it gives time back only if the level is in
 * its running state at that moment. The tests read this from Time::Scale, and the saved switches
 * by launching again.
 */
#include "framework/audio/Audio.h"
#include "game/ui/general/UIGeneral.h"
#include "platform/ui/Image.h"
#include "tests/game/ui/lobby/LobbyTest.h"

namespace Tests {
namespace {

using namespace Qelvar;
using EState = ActionGameMode::EActionState;

using SettingsTest = LobbyTest;

TEST_F(SettingsTest, ClosingThemResumesOnlyALevelThatRuns) {
    StartLevel();
    RunFor(1);
    for (const EState state : {EState::RUNNING, EState::PAUSED, EState::GAME_OVER}) {
        // Sets the state only when it differs, since the level may already be in the first one.
        if (Level().State() != state) ActionGameMode::SetState(state);
        Press("SettingsButton");
        EXPECT_TRUE(IsShown("Settings/Window/Exit"));
        EXPECT_EQ(Time::Scale(), 0);
        Press("Settings/Window/Close");
        EXPECT_FALSE(IsShown("Settings"));
        EXPECT_EQ(Time::Scale(), state == EState::RUNNING ? 1 : 0);
    }
}

TEST_F(SettingsTest, ALevelThatBeginsOrEndsUnderThemWaitsForThemToClose) {
    StartLevel();
    RunFor(1);
    Press("SettingsButton");
    // The level starts to run under the open window. Time must wait for the window to close, and
    // then go on without another press.
    ActionGameMode::SetState(EState::RUNNING);
    RunFor(0.5F);
    EXPECT_EQ(Time::Scale(), 0);
    Press("Settings/Window/Close");
    EXPECT_EQ(Time::Scale(), 1);

    Press("SettingsButton");
    Level().GameOver();
    RunFor(0.5F);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(SettingsTest, SwitchesTakeEffectAndAreRemembered) {
    const auto colorOf = [](std::string_view a_name) { return Get<Image>(a_name).GetColor(); };
    Arrive();
    // Starts at half, so that the 1 at the end shows that switching sound back on gives full
    // volume and not the earlier one.
    Audio::SetSFXVolume(0.5F);
    Press("SettingsButton");
    // Music has not been touched yet, so its colour serves as the look of a switch that is on.
    const Color on = colorOf("Switches/Music");
    Press("Switches/Sound");
    Press("Switches/Vibration");

    // Starts anew on the same saves, so what is read below has come from them.
    Relaunch();
    Arrive();
    EXPECT_EQ(Audio::I().SFXVolume(), 0);
    EXPECT_FALSE(GameInstance::I().hapticEnable);
    EXPECT_NE(colorOf("Switches/Sound"), on);
    EXPECT_NE(colorOf("Switches/Vibration"), on);
    EXPECT_EQ(colorOf("Switches/Music"), on);

    Press("SettingsButton");
    Press("Switches/Sound");
    Press("Switches/Music");
    EXPECT_EQ(Audio::I().SFXVolume(), 1);
    EXPECT_EQ(Audio::I().BGMusicVolume(), 0);
    EXPECT_EQ(colorOf("Switches/Sound"), on);
}

TEST_F(SettingsTest, OutsideAPlayableSceneOnlyTheSettingsComplain) {
    // Nothing has been launched, so there is no interface to act on. The first three calls must
    // pass silently; only the settings report an error, and they must not stop time.
    UIGeneral::ShowPopup("SID_GET", 1);
    UILobby::ToggleUIPanel(EPanel::SHOP, true);
    UILobby::ShowCurrencyVFX(ItemOf("CURRENCY:SOFT:3"));
    UIGeneral::ToggleSettings(true);
    EXPECT_THAT(Errors(), ElementsAre("UIGeneral doesn't exitst!"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(UILobby::Exist());
}

} // namespace
} // namespace Tests
