#pragma once

#include "platform/core/Json.h"
#include "tools/drive/Session.h"

namespace Qelvar::Drive {

/// The JSON object that ends the driver's output.
class Report {
public:
    Report() { m_writer.BeginObject(); }

    /// A key of the command's own.
    template <class T>
    void Add(std::string_view a_key, const T& a_value) {
        m_writer.Member(a_key, a_value);
    }

    /// Prints the reason at once, and keeps the first for the report.
    void Fail(std::string a_reason);

    /// Quits the game and adds the keys that every command has. Gives the whole line.
    const std::string& Close(Session& a_session);

    /// Nothing failed and, once the report is closed, no error was logged.
    bool IsOk() const { return m_failure.empty() && m_errors == 0; }

private:
    JsonWriter m_writer;
    std::string m_failure;
    int m_errors = 0;
};

} // namespace Qelvar::Drive
