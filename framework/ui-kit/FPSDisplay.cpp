/*
 * Adds up frames and their real time until the interval is full, then writes the average rate and
 * its colour to the label and starts over.
 */
#include "framework/ui-kit/FPSDisplay.h"

#include "platform/ui/Label.h"

namespace Corvel {
namespace {

/// Keeps the rounding of summed frame times from reading a steady 60 as 59.
constexpr float RateSlack = 0.01F;

Color ColorOf(int a_rate) {
    if (a_rate < 15) return {1, 0, 0, 1};
    if (a_rate < 25) return {1, 0.92156863F, 0.015686275F, 1};
    return {0, 1, 0, 1};
}

} // namespace

REGISTER_COMPONENT(FPSDisplay)

void FPSDisplay::OnStart() {
    TextLabel = GetComponent<Label>();
}

void FPSDisplay::OnUpdate(float /*a_deltaTime*/) {
    // The second test keeps an interval of zero from dividing by zero time below. The frame that
    // publishes adds neither its count nor its time, so the average stays true.
    if (ElapsedTime < MeasureInterval || ElapsedTime == 0) {
        ++FramesCount;
        ElapsedTime += Time::RealDelta();
        return;
    }

    if (TextLabel) {
        // The cast truncates: 30 frames in 0.5 s give 60.01 and read as 60.
        const int rate = static_cast<int>(static_cast<float>(FramesCount) / ElapsedTime + RateSlack);
        TextLabel->SetText(fmt::format("{0} FPS", rate));
        TextLabel->SetColor(ColorOf(rate));
    }
    ElapsedTime = 0;
    FramesCount = 0;
}

} // namespace Corvel
