/*
 * Drives the static Audio calls against the lobby template and checks what its audio sources
 * really play. Start spawns the lobby with JSON overrides, finds its music, effects and interface
 * sources, and attaches listeners to the last two. Tests then request sounds, move time on with
 * RunFor and compare the return values, volumes, clips and heard names. Since m_music, m_effects
 * and the listeners are set by Start, a test has to call it before using them.
 */
#include "framework/audio/Audio.h"
#include "framework/audio/SceneAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listener.h"

namespace Tests {
namespace {

using namespace Corvel;
using enum Audio::ESFXType;

class AudioTest : public EngineTest {
protected:
    /// The lobby's sounds, with some components' fields overridden.
    Object& Start(std::string_view a_components = "") {
        // Doubled braces are literal ones to fmt, so a_components holds bare JSON members such as
        // "Audio": {...}, without outer braces.
        Object& root = Spawn(fmt::format(R"({{ "extends": "audio/lobby", "components": {{ {} }} }})", a_components));
        m_music = root.FindChild("Music")->GetComponent<AudioSource>();
        m_effects = root.FindChild("InGame")->GetComponent<AudioSource>();
        // Emplacing replaces the earlier listener, so a second Start after Restart hears the new
        // scene's source.
        m_inGame.emplace(m_effects->e_onOneShot, [this](const AudioClip& a_clip) { m_heard.push_back(a_clip.Name()); });
        m_ui.emplace(root.FindChild("Interface")->GetComponent<AudioSource>()->e_onOneShot);
        EXPECT_FALSE(Audio::PlaySound("Cash")) << "before the scene's sounds have started";
        Frames();
        return root;
    }

    Ref<AudioSource> m_music, m_effects;
    std::optional<Listener<const AudioClip&>> m_inGame, m_ui;
    // Clips from the InGame source in playing order; interface sounds are only counted, in m_ui.
    // Start does not clear it.
    std::vector<std::string> m_heard;
};

// Start is left out on purpose: each call has to cope without a manager, and the last check shows
// that none of them created one.
TEST_F(AudioTest, WithoutAManagerNothingPlaysAndNoneIsMade) {
    EXPECT_FALSE(Audio::PlaySound("Cash"));
    Audio::PlaySoundWithDelay("Cash", 0, 1);
    Audio::SetMusicVolume(1);
    Audio::SwitchBGMusic(nullptr, 1);
    Audio::InitSoundTableForScene(nullptr);
    EXPECT_FALSE(Audio::Exist());
}

TEST_F(AudioTest, ClipsAreGroupedByTheIdInTheirNames) {
    for (const char* name : {"S_Pop_big", "Pop_3", "S__odd_1"})
        WriteContent(fmt::format("sounds/{}.json", name), R"({ "tracks": [{}] })");
    WriteContent("sounds/S_Pop.json", R"({ "tracks": [{}], "variants": [1] })");
    // Id "Pop" collects S_Pop_big, S_Pop and its variant S_Pop_2 in list order, so indices 0 to 2
    // play and 3 and 4 fail. Pop_3 lacks the S_ prefix and is not among them, and the null entry
    // costs one error without stopping the rest.
    Start(R"("SceneAudio": { "allClips": ["S_Pop_big", null, "Pop_3", "S_Pop", "S__odd_1"] })");
    EXPECT_THAT(Errors(), ElementsAre("SceneAudio has a null audio file!"));

    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(Audio::PlaySound("Pop", index), index < 3);
        // Outlasts the repeat delay of the shared id; otherwise index 1 could be refused for
        // coming too soon.
        RunFor(0.2f);
    }
    EXPECT_TRUE(Audio::PlaySound("_odd_1"));
    EXPECT_THAT(m_heard, ElementsAre("S_Pop_big", "S_Pop", "S_Pop_2", "S__odd_1"));

