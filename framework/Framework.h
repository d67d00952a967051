#pragma once

#include "platform/scene/Component.h"

/// The game framework. It speaks the platform's vocabulary without a prefix.
namespace Corvel {

using namespace Platform;

} // namespace Corvel
