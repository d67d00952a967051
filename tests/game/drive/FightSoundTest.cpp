#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "tools/drive/Scenario.h"
#include "tools/drive/Session.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Tests {
namespace {

using namespace Qelvar::Drive;
using namespace Platform;

/// A new player's first half minute of the first level, heard through the real content's sounds and music.
TEST(FightSound, IsHeardAndNeverClips) {
    Log::Capture log;
    Session session;
    ASSERT_FALSE(PlayScenario(session, "until scene ACTION\nuntil visible DragHint", "arrival"));
    AudioOutput::StartRecording();
    ASSERT_FALSE(PlayScenario(session, "autoplay 30", "fight"));
    const Waveform fight = AudioOutput::StopRecording();
    if (const char* file = std::getenv("QELVAR_FIGHT_WAV")) EXPECT_TRUE(SaveWav(fight, file));

    ASSERT_GT(fight.size(), 25u * SampleRate);
    const SoundLevels levels = MeasureLevels(fight);
    EXPECT_GT(levels.average, -35) << "the fight is nearly silent";
    EXPECT_LT(levels.peak, -0.5F) << "the fight reaches full scale";
    EXPECT_THAT(log.Take(Log::ELevel::Error), testing::IsEmpty());
}

} // namespace
} // namespace Tests
