#pragma once

namespace Platform::Log {

/// While off, only errors are printed; a `Capture` still gets every line. It is on again when the engine ends.
void SetVerbose(bool a_on);

/// From now until the engine ends, nothing is written, captured or counted: for a run that has said its last word.
void Silence();

} // namespace Platform::Log
