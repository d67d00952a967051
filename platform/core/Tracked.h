#pragma once

#include <cstdint>

namespace Platform {

class Tracked;

/// A slot of the handle table and the generation that it had when the handle was made. Slot 0 is never used.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

namespace Detail {

struct HandleSlot {
    Tracked* target;
    std::uint32_t generation;
    std::uint32_t nextFree;
};

extern constinit HandleSlot* g_handleSlots;

} // namespace Detail

/// The base of everything that a `Ref` can point at, and so of everything that can listen to an `Event`.
class Tracked {
public:
    Tracked();
    /// A copy is another thing: no `Ref` to the source points at it.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() { Retire(); }

    Handle GetHandle() const { return m_handle; }

    static Tracked* Resolve(Handle a_handle) {
        const Detail::HandleSlot& slot = Detail::g_handleSlots[a_handle.slot];
        return slot.generation == a_handle.generation ? slot.target : nullptr;
    }

    static int LiveCount();

protected:
    /// Turns every `Ref` to this absent, ahead of the destructor.
    void Retire();

private:
    Handle m_handle;
};

} // namespace Platform
