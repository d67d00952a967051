#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// Durations in seconds as short texts. The examples are for 93,784 s; what is left of the last unit is dropped.
namespace Corvel::TimerFormat {

/// For days, hours, minutes and seconds.
using Postfixes = std::array<std::string, 4>;

/// The postfixes in use, which the locale sets.
const Postfixes& TimeIds();
/// Fewer than four are ignored.
void SetTimePostfixes(std::span<const std::string_view> a_ids);

/// "1d"
std::string OneDigitTime(double a_seconds);
/// "1d 2h"; below an hour, always minutes and seconds.
std::string ShortTime_ZeroesFree(double a_seconds);
/// "01d 02h"
std::string ShortTime(double a_seconds, const Postfixes& a_postfixes = TimeIds());
/// "01d 02h 03m 04s"; the days only when there are any.
std::string LongTime(double a_seconds, const Postfixes& a_postfixes = TimeIds());
/// "01:02:03:04"; below an hour, "03:04".
std::string TimeWithoutLocale(double a_seconds);

} // namespace Corvel::TimerFormat
