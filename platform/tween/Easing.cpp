/*
 * Turns the share of a duration into the share of the change. Each curve is written once in its IN
 * shape, and Out and InOut derive the other shapes from it. Eased settles both ends itself, so the
 * curves see only shares strictly between 0 and 1.
 */
#include "platform/tween/Easing.h"

#include <cmath>

namespace Platform {
namespace {

using Curve = float (*)(float);

float Sine(float a_time) {
    return 1 - std::cos(a_time * Pi / 2);
}
float Quad(float a_time) {
    return a_time * a_time;
}
float Cubic(float a_time) {
    return a_time * a_time * a_time;
}
float Circ(float a_time) {
    return 1 - std::sqrt(1 - a_time * a_time);
}

// Dips to about -0.1 near 0.42 before it climbs to 1, so OUT_BACK peaks at about 1.1 near 0.58.
float Back(float a_time) {
    constexpr float TenPercentOvershoot = 1.7F;
    return a_time * a_time * (a_time + TenPercentOvershoot * (a_time - 1));
}

// The quarter in 3.25 waves makes the cosine 0 at time 0, so the swings start without a jump.
float Elastic(float a_time) {
    constexpr float Waves = 3.25F;
    return std::exp2(10 * (a_time - 1)) * std::cos((1 - a_time) * Waves * 2 * Pi);
}

/// A ball's arcs played backwards: each is twice as long and four times as high as the one before.
float Bounce(float a_time) {
    // The arcs are 1, 2, 4 and 8 long and the last is cut at its top: 1 + 2 + 4 + 4 = 11.
    float time = a_time * 11;
    float halfArc = 0.5F;
    while (halfArc < 4 && time > 2 * halfArc) {
        time -= 2 * halfArc;
        halfArc *= 2;
    }
    return time * (2 * halfArc - time) / 16;
}

float Out(Curve a_in, float a_time) {
    return 1 - a_in(1 - a_time);
}

float InOut(Curve a_in, float a_time) {
    // With Quad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return a_time < 0.5F ? a_in(2 * a_time) / 2 : 1 - a_in(2 - 2 * a_time) / 2;
}

} // namespace

float Eased(EEase a_ease, float a_time) {
    if (a_time <= 0) return 0;
    if (a_time >= 1) return 1;
    switch (a_ease) {
    case EEase::LINEAR: break;
    case EEase::IN_SINE: return Sine(a_time);
    case EEase::OUT_SINE: return Out(Sine, a_time);
    case EEase::IN_OUT_SINE: return InOut(Sine, a_time);
    case EEase::IN_QUAD: return Quad(a_time);
    case EEase::OUT_QUAD: return Out(Quad, a_time);
    case EEase::IN_OUT_QUAD: return InOut(Quad, a_time);
    case EEase::IN_CUBIC: return Cubic(a_time);
    case EEase::OUT_CUBIC: return Out(Cubic, a_time);
    case EEase::IN_OUT_CUBIC: return InOut(Cubic, a_time);
    case EEase::IN_CIRC: return Circ(a_time);
    case EEase::OUT_CIRC: return Out(Circ, a_time);
    case EEase::IN_BACK: return Back(a_time);
    case EEase::OUT_BACK: return Out(Back, a_time);
    case EEase::OUT_ELASTIC: return Out(Elastic, a_time);
    case EEase::OUT_BOUNCE: return Out(Bounce, a_time);
    }
    return a_time;
}

} // namespace Platform
