#pragma once

#include "framework/Framework.h"

namespace Corvel::ExtensionMethods {

/// How every spawned object is removed: back to its pool if it came from one, else destroyed. A missing or destroyed
/// object is ignored.
void CustomDestroy(Ref<Object> a_object);

} // namespace Corvel::ExtensionMethods
