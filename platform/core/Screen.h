#pragma once

#include "platform/core/EngineState.h"
#include "platform/core/Math.h"

/// The part of the window that the game fills, in pixels, with the origin at its bottom left and Y up.
namespace Platform::Screen {

struct State {
    Vec2 size{1080, 1920};
    Rect safeArea{{0, 0}, {1080, 1920}};
    float reservedBottom = 0;
};

inline Vec2 Size() {
    return EngineState<State>().size;
}

/// What no cut-out or rounded corner hides.
inline Rect DeviceSafeArea() {
    return EngineState<State>().safeArea;
}

/// The same, less the strip that a banner has reserved.
inline Rect SafeArea() {
    Rect area = DeviceSafeArea();
    area.min.y += EngineState<State>().reservedBottom;
    return area;
}

inline void ReserveBottom(float a_pixels) {
    EngineState<State>().reservedBottom = a_pixels;
}

inline void Set(Vec2 a_size, Rect a_safeArea) {
    EngineState<State>().size = a_size;
    EngineState<State>().safeArea = a_safeArea;
}
inline void Set(Vec2 a_size) {
    Set(a_size, {{0, 0}, a_size});
}

} // namespace Platform::Screen
