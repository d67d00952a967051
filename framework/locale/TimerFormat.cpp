/*
 * Splits seconds into days, hours, minutes and seconds and writes a run of neighbouring units as
 * text. Each formatter builds a Duration, asks it for the first unit to show, and has Text join
 * the units up to a last one. The default postfixes live in shared engine state, so
 * SetTimePostfixes changes what later calls return.
 */
#include "framework/locale/TimerFormat.h"

#include "platform/core/EngineState.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Corvel::TimerFormat {
namespace {

enum EUnit : size_t { Days, Hours, Minutes, Seconds };

struct CurrentPostfixes {
    Postfixes ids{"d", "h", "m", "s"};
};

/// A duration in whole units, each with the duration's sign.
class Duration {
public:
    explicit Duration(double a_seconds) {
        // Casting NaN or a double beyond the int64_t range is undefined, so NaN becomes 0 and
        // other values, infinities too, are clamped first; the cast then cuts towards zero.
        constexpr double Longest = 1e18;
        const auto whole = std::isnan(a_seconds) ? 0 : static_cast<int64_t>(std::clamp(a_seconds, -Longest, Longest));
        m_amounts = {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
    }

    /// The largest unit that is not zero, but none smaller than `a_smallest`.
    size_t LeadingUnit(EUnit a_smallest) const {
        size_t unit = Days;
        while (unit < a_smallest && m_amounts[unit] == 0) ++unit;
        return unit;
    }

    std::string Text(size_t a_first, size_t a_last, int a_digits, const Postfixes& a_postfixes,
                     char a_separator = ' ') const {
        std::string text;
        for (size_t unit = a_first; unit <= a_last; ++unit) {
            if (unit != a_first) text += a_separator;
            // The sign stands before the padding and takes none of its digits, and each unit that
            // is not zero carries it: -3,725 s in LongTime gives "-01h -02m -05s".
            if (m_amounts[unit] < 0) text += '-';
            text += fmt::format("{:0{}}{}", std::abs(m_amounts[unit]), a_digits, a_postfixes[unit]);
        }
        return text;
    }

private:
    std::array<int64_t, 4> m_amounts;
};

std::string TwoUnits(double a_seconds, int a_digits, const Postfixes& a_postfixes) {
    const Duration duration(a_seconds);
    // Stopping at minutes keeps unit + 1 within the four units: 59 s shows minutes and seconds.
    const size_t unit = duration.LeadingUnit(Minutes);
    return duration.Text(unit, unit + 1, a_digits, a_postfixes);
}

} // namespace

const Postfixes& TimeIds() {
    return Platform::EngineState<CurrentPostfixes>().ids;
}

void SetTimePostfixes(std::span<const std::string_view> a_ids) {
    Postfixes& ids = Platform::EngineState<CurrentPostfixes>().ids;
    if (a_ids.size() >= ids.size()) std::ranges::copy(a_ids.first(ids.size()), ids.begin());
}

std::string OneDigitTime(double a_seconds) {
    const Duration duration(a_seconds);
    const size_t unit = duration.LeadingUnit(Seconds);
    return duration.Text(unit, unit, 1, TimeIds());
}

std::string ShortTime_ZeroesFree(double a_seconds) {
    // One digit drops the padding, not the units that are zero: 3,600 s gives "1h 0m".
    return TwoUnits(a_seconds, 1, TimeIds());
}

std::string ShortTime(double a_seconds, const Postfixes& a_postfixes) {
    return TwoUnits(a_seconds, 2, a_postfixes);
}

std::string LongTime(double a_seconds, const Postfixes& a_postfixes) {
    const Duration duration(a_seconds);
    return duration.Text(duration.LeadingUnit(Hours), Seconds, 2, a_postfixes);
}

std::string TimeWithoutLocale(double a_seconds) {
    const Duration duration(a_seconds);
    return duration.Text(duration.LeadingUnit(Minutes), Seconds, 2, {}, ':');
}

} // namespace Corvel::TimerFormat
