/*
 * Keeps a real and a scaled clock side by side. BeginFrame moves both, so their readings stay the
 * same until it is called again.
 */
#pragma once

#include "platform/core/EngineState.h"

#include <algorithm>
#include <cstdint>

/// Frame time, in seconds. Plain names count scaled time, which stands while the game is paused.
namespace Platform::Time {

struct State {
    // The running totals are doubles because a float would lose steps as small as a frame once the
    // total grows large.
    double now = 0;
    double realNow = 0;
    double sceneStart = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};

inline float Delta() {
    return EngineState<State>().delta;
}
inline float RealDelta() {
    return EngineState<State>().realDelta;
}
inline double Now() {
    return EngineState<State>().now;
}
inline double RealNow() {
    return EngineState<State>().realNow;
}
inline double SinceSceneLoad() {
    return Now() - EngineState<State>().sceneStart;
}
inline std::uint64_t Frame() {
    return EngineState<State>().frame;
}
inline float Scale() {
    return EngineState<State>().scale;
}

/// Takes effect from the next frame.
inline void SetScale(float a_scale) {
    // A negative scale would make scaled time run backwards, so it counts as zero.
    EngineState<State>().scale = std::max(a_scale, 0.0F);
}

inline void BeginScene() {
    EngineState<State>().sceneStart = Now();
}

inline void BeginFrame(float a_realDelta, bool a_held) {
    State& state = EngineState<State>();
    state.realDelta = a_realDelta;
    // At a scale of 0.5, a real step of 0.02 gives 0.01. A held frame gives 0, while the real
    // clock and the frame count still advance.
    state.delta = a_held ? 0 : a_realDelta * state.scale;
    state.realNow += state.realDelta;
    state.now += state.delta;
    ++state.frame;
}

} // namespace Platform::Time
