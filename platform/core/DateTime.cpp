/*
 * Keeps a moment as a count of 100-nanosecond ticks since the start of year 1, with a mark for
 * UTC, and converts it to and from calendar fields, Unix seconds and text. Parsing eats a view of
 * the text from the front with the Take helpers, and FromParts then checks the fields. Additions
 * end in AddTicks, which holds the count within years 1 to 9999, so the calendar getters can rely
 * on a count that is not negative.
 */
#include "platform/core/DateTime.h"

#include "platform/core/JsonNode.h"
#include "platform/core/JsonWriter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace Platform {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
constexpr chrono::sys_days FirstDay = chrono::year{1} / 1 / 1;
// The last tick of year 9999. Twice this still fits in 64 bits, which AddSeconds and AddTicks rely
// on.
constexpr std::int64_t LastTick = (chrono::sys_days{chrono::year{10'000} / 1 / 1} - FirstDay).count() * TicksPerDay - 1;
// A default sys_days is 1 January 1970, which lies 719,162 days after the first day.
constexpr std::int64_t UnixEpochTick = (chrono::sys_days{} - FirstDay).count() * TicksPerDay;

constexpr std::string_view IsoPattern = "yyyy-MM-ddTHH:mm:ss";
// The order is that of the parts in Parse and ToString and of FromParts' parameters, so all must
// change together. Case tells months (MM) from minutes (mm).
constexpr std::array<std::string_view, 6> Fields = {"yyyy", "MM", "dd", "HH", "mm", "ss"};

chrono::year_month_day CalendarDay(std::int64_t a_ticks) {
    return FirstDay + chrono::days{a_ticks / TicksPerDay};
}

std::optional<std::size_t> LeadingField(std::string_view a_pattern) {
    for (std::size_t i = 0; i < Fields.size(); ++i)
        if (a_pattern.starts_with(Fields[i])) return i;
    return std::nullopt;
}

bool Take(std::string_view& o_text, char a_character) {
    // The text is shortened only on a match, so a caller can go on to try another character.
    if (!o_text.starts_with(a_character)) return false;
    o_text.remove_prefix(1);
    return true;
}

std::optional<int> TakeDigits(std::string_view& o_text, std::size_t a_count) {
    if (o_text.size() < a_count) return std::nullopt;
    int value = 0;
    for (char digit : o_text.substr(0, a_count)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    o_text.remove_prefix(a_count);
    return value;
}

/// Digits finer than a tick are dropped.
std::optional<std::int64_t> TakeFractionTicks(std::string_view& o_text) {
    // No point means a fraction of zero, which is valid, whereas a point without digits leaves
    // `ticks` empty and fails.
    if (!Take(o_text, '.')) return 0;
    std::optional<std::int64_t> ticks;
    // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. After the seventh digit the
    // weight is 0, so further digits are consumed but add nothing.
    for (std::int64_t weight = TicksPerSecond / 10; auto digit = TakeDigits(o_text, 1); weight /= 10)
        ticks = ticks.value_or(0) + *digit * weight;
    return ticks;
}

/// "Z", "+02", "+0200" or "-02:30".
std::optional<int> ParseOffsetSeconds(std::string_view a_text) {
    if (a_text == "Z") return 0;
    const bool west = Take(a_text, '-');
    if (!west && !Take(a_text, '+')) return std::nullopt;
    const auto hours = TakeDigits(a_text, 2);
    // Minutes may be left out only when nothing follows the hours: "+02" passes, but "+02:" has
    // promised two more digits and fails.
    const auto minutes = Take(a_text, ':') || !a_text.empty() ? TakeDigits(a_text, 2) : 0;
    if (!hours || !minutes || *hours > 23 || *minutes > 59 || !a_text.empty()) return std::nullopt;
    // "-02:30" gives -(7200 + 1800) = -9000 seconds.
    return (*hours * 3600 + *minutes * 60) * (west ? -1 : 1);
}

} // namespace

std::optional<DateTime> DateTime::FromParts(int a_year, int a_month, int a_day, int a_hour, int a_minute,
                                            int a_second) {
    const auto within = [](int a_value, int a_first, int a_last) { return a_value >= a_first && a_value <= a_last; };
    if (!within(a_year, 1, 9999) || !within(a_month, 1, 12) || !within(a_day, 1, 31)) return std::nullopt;
    if (!within(a_hour, 0, 23) || !within(a_minute, 0, 59) || !within(a_second, 0, 59)) return std::nullopt;
    const chrono::year_month_day day = chrono::year{a_year} / a_month / a_day;
    // The ranges above let 30 February through; only the calendar check knows the length of each
    // month.
    if (!day.ok()) return std::nullopt;
    const std::int64_t days = (chrono::sys_days{day} - FirstDay).count();
    return DateTime{days * TicksPerDay + (a_hour * 3600 + a_minute * 60 + a_second) * TicksPerSecond, false};
}

DateTime DateTime::FromUnixSeconds(double a_seconds) {
    return DateTime{UnixEpochTick, true}.AddSeconds(a_seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view a_text, std::string_view a_pattern) {
    // Fields that the pattern lacks keep these values: "07:30" read with "HH:mm" is half past
    // seven on 1 January of year 1.
    std::array parts = {1, 1, 1, 0, 0, 0};
    while (!a_pattern.empty()) {
        if (const auto field = LeadingField(a_pattern)) {
            const auto value = TakeDigits(a_text, Fields[*field].size());
            if (!value) return std::nullopt;
            parts[*field] = *value;
            a_pattern.remove_prefix(Fields[*field].size());
        } else {
            if (!Take(a_text, a_pattern.front())) return std::nullopt;
            a_pattern.remove_prefix(1);
        }
    }
    // Text left over after the pattern is an error, not ignored.
    if (!a_text.empty()) return std::nullopt;
    return FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view a_text) {
    // A text shorter than the pattern fails here, so the removal below never runs past its end.
    const auto whole = Parse(a_text.substr(0, IsoPattern.size()), IsoPattern);
    if (!whole) return std::nullopt;
    a_text.remove_prefix(IsoPattern.size());
    const auto fraction = TakeFractionTicks(a_text);
    if (!fraction) return std::nullopt;
    // Without an offset the time is not marked as UTC, since the text does not say which zone it
    // means.
    if (a_text.empty()) return whole->AddTicks(*fraction);
    const auto offset = ParseOffsetSeconds(a_text);
    if (!offset) return std::nullopt;
    // Local time is ahead of UTC to the east, so the offset is taken off: 12:00+02:00 becomes
    // 10:00 UTC.
    return whole->AddTicks(*fraction - *offset * TicksPerSecond).AsUtc();
}

std::string DateTime::ToString(std::string_view a_pattern) const {
    const std::array parts = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!a_pattern.empty()) {
        if (const auto field = LeadingField(a_pattern)) {
            // Pads with zeros to the field's own width, so March under "MM" is "03".
            text += fmt::format("{:0{}}", parts[*field], Fields[*field].size());
            a_pattern.remove_prefix(Fields[*field].size());
        } else {
            text += a_pattern.front();
            a_pattern.remove_prefix(1);
        }
    }
    return text;
}

std::string DateTime::ToIso() const {
    std::string text = ToString(IsoPattern);
    if (const std::int64_t fraction = m_ticks % TicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // Cuts ".2500000" to ".25". The fraction is not zero here, so a digit always remains after
        // the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (m_utc) text += 'Z';
    return text;
}

void DateTime::ReadJson(JsonNode a_node) {
    const auto time = ParseIso(a_node.AsString());
    if (!time) a_node.Fail("expected an ISO 8601 date and time");
    *this = *time;
}

void DateTime::WriteJson(JsonWriter& a_writer) const {
    a_writer.String(ToIso());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(m_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(m_ticks / TicksPerSecond / 3600 % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(m_ticks / TicksPerSecond / 60 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(m_ticks / TicksPerSecond % 60);
}

double DateTime::UnixSeconds() const {
    return SecondsSince({UnixEpochTick, true});
}

DateTime DateTime::Date() const {
    // Drops the time of day and keeps the UTC mark, so a local time gives the start of the local
    // day.
    return {m_ticks - m_ticks % TicksPerDay, m_utc};
}

DateTime DateTime::AddSeconds(double a_seconds) const {
    // NaN would slip through the clamp and has no integer to round to, so it leaves the time
    // unchanged.
    if (std::isnan(a_seconds)) return *this;
    constexpr auto Span = static_cast<double>(LastTick);
    // Clamped before rounding, because a huge or infinite value would not fit the integer; a span
    // of the whole calendar already reaches either end from anywhere.
    return AddTicks(std::llround(std::clamp(a_seconds * TicksPerSecond, -Span, Span)));
}

double DateTime::SecondsSince(DateTime a_earlier) const {
    // Subtracts as integers first, so that nearby times keep their full precision. The UTC marks
    // are not compared, so both times should be of the same kind.
    return static_cast<double>(m_ticks - a_earlier.m_ticks) / TicksPerSecond;
}

DateTime DateTime::AddTicks(std::int64_t a_ticks) const {
    return {std::clamp<std::int64_t>(m_ticks + a_ticks, 0, LastTick), m_utc};
}

} // namespace Platform
