#pragma once

#include "platform/core/JsonNode.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <limits>
#include <span>

// Reads and writes values by their type: numbers, texts, enumerations, vectors, colours, lists, arrays, maps,
// `std::optional`, `std::shared_ptr` and records that list their fields. A type with a form of its own has the members
// `void ReadJson(JsonNode)` and `void WriteJson(JsonWriter&) const`, which may call `ReadFields` and `WriteFields`;
// one that cannot have members specialises `JsonReader`.

namespace Platform {

template <class T>
struct JsonReader {};

template <class T>
void ReadValue(JsonNode a_node, T& o_value);

template <class T>
void WriteValue(JsonWriter& a_writer, const T& a_value);

/// The members of a saved object that its record does not list, as they were read, to be written back after the
/// listed ones. A record keeps them in a member `unknownFields` of this type, which it does not list.
class UnknownFields {
public:
    /// A second member of the same name replaces the first.
    void Keep(std::string_view a_name, JsonNode a_value);
    /// For a member that the record writes of itself and does not read.
    void Forget(std::string_view a_name);
    void Write(JsonWriter& a_writer) const;
    bool Empty() const { return m_members.empty(); }

    bool operator==(const UnknownFields&) const = default;

private:
    /// Names and JSON texts, in saved order.
    std::vector<std::pair<std::string, std::string>> m_members;
};

/// Runs `a_read`, which reads `a_place` or a part of it. In a saved record, what does not read is logged once, saying
/// what became of it (`a_outcome`, such as "the entry was dropped"), is counted on the document and gives false.
/// Content stays strict: its errors go on to stop the reading.
template <class Read>
bool TolerateRead(JsonNode a_place, std::string_view a_outcome, Read&& a_read) {
    if (a_place.IsAuthored()) {
        a_read();
        return true;
    }
    try {
        a_read();
        return true;
    } catch (const ReadError& error) {
        // Only the first fault of a part is told: what it did to the rest, the outcome says.
        const std::string where = a_place.Where();
        const std::string_view what = error.what();
        if (what.starts_with(where + ":"))
            a_place.Repaired(fmt::format("{}; {}", what, a_outcome));
        else
            a_place.Repaired(fmt::format("{}; {} at {}", what, a_outcome, a_place.Path()));
        return false;
    }
}

namespace Detail {

template <class T>
concept KeepsUnknownFields = requires(T& a_record) {
    { a_record.unknownFields } -> std::same_as<UnknownFields&>;
};

/// A record may name the fields that say what it is (`static constexpr std::array IdentityFields`): in a saved record
/// one of them that does not read costs the whole record, which its list then drops.
template <class T>
bool IsIdentityField(std::string_view a_name) {
    if constexpr (requires { T::IdentityFields; })
        return std::ranges::find(T::IdentityFields, a_name) != std::ranges::end(T::IdentityFields);
    else
        return false;
}

} // namespace Detail

/// False when the record has no such field.
template <HasFields T>
bool ReadField(std::string_view a_name, JsonNode a_node, T& o_record) {
    bool found = false;
    ForEachField<T>([&](std::string_view a_field, auto a_member) {
        if (found || a_field != a_name) return;
        ReadValue(a_node, o_record.*a_member);
        found = true;
    });
    return found;
}

/// One member of an object. In a saved record a listed field that does not read keeps its default, unless it says what
/// the record is, and a member that the record does not list is kept when the record keeps unknown fields. Content
/// fails on a member that the record does not list.
template <HasFields T>
void ReadMember(std::string_view a_name, JsonNode a_node, T& o_record) {
    bool found = false;
    ForEachField<T>([&](std::string_view a_field, auto a_member) {
        if (found || a_field != a_name) return;
        found = true;
        if (Detail::IsIdentityField<T>(a_name)) return ReadValue(a_node, o_record.*a_member);
        const bool isRead =
            TolerateRead(a_node, "it keeps its default", [&] { ReadValue(a_node, o_record.*a_member); });
        if (isRead) return;
        if constexpr (std::default_initializable<T>)
            o_record.*a_member = T().*a_member;
        else
            o_record.*a_member = {};
    });
    if (found) return;
    if (a_node.IsAuthored()) a_node.Fail("unknown field");
    if constexpr (Detail::KeepsUnknownFields<T>) o_record.unknownFields.Keep(a_name, a_node);
}

/// Fields that the node does not name keep their values.
template <HasFields T>
void ReadFields(JsonNode a_node, T& o_record) {
    for (const auto& [name, value] : a_node.Members()) ReadMember(name, value, o_record);
}

/// The listed members alone, without the braces.
template <HasFields T>
void WriteListedFields(JsonWriter& a_writer, const T& a_record) {
    ForEachField<T>([&](std::string_view a_field, auto a_member) { a_writer.Member(a_field, a_record.*a_member); });
}

/// The members alone, without the braces: the listed ones, and then those that the record keeps unknown.
template <HasFields T>
void WriteFields(JsonWriter& a_writer, const T& a_record) {
    WriteListedFields(a_writer, a_record);
    if constexpr (Detail::KeepsUnknownFields<T>) a_record.unknownFields.Write(a_writer);
}

namespace Detail {

template <class T>
concept JsonMap = requires { typename T::mapped_type; };

template <class T>
concept JsonVector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;

template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept JsonShared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

float ReadFloat(JsonNode a_node);
/// A list of exactly that many numbers, or one number for all.
void ReadFloats(JsonNode a_node, std::span<float> o_values);
Color ReadColor(JsonNode a_node);

template <class Enum>
Enum EnumFromText(JsonNode a_place, std::string_view a_text) {
    int bits = 0;
    const std::vector<std::string_view> names = Split(a_text, '|');
    for (const std::string_view name : names) {
        const std::optional<Enum> value = ParseEnum<Enum>(Trim(name));
        constexpr bool isFlags = requires(Enum a_flags) { a_flags | a_flags; };
        if (!value || (names.size() > 1 && !isFlags)) a_place.Fail("unknown name \"" + std::string(a_text) + '"');
        bits |= static_cast<int>(*value);
    }
    return static_cast<Enum>(bits);
}

template <class Key>
Key KeyFromText(JsonNode a_place, std::string_view a_text) {
    if constexpr (std::is_enum_v<Key>) {
        return EnumFromText<Key>(a_place, a_text);
    } else if constexpr (std::is_integral_v<Key>) {
        const std::optional<int> number = ParseInt(a_text);
        if (!number) a_place.Fail("the key is not a whole number");
        return *number;
    } else {
        return Key(a_text);
    }
}

template <class Key>
std::string KeyText(const Key& a_key) {
    if constexpr (std::is_enum_v<Key>)
        return std::string(EnumName(a_key));
    else if constexpr (std::is_integral_v<Key>)
        return std::to_string(a_key);
    else
        return a_key;
}

} // namespace Detail

/// Null reads as an empty text, list, map, optional or pointer. Enumerations read from names or numbers.
template <class T>
void ReadValue(JsonNode a_node, T& o_value) {
    if constexpr (requires { JsonReader<T>::Read(a_node, o_value); }) {
        JsonReader<T>::Read(a_node, o_value);
    } else if constexpr (requires { o_value.ReadJson(a_node); }) {
        o_value.ReadJson(a_node);
    } else if constexpr (HasFields<T>) {
        ReadFields(a_node, o_value);
    } else if constexpr (std::same_as<T, bool>) {
        o_value = a_node.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        o_value = static_cast<T>(a_node.AsInteger(std::numeric_limits<T>::min(), max));
    } else if constexpr (std::same_as<T, float>) {
        o_value = Detail::ReadFloat(a_node);
    } else if constexpr (std::same_as<T, double>) {
        o_value = a_node.AsDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        o_value = a_node.IsNull() ? std::string_view() : a_node.AsString();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (a_node.IsString() || a_node.IsAuthored()) {
                o_value = Detail::EnumFromText<T>(a_node, a_node.AsString());
                return;
            }
        }
        o_value = static_cast<T>(a_node.As<std::underlying_type_t<T>>());
    } else if constexpr (Detail::JsonVector<T>) {
        float values[T::length()];
        Detail::ReadFloats(a_node, values);
        for (int i = 0; i < T::length(); ++i) o_value[i] = values[i];
    } else if constexpr (std::same_as<T, Quat>) {
        o_value = FromEuler(a_node.As<Vec3>());
    } else if constexpr (std::same_as<T, Color>) {
        o_value = Detail::ReadColor(a_node);
    } else if constexpr (Detail::JsonOptional<T>) {
        o_value = a_node.IsNull() ? T() : T(a_node.As<typename T::value_type>());
    } else if constexpr (Detail::JsonShared<T>) {
        auto record = a_node.IsNull() ? nullptr : std::make_shared<std::remove_const_t<typename T::element_type>>();
        if (record) ReadValue(a_node, *record);
        o_value = std::move(record);
    } else if constexpr (Detail::JsonMap<T>) {
        // In a saved record an entry that does not read costs itself alone.
        o_value.clear();
        if (a_node.IsNull()) return;
        for (const auto& [key, value] : a_node.Members()) {
            TolerateRead(value, "the entry was dropped", [&] {
                auto entry = typename T::mapped_type();
                ReadValue(value, entry);
                o_value[Detail::KeyFromText<typename T::key_type>(value, key)] = std::move(entry);
            });
        }
    } else if constexpr (requires { o_value.emplace_back(); }) {
        o_value.clear();
        if (a_node.IsNull()) return;
        for (const JsonNode item : a_node.Items())
            if (!TolerateRead(item, "the entry was dropped", [&] { ReadValue(item, o_value.emplace_back()); }))
                o_value.pop_back();
    } else {
        const std::vector<JsonNode> items = a_node.Items();
        if (items.size() != std::size(o_value))
            a_node.Fail("expected " + std::to_string(std::size(o_value)) + " entries");
        for (std::size_t i = 0; i < items.size(); ++i) ReadValue(items[i], o_value[i]);
    }
}

