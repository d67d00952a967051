#pragma once

namespace Platform {

/// Keeps the graphics driver's one-time allocations out of the leak checker's report. Call it with a context open.
/// Does nothing in a build without the address sanitizer.
void ExcuseDriverLeaks();

} // namespace Platform
