#pragma once

#include <string>

namespace Qelvar::Drive {

/// Sums up the item stores and where every unit stands: two runs that played alike give the same text.
std::string StateHash();

} // namespace Qelvar::Drive
