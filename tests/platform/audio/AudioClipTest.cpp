/*
 * Renders sounds from JSON recipes and measures the samples instead of comparing them with stored
 * audio. Pitch is found by counting cycles in a stretch of time, loudness by MeasureLevels.
 * Recipes written by the tests cover notes, looping chords and faults, and the last test goes
 * through the sounds that the mounted content lists.
 */
#include "platform/audio/AudioClip.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

/// The pitch between two times, by counting cycles.
double Hertz(const Waveform& a_samples, double a_from, double a_to) {
    // Counts upward zero crossings of the left channel. The count can be off by about one cycle,
    // so a 0.4 second stretch is accurate to roughly 1 / 0.4 = 2.5 Hz, which sets the tolerances
    // below. The stretch must end before the last sample, as at() throws beyond it.
    int cycles = 0;
    for (auto i = static_cast<std::size_t>(a_from * SampleRate); i < static_cast<std::size_t>(a_to * SampleRate); ++i)
        cycles += a_samples.at(i).left <= 0 && a_samples.at(i + 1).left > 0;
    return cycles / (a_to - a_from);
}

class AudioClipTest : public EngineTest {
protected:
    Asset<AudioClip> Load(std::string_view a_recipe) {
        // A new name for each recipe keeps an asset loaded earlier from being returned in its
        // place.
        const std::string name = fmt::format("Clip{}", ++m_count);
        WriteContent("sounds/" + name + ".json", a_recipe);
        return Assets::Get<AudioClip>(name);
    }

    int m_count = 0;
};

TEST_F(AudioClipTest, NotesSoundAtTheirPitchTimeAndLoudness) {
    // With steps of 0.5 seconds, A4 is held for two (0 to 1), "." rests until 1.5, Bb2 lasts until
    // 2 and "x" sounds at the track's 1000 Hz until 2.5. The bar line takes no time. The clip runs
    // 0.05 seconds longer for the last note to die away.
    const auto clip = Load(R"({ "step": 0.5, "loudness": -12, "variants": [12],
                                "tracks": [{ "sustain": 1, "notes": ["A4 - . | Bb2", "x"], "hz": 1000 }] })");
    ASSERT_TRUE(clip);
    const Waveform& samples = clip->Samples().get();
    EXPECT_NEAR(clip->Length(), 2.55, 0.001);
    EXPECT_NEAR(static_cast<double>(samples.size()) / SampleRate, clip->Length(), 0.001);
    EXPECT_NEAR(Hertz(samples, 0.1, 0.95), 440, 2);
    EXPECT_EQ(Hertz(samples, 1.1, 1.45), 0);
    EXPECT_NEAR(Hertz(samples, 1.55, 1.95), 116.5, 3);
    EXPECT_NEAR(Hertz(samples, 2.1, 2.5), 1000, 3);
    EXPECT_NEAR(MeasureLevels(std::span(samples).first(SampleRate)).average, -12, 1);
    // A variant is a shift in semitones: 12 is an octave, so 440 Hz becomes 880.
    EXPECT_NEAR(Hertz(clip->Variants().at(0)->Samples().get(), 0.1, 0.95), 880, 2);
}

TEST_F(AudioClipTest, ALoopFollowsItsChordsAndCarriesItsLastNoteIntoItsStart) {
    // Each entry lasts 4 steps, or 0.25 seconds, so the pattern fills one second and repeats for
    // the second chord. Note 3 of the two-note chord A3+E4 wraps round to A3 an octave up, 440 Hz;
    // note 2 of C4+G4 is G4, 392 Hz.
    const auto clip = Load(R"({ "step": 0.0625, "chords": ["A3+E4 C4+G4"],
                                "tracks": [{ "sustain": 1, "release": 0.2, "every": 4, "notes": [". 3 . 2"] }] })");
    ASSERT_TRUE(clip);
    const Waveform& samples = clip->Samples().get();
    // Exactly two seconds: the release adds no length to a loop.
    EXPECT_EQ(samples.size(), 2u * SampleRate);
    EXPECT_NEAR(Hertz(samples, 0.3, 0.5), 440, 6);
    EXPECT_NEAR(Hertz(samples, 1.8, 1.99), 392, 6);
    // The pattern starts with a rest, so what sounds here is the release of the final G4, folded
    // back from the end.
    EXPECT_NEAR(Hertz(samples, 0, 0.15), 392, 8);
}

TEST_F(AudioClipTest, ABadRecipeIsOneErrorThatNamesTheFileAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "tracks": [] })", "needs tracks"},
        {R"({ "tracks": [{ "notes": ["C4 H4"] }] })", "\"H4\" is not a note"},
        {R"({ "tracks": [{ "notes": ["C4+"] }] })", "is not a note"},
        {R"({ "tracks": [{ "notes": ["1"] }] })", "needs chords"},
        {R"({ "tracks": [{ "every": 0 }] })", "every"},
        {R"({ "tracks": [{ "release": 0 }] })", "release"},
        {R"({ "chords": ["C4"], "tracks": [{ "toBar": 2, "notes": ["1"] }] })", "toBar"},
        {R"({ "step": 10, "tracks": [{ "every": 100, "notes": ["x"] }] })", "three minutes"}};
    for (const auto& [recipe, fault] : cases) {
        EXPECT_FALSE(Load(recipe));
        EXPECT_THAT(Errors(), ElementsAre(testing::AllOf(HasSubstr("sounds/Clip"), HasSubstr(fault))));
    }
}

TEST_F(AudioClipTest, EverySoundOfTheGameIsAudibleLeavesHeadroomAndHasNoClickAtItsEnds) {
    const std::vector<std::string> addresses = Assets::Files().Addresses(AudioClip::Folder);
    // Without this, an empty list would let the loop below pass without checking anything.
    ASSERT_THAT(addresses, testing::Not(IsEmpty()));
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        const auto clip = Assets::Get<AudioClip>(address);
        ASSERT_TRUE(clip);
        const Waveform& samples = clip->Samples().get();
        EXPECT_GT(MeasureLevels(samples).peak, -30);
        EXPECT_LT(MeasureLevels(samples).peak, -1.5);
        // The ends must lie within 2% of full scale of each other, since a jump between them would
        // be heard as a click when the sound repeats.
        EXPECT_NEAR(samples.front().left, samples.back().left, 0.02 * StereoSample::FullScale);
    }
}

} // namespace
} // namespace Tests
