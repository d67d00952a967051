#pragma once

#include "tools/drive/Report.h"

#include <set>
#include <string>

namespace Platform {
class Label;
} // namespace Platform

namespace Qelvar::Drive {

/// What is wrong with the texts that a player sees: a label cut off (`clipped_labels`), one meant for a single line
/// that is set on more (`wrapped_labels`), a character or inline sprite that cannot be drawn (`missing_glyphs`), and
/// an id in place of a text (`raw_ids`). Each label, by its path and text, counts once for each of its faults.
class TextFaults {
public:
    /// Reads the visible labels of the screen and every label of the world's canvases; each new fault fails the
    /// report, naming `a_screen`.
    void Inspect(std::string_view a_screen, Report& o_report);
    /// Reads only the labels of the world's canvases, and only those with a path and text not read before: cheap
    /// enough for every few frames, to catch the signs that come and go between pictures.
    void InspectWorld(std::string_view a_screen, Report& o_report);
    /// Adds the four counts to the report.
    void Summarise(Report& o_report) const;

private:
    void Judge(std::string_view a_screen, const std::string& a_path, const Label& a_label, bool a_clipped,
               Report& o_report);

    /// The world's labels that have been read, by path and text.
    std::set<std::string> m_readInWorld;
    std::set<std::string> m_clipped;
    std::set<std::string> m_wrapped;
    std::set<std::string> m_undrawable;
    std::set<std::string> m_rawIds;
};

} // namespace Qelvar::Drive
