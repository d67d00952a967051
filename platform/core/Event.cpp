/*
 * Keeps the listener list beneath `Event`, whose raises walk it by index. A removal during a raise
 * therefore only marks the entry, and `Sweep` erases it when the outermost raise ends.
 */
#include "platform/core/Event.h"

#include <algorithm>

namespace Platform {

namespace {

int g_listenerCount = 0;

} // namespace

EventBase::~EventBase() {
    // Each running raise, from the innermost outwards, learns that the event is gone: its loop
    // stops and its destructor leaves the event alone.
    for (Raising* raising = m_raising; raising; raising = raising->outer) raising->event = nullptr;
    g_listenerCount -= static_cast<int>(m_listeners.size());
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(m_listeners, [](const Listener& a_listener) {
        return a_listener.lastRaise == Subscribed && Tracked::Resolve(a_listener.owner);
    });
}

void EventBase::Clear() {
    // Removed during raise 5, a listener is still called by raise 5 but not by a nested raise 6.
    // The minimum keeps an earlier removal as it was.
    for (Listener& listener : m_listeners) listener.lastRaise = std::min(listener.lastRaise, m_raiseCount);
    m_hasStale = true;
    if (!m_raising) Sweep();
}

int EventBase::LiveListenerCount() {
    return g_listenerCount;
}

void EventBase::Subscribe(Handle a_owner, MethodBits a_method, ErasedCall a_call) {
    if (Find(a_owner, a_method)) return;
    // An event that is seldom raised must not pile up the listeners of owners that are gone.
    if (!m_raising) Sweep();
    m_listeners.push_back({a_owner, a_method, a_call, Subscribed});
    ++g_listenerCount;
}

void EventBase::Unsubscribe(Handle a_owner, MethodBits a_method) {
    Listener* listener = Find(a_owner, a_method);
    if (!listener) return;
    listener->lastRaise = m_raiseCount;
    m_hasStale = true;
    if (!m_raising) Sweep();
}

// Entries marked as removed do not match, so a listener removed and added again within a raise
// gets a new place at the end.
EventBase::Listener* EventBase::Find(Handle a_owner, MethodBits a_method) {
    const auto found = std::ranges::find_if(m_listeners, [&](const Listener& a_listener) {
        return a_listener.owner == a_owner && a_listener.method == a_method && a_listener.lastRaise == Subscribed;
    });
    return found == m_listeners.end() ? nullptr : &*found;
}

void EventBase::Sweep() {
    g_listenerCount -= static_cast<int>(std::erase_if(m_listeners, [](const Listener& a_listener) {
        return a_listener.lastRaise != Subscribed || !Tracked::Resolve(a_listener.owner);
    }));
    m_hasStale = false;
}

} // namespace Platform
