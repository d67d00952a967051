#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class JsonNode;
class JsonWriter;

/// A date and time of day in the years 1 to 9999, to 100 ns; zero is 1 January of year 1. Arithmetic stops at the ends
/// of that range. Comparisons and differences go by the reading alone: convert with `Clock` before mixing local and
/// UTC.
class DateTime {
public:
    /// Patterns know yyyy, MM, dd, HH, mm and ss; any other character stands for itself.
    static constexpr std::string_view DefaultPattern = "MM/dd/yyyy HH:mm:ss";

    constexpr DateTime() = default;

    /// Nothing when there is no such date or time.
    static std::optional<DateTime> FromParts(int a_year, int a_month, int a_day, int a_hour = 0, int a_minute = 0,
                                             int a_second = 0);
    static DateTime FromUnixSeconds(double a_seconds);
    /// Nothing unless the whole text matches the pattern.
    static std::optional<DateTime> Parse(std::string_view a_text, std::string_view a_pattern = DefaultPattern);
    /// "2024-05-10T22:00:00", with or without a fraction. A time with "Z" or an offset comes back as UTC.
    static std::optional<DateTime> ParseIso(std::string_view a_text);

    std::string ToString(std::string_view a_pattern = DefaultPattern) const;
    /// Has a fraction only when there is one, and "Z" when the time is UTC.
    std::string ToIso() const;

    void ReadJson(JsonNode a_node);
    void WriteJson(JsonWriter& a_writer) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    double UnixSeconds() const;
    bool IsZero() const { return m_ticks == 0; }
    bool IsUtc() const { return m_utc; }

    /// The same reading, marked as UTC or as local.
    DateTime AsUtc() const { return {m_ticks, true}; }
    DateTime AsLocal() const { return {m_ticks, false}; }
    /// The start of the day.
    DateTime Date() const;
    DateTime AddSeconds(double a_seconds) const;
    DateTime AddHours(double a_hours) const { return AddSeconds(a_hours * 3600); }
    DateTime AddDays(double a_days) const { return AddHours(a_days * 24); }
    /// Negative when `a_earlier` is later.
    double SecondsSince(DateTime a_earlier) const;

    bool operator==(const DateTime& a_other) const { return m_ticks == a_other.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& a_other) const { return m_ticks <=> a_other.m_ticks; }

private:
    constexpr DateTime(std::int64_t a_ticks, bool a_utc) : m_ticks(a_ticks), m_utc(a_utc) {}

    DateTime AddTicks(std::int64_t a_ticks) const;

    std::int64_t m_ticks = 0;
    bool m_utc = false;
};

} // namespace Platform
