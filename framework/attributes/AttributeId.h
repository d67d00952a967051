#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// Which attribute is meant: a number above 0. It converts from, and compares with, the game's own enumeration,
/// and content may write it by any name given to `RegisterNames`.
struct AttributeId {
    int value = 0;

    constexpr AttributeId() = default;
    constexpr AttributeId(int a_value) : value(a_value) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    constexpr AttributeId(Enum a_value) : value(static_cast<int>(a_value)) {}

    template <class Enum>
    constexpr Enum As() const {
        return static_cast<Enum>(value);
    }

    constexpr bool operator==(const AttributeId&) const = default;

    /// Takes the names of an enumeration that has `ENUM_NAMES`. Call it before any content is read, by initialising a
    /// constant at namespace scope with it.
    template <class Enum>
    static bool RegisterNames() {
        AddNameSource([](std::string_view a_name) -> std::optional<AttributeId> { return ParseEnum<Enum>(a_name); });
        return true;
    }

    /// From a whole number or a registered name.
    static std::optional<AttributeId> Parse(std::string_view a_text);

    void ReadJson(JsonNode a_node);
    void WriteJson(JsonWriter& a_writer) const;

    using NameSource = std::optional<AttributeId> (*)(std::string_view);

private:
    static void AddNameSource(NameSource a_source);
};

} // namespace Corvel
