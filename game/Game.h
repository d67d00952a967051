#pragma once

#include "framework/Framework.h"

/// The game. It speaks the framework's and the platform's vocabulary without a prefix.
namespace Qelvar {

using namespace Corvel;

} // namespace Qelvar