    // A failed load also drops the earlier table, so "Pop" stops playing.
    Audio::InitSoundTableForScene(nullptr);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Unable to load sounds for Current Scene! ")));
    EXPECT_FALSE(Audio::PlaySound("Pop"));
}

TEST_F(AudioTest, AnIdRepeatsOnlyAfterItsDelayInRealTime) {
    Start();
    // With game time stopped, only real time can end the delay. Cash is refused after 0.05 s, even
    // on the other source, and allowed after 0.05 + 0.07 = 0.12 s, while Go is not held up by it.
    Time::SetScale(0);
    EXPECT_TRUE(Audio::PlaySound("Cash", -1, UI));
    RunFor(0.05f);
    EXPECT_FALSE(Audio::PlaySound("Cash", -1, IN_GAME));
    EXPECT_TRUE(Audio::PlaySound("Go"));
    RunFor(0.07f);
    EXPECT_TRUE(Audio::PlaySound("Cash", -1, UI));
    EXPECT_EQ(m_ui->Count(), 2);
    EXPECT_THAT(m_heard, ElementsAre("S_Go"));
}

TEST_F(AudioTest, WithoutAGlobalDelayTheClipsLengthIsTheDelay) {
    Start(R"("Audio": { "m_globalSoundDelay": 0 })");
    EXPECT_TRUE(Audio::PlaySound("Win"));
    // Stops 0.1 s short of the clip's end; the next 0.2 s pass it by 0.1 s.
    RunFor(Assets::Get<AudioClip>("S_Win")->Length() - 0.1f);
    EXPECT_FALSE(Audio::PlaySound("Win"));
    RunFor(0.2f);
    EXPECT_TRUE(Audio::PlaySound("Win"));
}

TEST_F(AudioTest, ADelayedSoundWaitsOutAPause) {
    Start();
    Audio::PlaySoundWithDelay("Go", 0, 0.5f);
    // Unlike the repeat delay, this one counts scaled time: the paused second adds nothing, and
    // the 0.6 s afterwards cover the 0.5 s.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_THAT(m_heard, IsEmpty());
    Time::SetScale(1);
    RunFor(0.6f);
    EXPECT_THAT(m_heard, ElementsAre("S_Go"));
}

TEST_F(AudioTest, TheVolumesMuteSeparatelyAndSurviveARestart) {
    Start();
    Audio::SetSFXVolume(0);
    EXPECT_FALSE(Audio::PlaySound("Cash", -1, UI));
    EXPECT_FALSE(Audio::PlaySound("Cash", -1, IN_GAME));
    Audio::TemporaryDisableSounds(true);
    EXPECT_EQ(m_music->Volume(), 0);
    // Lifting the temporary silence gives each source its own volume back: music 1, effects still
    // 0.
    Audio::TemporaryDisableSounds(false);
    EXPECT_EQ(m_music->Volume(), 1);
    EXPECT_EQ(m_effects->Volume(), 0);
    Audio::SetMusicVolume(0);
    EXPECT_TRUE(m_music->IsPlaying());

    Restart();
    Start(R"("SceneAudio": { "setBGMusicOnStart": false })");
    EXPECT_EQ(m_effects->Volume(), 0);
    EXPECT_EQ(m_music->Volume(), 0);
    // At volume 0 the request starts nothing; raising the volume afterwards does. Music that was
    // already playing, as above, keeps running at 0.
    Audio::PlayBGMusic(true);
    EXPECT_FALSE(m_music->IsPlaying());
    Audio::SetMusicVolume(1);
    EXPECT_TRUE(m_music->IsPlaying());
}

TEST_F(AudioTest, UnmutingBringsBackTheVolumeEvenAfterMutingTwice) {
    Start();
    Audio::SetSFXVolume(0.5f);
    Audio::ToggleSFXMute(true);
    // If the second mute stored the current volume again, it would store 0 and unmuting would stay
    // silent.
    Audio::ToggleSFXMute(true);
    EXPECT_TRUE(Audio::I().IsMuted());
    Audio::ToggleSFXMute(false);
    EXPECT_EQ(Audio::I().SFXVolume(), 0.5f);
}

TEST_F(AudioTest, SwitchingMusicFadesBackToTheVolumeFromBeforeTheFirstSwitch) {
    Start();
    Audio::SetMusicVolume(0.8f);
    Audio::SwitchBGMusic(Assets::Get<AudioClip>("S_Win"), 1);
    // The old clip must still be there but nearly faded. A linear fade-out over the first half of
    // the second gives 0.8 × (1 − 0.4 / 0.5) = 0.16, under the 0.2 limit.
    RunFor(0.4f);
    EXPECT_EQ(m_music->Clip()->Name(), "MusicLobby");
    EXPECT_LT(m_music->Volume(), 0.2f);
    // Interrupts the first fade, so the target has to remain 0.8 and not the faded volume of this
    // moment.
    Audio::SwitchBGMusic(Assets::Get<AudioClip>("MusicLevel"), 1);
    RunFor(1.1f);
    EXPECT_EQ(m_music->Clip()->Name(), "MusicLevel");
    EXPECT_TRUE(m_music->IsPlaying());
    EXPECT_FLOAT_EQ(m_music->Volume(), 0.8f);
}

TEST_F(AudioTest, AnObjectSoundsWhenEnabledClickedAndDisabled) {
    Start();
    Object& object = Spawn(R"({ "components": { "Button": {},
        "PlayAudio": { "onEnableSound": "Go", "onClickSound": "Tick", "onDisableSound": "Lose" } } })");
    object.GetComponent<Button>()->e_onClick.Raise();
    object.SetActive(false);
    // Lets Tick's repeat delay run out, so the silence of the next click comes from the object
    // being disabled.
    RunFor(0.2f);
    object.GetComponent<Button>()->e_onClick.Raise();
    EXPECT_THAT(m_heard, ElementsAre("S_Go", "S_Tick", "S_Lose"));
}

TEST_F(AudioTest, AnObjectThatSoundsOnlyOnScreenIsSilentOffIt) {
    Start();
    Spawn(R"({ "position": [0, 0, -10], "components": { "Camera": {} } })");
    const auto json = R"({ "components": { "PlayAudio": { "onEnableSound": "Go", "onScreenOnly": true } } })";
    // Far to the side of the camera's view; the same template at the origin does sound.
    Spawn(json, {.position = Vec3{500, 0, 0}});
    EXPECT_THAT(m_heard, IsEmpty());
    Spawn(json);
    EXPECT_THAT(m_heard, ElementsAre("S_Go"));
}

TEST_F(AudioTest, TheScenesListEveryEffect) {
    for (const char* address : {"audio/lobby", "audio/level"}) {
        const SceneAudio& scene = *Assets::Get<Template>(address)->Root().GetComponent<SceneAudio>();
        // Goes through the sound files themselves, so an S_ file added without listing it in both
        // scenes fails here under its name.
        for (const std::string& sound : Assets::Files().Addresses(AudioClip::Folder))
            if (sound.starts_with("S_"))
                EXPECT_THAT(scene.allClips, testing::Contains(Assets::Get<AudioClip>(sound))) << sound;
    }
}

} // namespace
} // namespace Tests
