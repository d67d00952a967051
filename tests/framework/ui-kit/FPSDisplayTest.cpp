/*
 * Runs the frame rate display at four rates and checks the text and colour of the label beside it.
 * The time scale is 0 throughout, so the display has to measure in unscaled time.
 */
#include "framework/ui-kit/FPSDisplay.h"

#include "platform/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Corvel;
using FPSDisplayTest = EngineTest;

TEST_F(FPSDisplayTest, ReadsTheRealRateInItsColourAlsoDuringAPause) {
    const Label& label = *Spawn(R"({"components": {"Label": {}, "FPSDisplay": {}}})").GetComponent<Label>();
    Time::SetScale(0);
    struct Case {
        float fps;
        const char* text;
        bool red;
        bool green;
    };
    // The cases sit on the edges of the colour bands: 14 is pure red, 15 and 24 mix red with
    // green, and 60 has no red left.
    for (const auto& [fps, text, red, green] : {Case{14, "14 FPS", true, false}, Case{15, "15 FPS", true, true},
                                                Case{24, "24 FPS", true, true}, Case{60, "60 FPS", false, true}}) {
        m_fps = fps;
        // Gives the display time to replace the reading taken at the previous rate.
        RunFor(2);
        EXPECT_EQ(label.Text(), text);
        EXPECT_EQ(label.GetColor().r > 0, red) << text;
        EXPECT_EQ(label.GetColor().g > 0, green) << text;
    }
}

} // namespace
} // namespace Tests
