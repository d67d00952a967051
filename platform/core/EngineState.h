#pragma once

#include <memory>

namespace Platform {

namespace Detail {

template <class T>
inline constinit T* g_engineState = nullptr;

/// Keeps the state until the engine ends, then destroys it and calls `a_forget`.
void KeepEngineState(std::shared_ptr<void> a_state, void (*a_forget)());
void ResetEngineState();

template <class T>
[[gnu::noinline]] void MakeEngineState() {
    auto state = std::make_shared<T>();
    g_engineState<T> = state.get();
    KeepEngineState(std::move(state), [] { g_engineState<T> = nullptr; });
}

} // namespace Detail

/// The engine's one `T`, made on first use and destroyed with the engine, newest first. Whatever would be a static
/// variable lives here, so that a test can quit and start the game again.
template <class T>
T& EngineState() {
    if (!Detail::g_engineState<T>) [[unlikely]]
        Detail::MakeEngineState<T>();
    return *Detail::g_engineState<T>;
}

/// The engine's one `T` if something has used it, else null.
template <class T>
T* FindEngineState() {
    return Detail::g_engineState<T>;
}

} // namespace Platform
