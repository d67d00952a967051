/*
 * Plays a one-second tone through audio sources and measures what comes out. The sound is obtained
 * in three ways: by pulling samples straight from the mixer, by recording while the engine runs,
 * and through SDL's disk driver, which writes the device's output to a file. The tone averages -20
 * dB, and the expected levels follow from that. A mixer must exist before LevelAfter is called,
 * which is why its test starts a recording first.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioOutput.h"
#include "tests/support/EngineTest.h"

#include <fstream>
#include <thread>

namespace Tests {
namespace {

using namespace Platform;

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        WriteContent("sounds/Tone.json", R"({ "step": 1, "tracks": [{ "sustain": 1, "notes": ["A4"] }] })");
        m_tone = Assets::Get<AudioClip>("Tone");
    }

    // The environment belongs to the whole process, so a driver chosen by one test would otherwise
    // reach the next.
    ~AudioSourceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // a_fields is pasted between the braces of the component as JSON members; left empty, it gives
    // a source with its defaults.
    AudioSource& Source(std::string_view a_fields = "") {
        const std::string json = fmt::format(R"({{ "components": {{ "AudioSource": {{ {} }} }} }})", a_fields);
        return *Spawn(json).GetComponent<AudioSource>();
    }

    /// The average level of the last twentieth of a second.
    float LevelAfter(float a_seconds) {
        // Mixing moves the sounds on by a_seconds without running a frame. The time must be at
        // least a twentieth of a second, or last() would ask for more samples than there are.
        Waveform samples(static_cast<std::size_t>(a_seconds * SampleRate));
        AudioOutput::GetMixer()->Mix(samples);
        return MeasureLevels(std::span(samples).last(SampleRate / 20)).average;
    }

    Asset<AudioClip> m_tone;
};

TEST_F(AudioSourceTest, VolumeAndPitchReachTheOneShotsThatArePlaying) {
    AudioOutput::StartRecording();
    AudioSource& source = Source();
    source.PlayOneShot(*m_tone);
    EXPECT_NEAR(LevelAfter(0.2f), -20, 0.3);
    // Half the amplitude is 6 dB less, hence -26. At double pitch the 0.8 seconds left of the tone
    // take 0.4: it still sounds after the next 0.3 and is over before the 0.2 after that ends.
    source.SetVolume(0.5f);
    source.SetPitch(2);
    // Does not cut off the one-shot, as the level measured next shows.
    source.Stop();
    EXPECT_NEAR(LevelAfter(0.3f), -26, 0.3);
    EXPECT_EQ(LevelAfter(0.2f), SoundLevels::Silence);
}

TEST_F(AudioSourceTest, ALoopJoinsALaterRecordingAndEndsWithItsSource) {
    AudioSource& once = Source(R"("m_clip": "Tone")");
    AudioSource& music = Source(R"("m_clip": "Tone", "m_loop": true)");
    once.Play();
    music.Play();
    EXPECT_TRUE(once.IsPlaying());
    RunFor(2);
    EXPECT_FALSE(once.IsPlaying());

    // The music started before there was a recording and must be heard in it all the same.
    AudioOutput::StartRecording();
    // Stops game time but not sound: the recording still grows by 3 + 1 seconds.
    Time::SetScale(0);
    RunFor(3);
    music.GetObject().Destroy();
    RunFor(1);
    const Waveform recording = AudioOutput::StopRecording();
    ASSERT_NEAR(static_cast<double>(recording.size()), 4 * SampleRate, 2);
    EXPECT_NEAR(MeasureLevels(std::span(recording).subspan(2 * SampleRate, SampleRate)).average, -20, 0.5);
    // Leaves out the first tenth of the final second, in which the destroyed source may still
    // fade.
    EXPECT_EQ(MeasureLevels(std::span(recording).last(SampleRate * 9 / 10)).peak, SoundLevels::Silence);
}

TEST_F(AudioSourceTest, ACrowdIsLimitedRatherThanClipped) {
    AudioOutput::StartRecording();
    AudioSource& source = Source();
    // 200 equal tones in step add up to 46 dB over one, far beyond full scale, so the limiter has
    // to hold the peak at -1 dB.
    for (int i = 0; i < 200; ++i) source.PlayOneShot(*m_tone);
    RunFor(0.9f);
    const Waveform recording = AudioOutput::StopRecording();
    EXPECT_NEAR(MeasureLevels(recording).peak, -1, 0.1);
    const SoundLevels levels = MeasureLevels(std::span(recording).last(SampleRate / 4));
    EXPECT_NEAR(levels.peak - levels.average, 3, 0.5)
        << "a sine's peak is 3 dB over its average; a clipped one's is not";
}

TEST_F(AudioSourceTest, NoDeviceIsAWarningAndASilentGame) {
    // SDL has no driver of this name, so opening the device fails.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    AudioOutput::OpenDevice();
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("No audio device")));
    AudioSource& music = Source(R"("m_clip": "Tone")");
    music.Play();
    // A source keeps its state without a mixer, so game code that waits for a sound behaves the
    // same.
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(AudioOutput::GetMixer(), nullptr);
}

TEST_F(AudioSourceTest, TheDeviceIsGivenTheMix) {
    const std::filesystem::path output = DataDir() / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    AudioOutput::OpenDevice();
    Source(R"("m_clip": "Tone", "m_loop": true)").Play();

    float peak = SoundLevels::Silence;
    // The device takes samples in its own time, so the file is polled for up to 500 x 20 ms = 10
    // seconds. The loop ends once the peak passes -18 dB, just under the expected -17.
    for (int tries = 0; tries < 500 && peak < -18; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The file may end in the middle of a sample while it is being written; the division drops
        // such a remainder.
        Waveform heard(std::filesystem::file_size(output) / sizeof(StereoSample));
        std::ifstream(output, std::ios::binary)
            .read(reinterpret_cast<char*>(heard.data()), static_cast<std::streamsize>(std::span(heard).size_bytes()));
        peak = MeasureLevels(heard).peak;
    }
    // A sine peaks 3 dB over its average of -20.
    EXPECT_NEAR(peak, -17, 0.3);
}

} // namespace
} // namespace Tests
