#pragma once

#include "platform/core/Json.h"
#include "tools/drive/Session.h"

namespace Qelvar::Drive {

/// What the driver says of a game that has stopped its run, with the line that the game gave.
std::string GameStopped(std::string_view a_reason);

/// The JSON object that ends the driver's output.
class Report {
public:
    Report() { m_writer.BeginObject(); }

    /// A key of the command's own.
    template <class T>
    void Add(std::string_view a_key, const T& a_value) {
        m_writer.Member(a_key, a_value);
    }

    /// Prints the reason at once, and keeps the first for the report. Once the game has stopped, whatever fails is
    /// of its doing: the first failure after the stop says that the game stopped, unless it says so itself, and
    /// the later ones are left unsaid.
    void Fail(std::string a_reason);

    /// Quits the game and adds the keys that every command has. Gives the whole line.
    const std::string& Close(Session& a_session);

    /// Nothing failed and, once the report is closed, no error was logged.
    bool IsOk() const { return m_failure.empty() && m_errors == 0; }

private:
    JsonWriter m_writer;
    std::string m_failure;
    bool m_saidStop = false;
    int m_errors = 0;
};

} // namespace Qelvar::Drive
