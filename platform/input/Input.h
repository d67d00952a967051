#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Platform {

enum class EKey { A, D, W, S, Left, Right, Up, Down, Count };

/// The key called "A", "Left" and so on, in any letter case.
std::optional<EKey> KeyFromName(std::string_view a_name);
/// In lower case.
std::string_view KeyName(EKey a_key);

/// A finger's id is the device's own and never negative.
using PointerId = long long;
inline constexpr PointerId MousePointer = -1;

/// One step in the life of a finger or of the mouse.
struct PointerEvent {
    /// `Cancel` ends a press without a click. `Wheel` belongs to no press.
    enum class EType { Down, Move, Up, Cancel, Wheel };

    EType type = EType::Down;
    PointerId pointer = MousePointer;
    /// Pixels from the bottom left corner of the game's picture.
    glm::vec2 position{};
    /// Notches, positive away from the user.
    float wheel = 0;
};

/// The keys that are held, and fingers and mouse as one stream. The host feeds it between frames and the interface
/// takes the stream at the start of the next one.
class Input {
public:
    static Input& Get();

    void PointerDown(PointerId a_pointer, glm::vec2 a_position);
    /// Moves and releases of a pointer that is not down are dropped.
    void PointerMove(PointerId a_pointer, glm::vec2 a_position);
    void PointerUp(PointerId a_pointer, glm::vec2 a_position);
    void Wheel(glm::vec2 a_position, float a_notches);
    void SetKey(EKey a_key, bool a_held);
    /// Cancels every press and lets go of every key, as when the focus is lost.
    void ReleaseAll();

    bool IsHeld(EKey a_key) const { return m_keys[static_cast<size_t>(a_key)]; }
    /// What has happened since the last call, oldest first.
    std::vector<PointerEvent> TakePointerEvents();

private:
    void Cancel(PointerId a_pointer);

    std::bitset<static_cast<size_t>(EKey::Count)> m_keys;
    std::vector<PointerId> m_down;
    std::vector<PointerEvent> m_events;
};

} // namespace Platform
