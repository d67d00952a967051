#pragma once

#include "tools/drive/Session.h"

#include <deque>
#include <string>

namespace Qelvar::Drive {

/// The monkey's last actions, and the first fault that it found. It takes nothing down after that.
class Journal {
public:
    Journal(const Session& a_session, bool a_echo) : m_session(a_session), m_echo(a_echo) {}

    template <class... Args>
    void Note(fmt::format_string<const Args&...> a_format, const Args&... a_args) {
        Append(fmt::format(a_format, a_args...));
    }
    void Fail(std::string_view a_reason);

    bool HasFailed() const { return !m_fault.empty(); }
    const std::string& Fault() const { return m_fault; }
    /// A line each, oldest first.
    std::string LastActions() const;

private:
    void Append(std::string_view a_action);
    std::string Stamped(std::string_view a_text) const;

    const Session& m_session;
    bool m_echo;
    std::deque<std::string> m_actions;
    std::string m_fault;
};

} // namespace Qelvar::Drive
