/*
 * Holds the parts of JSON reading and writing that do not depend on a record's type: the store of
 * unlisted members, the check of names, and the readers of numbers, times and colours that the
 * templates call.
 */
#include "platform/core/Json.h"

#include "platform/core/Clock.h"

#include <fmt/format.h>

#include <cmath>

namespace Platform {

void UnknownFields::Keep(std::string_view a_name, JsonNode a_value) {
    // Members read as a, b, a are kept as b, a, with the later value of a.
    Forget(a_name);
    m_members.emplace_back(a_name, a_value.Text());
}

void UnknownFields::Forget(std::string_view a_name) {
    std::erase_if(m_members, [&](const auto& a_member) { return a_member.first == a_name; });
}

void UnknownFields::Write(JsonWriter& a_writer) const {
    for (const auto& [name, text] : m_members) {
        a_writer.Key(name);
        a_writer.Verbatim(text);
    }
}

bool IsPlainName(std::string_view a_name) {
    constexpr std::size_t longest = 64;
    const auto isPlain = [](char a_char) {
        return (a_char >= 'A' && a_char <= 'Z') || (a_char >= 'a' && a_char <= 'z') ||
               (a_char >= '0' && a_char <= '9') || a_char == '_';
    };
    return !a_name.empty() && a_name.size() <= longest && std::ranges::all_of(a_name, isPlain);
}

} // namespace Platform

namespace Platform::Detail {

// Unlike a plain bounded read, this fails on 2.5, or on 300 where the most is 255. The double
// serves only for the check, as it cannot hold every whole number beyond 2^53.
std::int64_t ReadExactInteger(JsonNode a_node, std::int64_t a_min, std::int64_t a_max) {
    const double rough = a_node.AsDouble();
    if (rough != std::trunc(rough) || rough < static_cast<double>(a_min) || rough > static_cast<double>(a_max))
        a_node.Fail(fmt::format("expected a whole number from {} to {}", a_min, a_max));
    return a_node.AsInteger(a_min, a_max);
}

// The comparison goes by the reading alone, so `a_time` has to be in UTC.
DateTime NoLaterThanNow(JsonNode a_node, DateTime a_time) {
    const DateTime now = Clock::UtcNow();
    if (a_time <= now) return a_time;
    a_node.Repaired(fmt::format("{}: {} is later than now, so it reads as now", a_node.Where(), a_node.Text()));
    return now;
}

float ReadFloat(JsonNode a_node) {
    const double value = a_node.AsDouble();
    // A little over the largest float, since its shortest text rounds up.
    constexpr double limit = 3.4028236e38;
    // 3.4028235e38 passes and is clamped to the largest float below; 3.5e38 fails.
    if (std::abs(value) > limit) a_node.Fail("the number is too large");
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

// For three values, 2 gives 2, 2, 2, while a list of two numbers fails.
void ReadFloats(JsonNode a_node, std::span<float> o_values) {
    if (a_node.IsNumber()) {
        std::ranges::fill(o_values, ReadFloat(a_node));
        return;
    }
    const std::vector<JsonNode> items = a_node.Items();
    if (items.size() != o_values.size()) a_node.Fail(fmt::format("expected {} numbers", o_values.size()));
    std::ranges::transform(items, o_values.begin(), ReadFloat);
}

Color ReadColor(JsonNode a_node) {
    if (const std::optional<Color> color = ParseColor(a_node.AsString())) return *color;
    a_node.Fail("expected a colour, #RRGGBB or #RRGGBBAA");
}

} // namespace Platform::Detail
