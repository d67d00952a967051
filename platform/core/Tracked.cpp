#include "platform/core/Tracked.h"

#include <algorithm>
#include <memory>

namespace Platform {

namespace {

// The table outlives every engine and every static, so that a stale Ref is absent wherever it was kept. That is why it
// is a bare array with no destructor.
constinit Detail::HandleSlot g_emptyTable[1] = {};
constinit std::uint32_t g_capacity = 1;
constinit std::uint32_t g_firstFree = 0;
constinit int g_liveCount = 0;

void GrowTable() {
    std::allocator<Detail::HandleSlot> allocator;
    const std::uint32_t capacity = std::max(g_capacity * 2, 1024U);
    Detail::HandleSlot* slots = allocator.allocate(capacity);
    std::copy_n(Detail::g_handleSlots, g_capacity, slots);
    for (std::uint32_t i = g_capacity; i < capacity; ++i) slots[i] = {nullptr, 1, i + 1 < capacity ? i + 1 : 0};
    if (Detail::g_handleSlots != g_emptyTable) allocator.deallocate(Detail::g_handleSlots, g_capacity);
    Detail::g_handleSlots = slots;
    g_firstFree = g_capacity;
    g_capacity = capacity;
}

} // namespace

constinit Detail::HandleSlot* Detail::g_handleSlots = g_emptyTable;

Tracked::Tracked() {
    if (g_firstFree == 0) GrowTable();
    Detail::HandleSlot& slot = Detail::g_handleSlots[g_firstFree];
    m_handle = {g_firstFree, slot.generation};
    slot.target = this;
    g_firstFree = slot.nextFree;
    ++g_liveCount;
}

void Tracked::Retire() {
    if (Resolve(m_handle) != this) return;
    Detail::g_handleSlots[m_handle.slot] = {nullptr, m_handle.generation + 1, g_firstFree};
    g_firstFree = m_handle.slot;
    --g_liveCount;
}

int Tracked::LiveCount() {
    return g_liveCount;
}

} // namespace Platform
