#pragma once

namespace Platform {

/// From now to the engine's end, prints each change of the keys and of the focus.
void TraceInput();

} // namespace Platform
