#pragma once

#include "platform/text/Bitmap.h"

#include <optional>
#include <string>

namespace Qelvar::Drive {

class Session;

/// What a contact sheet shows. By default that is each subject from three sides.
struct PreviewOptions {
    /// Of models or of templates.
    std::vector<std::string> addresses;
    /// Plays these clips, each over the one before, in a strip of frames.
    std::vector<std::string> clips;
    /// The graph that animates a model; a template has its own.
    std::string animation = "humanoid";
    /// Shows this much of a template's life in a strip of frames.
    float seconds = 0;
    /// Pairs of X and Y: shows the subjects together as the game's camera does when it follows each of these points.
    std::vector<float> places;
};

/// Also prints each subject's size and triangles. Absent, with an error logged, when one cannot be shown.
std::optional<Platform::Bitmap> MakeContactSheet(Session& a_session, const PreviewOptions& a_options);

} // namespace Qelvar::Drive
