#pragma once

#include "tools/drive/sweep/Changes.h"
#include "tools/drive/sweep/Runner.h"

namespace Qelvar::Drive {

/// A rule that a change broke, and how.
struct Finding {
    /// One of a few fixed phrases, by which findings are counted: "another value lost", "a hang" ...
    std::string rule;
    std::string detail;
};

/// What the undamaged files gave, and what their backup alone gave, with the same launches.
struct Undamaged {
    Outcome save;
    Outcome backup;
};

/// Holds a try to the rules against the undamaged run: every other value as it was or moved only as play moves it;
/// the changed one mended with one warning or kept in a copy beside the save; nothing warned of at the second launch.
/// A change that the game never read, and left as it was, breaks none of them.
class Verdict {
public:
    Verdict(const Change& a_change, const Outcome& a_outcome, const Undamaged& a_undamaged, bool a_played);

    const std::vector<Finding>& Findings() const { return m_findings; }
    /// Left in the save as it was, unread and unwarned of.
    bool IsUnread() const { return m_isUnread; }
    /// A value of the kind that stood there, which the game took and kept as it was written: no damage that it can
    /// tell.
    bool IsTaken() const { return m_isTaken; }

private:
    void CompareValues();
    void CountWarnings();
    bool IsTakenAsWritten() const;

    const Change& m_change;
    const Outcome& m_outcome;
    const Undamaged& m_undamaged;
    bool m_played;
    std::vector<Finding> m_findings;
    /// The changed entry's keys that differ from the undamaged run, and whether any of them the game itself holds.
    std::vector<std::string> m_changed;
    bool m_isChangedInGame = false;
    bool m_isUnread = false;
    bool m_isTaken = false;
};

/// The warnings of a run that the undamaged run did not give too.
std::vector<std::string> NewLines(const std::vector<std::string>& a_lines, const std::vector<std::string>& a_usual);

} // namespace Qelvar::Drive
