#pragma once

#include <string>
#include <vector>

namespace Qelvar::Drive {

/// Runs every rule over the running engine's content. Gives what is wrong, each problem once.
std::vector<std::string> CheckContent();

} // namespace Qelvar::Drive
