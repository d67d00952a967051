#pragma once

#include "platform/core/Event.h"

#include <functional>

namespace Tests {

/// Counts the raises of an event while it lives, and passes them to a function if given one.
template <class... Args>
class Listener final : public Platform::Tracked {
public:
    explicit Listener(Platform::Event<Args...>& a_event,
                      std::type_identity_t<std::function<void(Args...)>> a_react = {})
        : m_react(std::move(a_react)) {
        a_event.Add(this, &Listener::OnRaise);
    }

    void OnRaise(Args... a_args) {
        ++m_count;
        if (m_react) m_react(a_args...);
    }

    int Count() const { return m_count; }

private:
    std::function<void(Args...)> m_react;
    int m_count = 0;
};

} // namespace Tests
