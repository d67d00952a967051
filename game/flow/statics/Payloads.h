#pragma once

#include "game/Game.h"

namespace Qelvar {

/// A number of a payload, in which a comma may stand for the decimal point.
inline std::optional<float> ParseDecimal(std::string_view a_text) {
    std::string text(a_text);
    std::ranges::replace(text, ',', '.');
    return ParseFloat(text);
}

} // namespace Qelvar
