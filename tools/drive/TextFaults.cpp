#include "tools/drive/TextFaults.h"

#include "platform/text/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Label.h"
#include "platform/ui/VisibleWidgets.h"
#include "platform/ui/Widget.h"

#include <regex>

namespace Qelvar::Drive {

namespace {

bool HasUndrawable(const Label& a_label) {
    const auto layout = a_label.Typeset();
    const auto isUnknown = [](const PlacedSprite& a_sprite) { return !FindInlineSprite(a_sprite.name); };
    return !layout->missing.empty() || std::ranges::any_of(layout->sprites, isUnknown);
}

/// A label meant to be read on one line that the layout sets on more: one whose text breaks its line.
bool IsWrapped(const Label& a_label) {
    return a_label.IsOneLine() && a_label.Typeset()->lineCount > 1;
}

/// Capitals joined by an underscore, outside any tag.
bool ShowsRawId(const Label& a_label) {
    static const std::regex Tag("<[^>]*>");
    static const std::regex Id("[A-Z]_[A-Z0-9]");
    return std::regex_search(std::regex_replace(a_label.Text(), Tag, ""), Id);
}

/// The enabled labels with a text in a canvas's laid-out tree.
void CollectLabels(const Widget& a_widget, std::vector<const Label*>& o_labels) {
    const Label* label = a_widget.GetComponent<Label>();
    if (label && label->IsEnabled() && !label->Text().empty()) o_labels.push_back(label);
    for (const Ref<Widget>& child : a_widget.Children())
        if (child) CollectLabels(*child, o_labels);
}

} // namespace

void TextFaults::Inspect(std::string_view a_screen, Report& o_report) {
    for (const VisibleWidget& seen : VisibleWidgets())
        if (seen.label) Judge(a_screen, seen.path, *seen.label, seen.textClipped, o_report);

    InspectWorld(a_screen, o_report);
}

void TextFaults::InspectWorld(std::string_view a_screen, Report& o_report) {
    // The signs and names above the world's things, whether this picture shows them or a walk there would.
    std::vector<const Label*> inWorld;
    for (const Canvas* canvas : EngineState<Canvases>().InWorld()) CollectLabels(canvas->Root(), inWorld);
    for (const Label* label : inWorld) {
        std::string path = label->GetObject().Path();
        if (m_readInWorld.insert(fmt::format("{} \"{}\"", path, label->Text())).second)
            Judge(a_screen, path, *label, label->Typeset()->overflows, o_report);
    }
}

void TextFaults::Summarise(Report& o_report) const {
    o_report.Add("clipped_labels", m_clipped.size());
    o_report.Add("wrapped_labels", m_wrapped.size());
    o_report.Add("missing_glyphs", m_undrawable.size());
    o_report.Add("raw_ids", m_rawIds.size());
}

void TextFaults::Judge(std::string_view a_screen, const std::string& a_path, const Label& a_label, bool a_clipped,
                       Report& o_report) {
    const std::string label = fmt::format("{} \"{}\"", a_path, a_label.Text());
    const auto complain = [&](bool a_faulty, std::set<std::string>& o_known, std::string_view a_fault) {
        if (a_faulty && o_known.insert(label).second) o_report.Fail(fmt::format("{}: {} {}", a_screen, label, a_fault));
    };
    complain(a_clipped, m_clipped, "is cut off");
    complain(IsWrapped(a_label), m_wrapped, "wraps onto another line");
    complain(HasUndrawable(a_label), m_undrawable, "cannot be drawn whole");
    complain(ShowsRawId(a_label), m_rawIds, "shows an id");
}

} // namespace Qelvar::Drive
