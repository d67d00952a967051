/*
 * Lays out a scene of labels, most with one fault each, and checks the totals that the inspection
 * writes to the report. The scene goes into an overlay before the launch, since the session starts
 * in it, and the frames come before the inspection.
 */
#include "tools/drive/TextFaults.h"
#include "tests/support/ContentDir.h"
#include "tools/drive/Report.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Qelvar::Drive;
using namespace testing;

/// A label of each fault, and one without, on the screen and over the world.
constexpr std::string_view Labels = R"({ "components": { "Canvas": {} },
  "children": {
    "Fine": { "components": { "Widget": { "m_anchor": "TOP", "m_size": [600, 100] }, "Label": { "m_text": "Go" } } },
    "Unwrapped": {
      "components": { "Widget": { "m_size": [600, 200] }, "Label": { "m_text": "Go<br>now", "m_wrap": false } } },
    "Low": { "components": { "Widget": { "m_anchor": "BOTTOM", "m_size": [600, 100] }, "Label": { "m_text": "Go<br>now" } } },
    "Long": {
      "components": { "Widget": { "m_anchor": "LEFT", "m_size": [200, 100] },
                      "Label": { "m_text": "Far too many words for this", "m_wrap": false } } },
    "Id": { "components": { "Widget": { "m_anchor": "RIGHT", "m_size": [400, 100] }, "Label": { "m_text": "SID_GO" } } },
    "Odd": {
      "components": { "Widget": { "m_anchor": "TOP_LEFT", "m_size": [400, 100] },
                      "Label": { "m_text": "Go <sprite name=NOTHING>" } } },
    "Sign": {
      "components": { "Canvas": { "m_space": "WORLD" }, "Widget": { "m_size": [200, 60] },
                      "Label": { "m_text": "A sign far too long for its board", "m_wrap": false } } } } })";

// Clipped are Long and Sign, wrapped are Unwrapped and Low, Odd names a sprite that does not
// exist, and Id shows its raw id. That makes six faults for six labels, and Fine adds none.
TEST(TextFaults, CountEachFaultyLabelOnceAndAOneLineLabelSetOnTwoLinesAsWrapped) {
    ContentDir overlay;
    overlay.Write("scenes/Labels.json", Labels);
    Log::Capture log;
    Session session({.launch = {.contentDirs = {"content", overlay.Path()}, .size = {{540, 960}}, .scene = "Labels"}});
    session.Frames();

    TextFaults faults;
    Report report;
    // The second pass meets the same labels and must not double the totals. The reported failure
    // keeps the name of the screen where it was first seen.
    for (const char* screen : {"first", "again"}) faults.Inspect(screen, report);
    faults.Summarise(report);
    const std::string line = report.Close(session);
    EXPECT_THAT(line, HasSubstr(R"("clipped_labels":2,"wrapped_labels":2,"missing_glyphs":1,"raw_ids":1,)"));
    EXPECT_THAT(line, HasSubstr(R"("failure":"first: Labels/Unwrapped \"Go<br>now\" wraps onto)"));
}

} // namespace
} // namespace Tests
