/*
 * Keeps which pointers and keys are down, and queues pointer events until `TakePointerEvents`
 * empties the queue. A move, release or cancel is queued only for a pointer whose press was, and
 * each press ends in at most one release or cancel. Keys have no queue: only their latest state is
 * kept.
 */
#include "platform/input/Input.h"

#include "platform/core/EngineState.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Platform {

namespace {

// Indexed by `EKey`, so the order must be that of the enum.
constexpr std::array<std::string_view, static_cast<size_t>(EKey::Count)> KeyNames{"a",    "d",     "w",  "s",
                                                                                  "left", "right", "up", "down"};

} // namespace

std::string_view KeyName(EKey a_key) {
    return KeyNames[static_cast<size_t>(a_key)];
}

std::optional<EKey> KeyFromName(std::string_view a_name) {
    // Only the given name is lowered, so "Left" finds "left" as long as the table stays in lower
    // case. The letter is unsigned because `tolower` does not take negative values.
    const auto lower = [](unsigned char a_letter) { return std::tolower(a_letter); };
    for (size_t i = 0; i < KeyNames.size(); ++i)
        if (std::ranges::equal(a_name, KeyNames[i], {}, lower)) return static_cast<EKey>(i);
    return std::nullopt;
}

Input& Input::Get() {
    return EngineState<Input>();
}

void Input::PointerDown(PointerId a_pointer, glm::vec2 a_position) {
    // A second down means that the release was lost on the way.
    if (std::erase(m_down, a_pointer) != 0) Cancel(a_pointer);
    m_down.push_back(a_pointer);
    m_events.push_back({PointerEvent::EType::Down, a_pointer, a_position});
}

void Input::PointerMove(PointerId a_pointer, glm::vec2 a_position) {
    if (std::ranges::find(m_down, a_pointer) != m_down.end())
        m_events.push_back({PointerEvent::EType::Move, a_pointer, a_position});
}

void Input::PointerUp(PointerId a_pointer, glm::vec2 a_position) {
    // Does nothing for a press that was never taken or has already been cancelled.
    if (std::erase(m_down, a_pointer) != 0) m_events.push_back({PointerEvent::EType::Up, a_pointer, a_position});
}

void Input::Wheel(glm::vec2 a_position, float a_notches) {
    // Needs no pointer to be down.
    m_events.push_back({PointerEvent::EType::Wheel, MousePointer, a_position, a_notches});
}

void Input::SetKey(EKey a_key, bool a_held) {
    m_keys[static_cast<size_t>(a_key)] = a_held;
}

void Input::ReleaseAll() {
    // Events already queued stay, and the cancels follow them.
    for (const PointerId pointer : std::exchange(m_down, {})) Cancel(pointer);
    m_keys.reset();
}

std::vector<PointerEvent> Input::TakePointerEvents() {
    return std::exchange(m_events, {});
}

void Input::Cancel(PointerId a_pointer) {
    m_events.push_back({PointerEvent::EType::Cancel, a_pointer});
}

} // namespace Platform
