#pragma once

#include "game/flow/statics/AttributeReads.h"

namespace Tests {

/// Each as "NAME [MIN < CURRENT > MAX]", which reads well in an expectation and in a failure.
inline std::vector<std::string> Texts(const std::vector<Corvel::Attribute>& a_attributes) {
    std::vector<std::string> texts;
    std::ranges::transform(a_attributes, std::back_inserter(texts), Qelvar::QelvarStatics::AttributeToString);
    return texts;
}

} // namespace Tests
