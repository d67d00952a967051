/*
 * Prints key and focus changes to the error stream. Focus changes are announced, but keys are not,
 * so each update compares them with the state seen at the last one.
 */
#include "platform/host/InputTrace.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineState.h"
#include "platform/input/Input.h"

#include <fmt/format.h>

namespace Platform {

namespace {

class InputTrace final : public Tracked {
public:
    InputTrace() {
        Engine::Phase(EPhase::Update).Add(this, &InputTrace::PrintKeys);
        Engine::FocusChanged().Add(this, &InputTrace::PrintFocus);
    }

private:
    void PrintKeys() {
        for (std::size_t i = 0; i < m_held.size(); ++i) {
            const auto key = static_cast<EKey>(i);
            const bool held = Input::Get().IsHeld(key);
            // Stores the new state and compares the old one in one step; a key pressed and
            // released between two updates leaves no line.
            if (std::exchange(m_held[i], held) != held)
                fmt::print(stderr, "Key {} {}\n", KeyName(key), held ? "down" : "up");
        }
    }

    void PrintFocus(bool a_focused) { fmt::print(stderr, "Focus {}\n", a_focused ? "gained" : "lost"); }

    std::array<bool, static_cast<std::size_t>(EKey::Count)> m_held{};
};

} // namespace

void TraceInput() {
    // Asking for the state builds the trace, whose constructor subscribes it.
    EngineState<InputTrace>();
}

} // namespace Platform