/// Enumerations are written as numbers.
template <class T>
void WriteValue(JsonWriter& a_writer, const T& a_value) {
    if constexpr (requires { a_value.WriteJson(a_writer); }) {
        a_value.WriteJson(a_writer);
    } else if constexpr (HasFields<T>) {
        a_writer.BeginObject();
        WriteFields(a_writer, a_value);
        a_writer.EndObject();
    } else if constexpr (std::same_as<T, bool>) {
        a_writer.Bool(a_value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        a_writer.Integer(static_cast<std::int64_t>(a_value));
    } else if constexpr (std::is_floating_point_v<T>) {
        a_writer.Number(a_value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        a_writer.String(a_value);
    } else if constexpr (Detail::JsonOptional<T> || Detail::JsonShared<T>) {
        if (a_value)
            WriteValue(a_writer, *a_value);
        else
            a_writer.Null();
    } else if constexpr (Detail::JsonMap<T>) {
        a_writer.BeginObject();
        for (const auto& [key, value] : a_value) a_writer.Member(Detail::KeyText(key), value);
        a_writer.EndObject();
    } else {
        a_writer.BeginArray();
        for (const auto& item : a_value) WriteValue(a_writer, item);
        a_writer.EndArray();
    }
}

template <class T>
T JsonNode::As() const {
    T value{};
    ReadValue(*this, value);
    return value;
}

template <class T>
void JsonWriter::Member(std::string_view a_key, const T& a_value) {
    Key(a_key);
    WriteValue(*this, a_value);
}

template <class T>
std::string ToJson(const T& a_value) {
    JsonWriter writer;
    WriteValue(writer, a_value);
    return writer.Text();
}

/// Reads a saved record. Throws `ReadError`, which calls the text `a_name`.
template <class T>
T FromJson(std::string_view a_text, std::string a_name = "record") {
    return JsonDocument(a_text, std::move(a_name), EJsonSource::Saved).Root().As<T>();
}

} // namespace Platform
