#pragma once

#include "platform/core/DateTime.h"

/// The calendar clock: the machine's, or a fake one for tests and the driver. The choice and the fake's reading outlast
/// the engine, so that a game can be quit and started again a day later.
namespace Platform::Clock {

DateTime UtcNow();
/// The local time.
DateTime Now();
/// The start of the local day.
DateTime Today();
DateTime ToLocal(DateTime a_utc);

/// Switches to the fake clock, or sets it. From here it follows the engine's real time.
void UseFake(DateTime a_utcNow, int a_localOffsetMinutes = 0);
/// Moves the fake clock, forwards or back.
void Advance(double a_seconds);
void UseReal();

} // namespace Platform::Clock
