#pragma once

#include "platform/core/Tracked.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <vector>

namespace Platform {

/// What every `Event` has, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Listeners stay with the event that they subscribed to: a copy has none.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~EventBase();

    bool HasListeners() const;
    void Clear();

    /// Subscriptions held by all events together.
    static int LiveListenerCount();

protected:
    using MethodBits = std::array<std::uintptr_t, 2>;
    using ErasedCall = void (*)();

    struct Listener {
        Handle owner;
        MethodBits method;
        ErasedCall call;
        /// The last raise that calls it; `Subscribed` until it is removed.
        std::uint64_t lastRaise;
    };

    /// One running raise. It learns when a listener destroys the event itself.
    struct Raising {
        explicit Raising(EventBase& a_event)
            : event(&a_event), outer(a_event.m_raising), serial(++a_event.m_raiseCount) {
            a_event.m_raising = this;
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        ~Raising() {
            if (!event) return;
            event->m_raising = outer;
            if (!outer && event->m_hasStale) event->Sweep();
        }

        EventBase* event;
        Raising* outer;
        std::uint64_t serial;
    };

    void Subscribe(Handle a_owner, MethodBits a_method, ErasedCall a_call);
    void Unsubscribe(Handle a_owner, MethodBits a_method);

    std::vector<Listener> m_listeners;
    bool m_hasStale = false;

private:
    static constexpr std::uint64_t Subscribed = UINT64_MAX;

    Listener* Find(Handle a_owner, MethodBits a_method);
    void Sweep();

    Raising* m_raising = nullptr;
    std::uint64_t m_raiseCount = 0;
};

/// Calls its listeners in the order in which they subscribed. A listener is an owner and one of its member functions,
/// is held once however often it is added, and is skipped once the owner is gone. Adding or removing during a raise
/// counts from the next raise.
template <class... Args>
class Event : public EventBase {
public:
    template <std::derived_from<Tracked> Owner, class Class, class Method>
    void Add(Owner* a_owner, Method Class::* a_method) {
        Call call = [](Tracked& a_target, MethodBits a_bits, Args... a_args) {
            (static_cast<Owner&>(a_target).*std::bit_cast<Method Class::*>(a_bits))(a_args...);
        };
        Subscribe(a_owner->GetHandle(), std::bit_cast<MethodBits>(a_method), reinterpret_cast<ErasedCall>(call));
    }

    template <std::derived_from<Tracked> Owner, class Class, class Method>
    void Remove(Owner* a_owner, Method Class::* a_method) {
        Unsubscribe(a_owner->GetHandle(), std::bit_cast<MethodBits>(a_method));
    }

    template <std::derived_from<Tracked> Owner, class Class, class Method>
    void Toggle(bool a_on, Owner* a_owner, Method Class::* a_method) {
        if (a_on)
            Add(a_owner, a_method);
        else
            Remove(a_owner, a_method);
    }

    void Raise(Args... a_args) {
        const std::size_t count = m_listeners.size();
        if (count == 0) return;
        const Raising raising(*this);
        for (std::size_t i = 0; raising.event && i < count; ++i) {
            const Listener& listener = m_listeners[i];
            if (listener.lastRaise < raising.serial) continue;
            if (Tracked* owner = Tracked::Resolve(listener.owner))
                reinterpret_cast<Call>(listener.call)(*owner, listener.method, a_args...);
            else
                m_hasStale = true;
        }
    }

private:
    using Call = void (*)(Tracked&, MethodBits, Args...);
};

} // namespace Platform
