#pragma once

#include <string>

namespace Platform {

/// A random identifier as 32 lower-case hexadecimal digits in groups of 8-4-4-4-12. Leaves the game's seeded random
/// numbers alone.
std::string NewGuid();

} // namespace Platform
