/*
 * Keeps a short tail of actions and the first fault, each stamped with the game time and active
 * scene at the moment it is noted.
 */
#include "tools/drive/monkey/Journal.h"

#include "platform/scene/Scenes.h"

#include <fmt/ranges.h>

namespace Qelvar::Drive {

void Journal::Append(std::string_view a_action) {
    constexpr std::size_t remembered = 30;
    if (HasFailed()) return;
    m_actions.push_back(Stamped(a_action));
    if (m_echo) fmt::print(stderr, "{}\n", m_actions.back());
    if (m_actions.size() > remembered) m_actions.pop_front();
}

void Journal::Fail(std::string_view a_reason) {
    // The stamp is never empty, so even an empty reason makes HasFailed true.
    if (!HasFailed()) m_fault = Stamped(a_reason);
}

std::string Journal::LastActions() const {
    return fmt::format("{}\n", fmt::join(m_actions, "\n"));
}

std::string Journal::Stamped(std::string_view a_text) const {
    return fmt::format("{:.2f} s, {}: {}", m_session.GameSeconds(), Scenes::ActiveName(), a_text);
}

} // namespace Qelvar::Drive
