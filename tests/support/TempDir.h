#pragma once

#include "platform/core/TempDir.h"

namespace Tests {

using Platform::TempDir;

} // namespace Tests
