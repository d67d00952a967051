#pragma once

namespace Platform::Log {

/// While off, only errors are printed; a `Capture` still gets every line. It is on again when the engine ends.
void SetVerbose(bool a_on);

} // namespace Platform::Log
