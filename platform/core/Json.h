#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/JsonNode.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <functional>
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
/// listed ones. A record keeps them in a member `unknownFields` of this type, which it does not list. It also tells
/// whether reading the object mended or dropped anything in it, which was told then.
class UnknownFields {
public:
    /// A second member of the same name replaces the first.
    void Keep(std::string_view a_name, JsonNode a_value);
    /// For a member that the record writes of itself and does not read.
    void Forget(std::string_view a_name);
    void Write(JsonWriter& a_writer) const;
    bool Empty() const { return m_members.empty(); }

    /// What is made of such an object afterwards follows from what was told, and needs no word of its own.
    bool IsMended() const { return m_isMended; }
    void SetMended() { m_isMended = true; }

    bool operator==(const UnknownFields& a_other) const { return m_members == a_other.m_members; }

private:
    /// Names and JSON texts, in saved order.
    std::vector<std::pair<std::string, std::string>> m_members;
    bool m_isMended = false;
};

/// A field's bounds in a saved record, where a whole number beyond them reads as the nearest one, with one warning.
struct FieldBounds {
    std::string_view name;
    std::int64_t min = 0;
    std::int64_t max = 0;
};

/// How a record reads and writes a listed field in a saved form of its own, and what it writes of itself. Each hook
/// gives true when it took the field, which the reader or writer then leaves alone.
struct SavedForm {
    std::function<bool(std::string_view, JsonNode)> read;
    /// Writes the member, name and value.
    std::function<bool(std::string_view, JsonWriter&)> write;
    /// Members after the listed ones and before the unknown ones.
    std::function<void(JsonWriter&)> writeOwn;
};

/// A saved key that names an entry: types and ids end up in addresses and in rich text. A key that is not one costs
/// its entry, and that is the only thing that costs an entry that reads as an object.
bool IsPlainName(std::string_view a_name);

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

template <class T, class List>
bool IsListed(const List& a_list, std::string_view a_name) {
    return std::ranges::find(a_list, a_name) != std::ranges::end(a_list);
}

/// A record may name the fields that say what it is (`static constexpr std::array IdentityFields`). In a saved record
/// one of them that does not read, or a number beyond its bounds, is never guessed at: it stays as the record was
/// before the reading, for the owner of the entry to work out from its key, its place or the rest of it.
template <class T>
bool IsIdentityField(std::string_view a_name) {
    if constexpr (requires { T::IdentityFields; })
        return IsListed<T>(T::IdentityFields, a_name);
    else
        return false;
}

/// A record may name bounds of its whole numbers (`static constexpr std::array Bounds` of `FieldBounds`).
template <class T>
std::optional<FieldBounds> BoundsOf(std::string_view a_name) {
    if constexpr (requires { T::Bounds; }) {
        const auto found = std::ranges::find(T::Bounds, a_name, &FieldBounds::name);
        if (found != std::ranges::end(T::Bounds)) return *found;
    }
    return std::nullopt;
}

/// A record may name its times that have passed when they are saved (`static constexpr std::array PastTimes`, UTC): one
/// that is later than now was saved under a clock set ahead, and reads as now.
template <class T>
bool IsPastTime(std::string_view a_name) {
    if constexpr (requires { T::PastTimes; })
        return IsListed<T>(T::PastTimes, a_name);
    else
        return false;
}

std::int64_t ReadExactInteger(JsonNode a_node, std::int64_t a_min, std::int64_t a_max);
DateTime NoLaterThanNow(JsonNode a_node, DateTime a_time);

/// One listed field of a saved record, by what the record says of it.
template <class T, class Field>
void ReadSavedField(std::string_view a_name, JsonNode a_node, Field& o_field) {
    if constexpr (std::is_integral_v<Field> && !std::same_as<Field, bool>) {
        if (const std::optional<FieldBounds> bounds = BoundsOf<T>(a_name)) {
            o_field = static_cast<Field>(IsIdentityField<T>(a_name) ? ReadExactInteger(a_node, bounds->min, bounds->max)
                                                                    : a_node.AsInteger(bounds->min, bounds->max));
            return;
        }
    }
    ReadValue(a_node, o_field);
    if constexpr (std::same_as<Field, DateTime>)
        if (IsPastTime<T>(a_name)) o_field = NoLaterThanNow(a_node, o_field);
}

/// Takes `a_from` into `o_to`; a record that keeps unknown fields keeps its own, also in the records inside it.
template <class T>
void Take(T& o_to, const T& a_from) {
    if constexpr (HasFields<T> && KeepsUnknownFields<T>)
        ForEachField<T>([&](std::string_view, auto a_member) { Take(o_to.*a_member, a_from.*a_member); });
    else
        o_to = a_from;
}

} // namespace Detail

/// A whole number as a saved record of `T` bounds the field, so that what the game writes reads back as it was.
template <class T>
std::int64_t WithinFieldBounds(std::string_view a_name, std::int64_t a_value) {
    const std::optional<FieldBounds> bounds = Detail::BoundsOf<T>(a_name);
    return bounds ? std::clamp(a_value, bounds->min, bounds->max) : a_value;
}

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

/// One member of an object. In a saved record a listed field that does not read keeps its default, or, when it says
/// what the record is, the value it had; and a member that the record does not list is kept when the record keeps
/// unknown fields. Content fails on a member that the record does not list.
template <HasFields T>
void ReadMember(std::string_view a_name, JsonNode a_node, T& o_record) {
    bool found = false;
    ForEachField<T>([&](std::string_view a_field, auto a_member) {
        if (found || a_field != a_name) return;
        found = true;
        auto& field = o_record.*a_member;
        if (a_node.IsAuthored()) return ReadValue(a_node, field);
        const bool isIdentity = Detail::IsIdentityField<T>(a_name);
        auto before = isIdentity ? std::optional(field) : std::nullopt;
        const bool isRead =
            TolerateRead(a_node, isIdentity ? "it is worked out from the rest of the entry" : "it keeps its default",
                         [&] { Detail::ReadSavedField<T>(a_name, a_node, field); });
        if (isRead) return;
        if (before)
            field = std::move(*before);
        else if constexpr (std::default_initializable<T>)
            field = T().*a_member;
        else
            field = {};
    });
    if (found) return;
    if (a_node.IsAuthored()) a_node.Fail("unknown field");
    if constexpr (Detail::KeepsUnknownFields<T>) o_record.unknownFields.Keep(a_name, a_node);
}

/// Fields that the node does not name keep their values.
template <HasFields T>
void ReadFields(JsonNode a_node, T& o_record, const SavedForm& a_form = {}) {
    const int repairs = a_node.Repairs();
    for (const auto& [name, value] : a_node.Members())
        if (!a_form.read || !a_form.read(name, value)) ReadMember(name, value, o_record);
    if constexpr (Detail::KeepsUnknownFields<T>)
        if (a_node.Repairs() > repairs) o_record.unknownFields.SetMended();
}

/// The members alone, without the braces: the listed ones, then those that the record writes of itself, and then those
/// that it keeps unknown.
template <HasFields T>
void WriteFields(JsonWriter& a_writer, const T& a_record, const SavedForm& a_form = {}) {
    ForEachField<T>([&](std::string_view a_field, auto a_member) {
        if (!a_form.write || !a_form.write(a_field, a_writer)) a_writer.Member(a_field, a_record.*a_member);
    });
    if (a_form.writeOwn) a_form.writeOwn(a_writer);
    if constexpr (Detail::KeepsUnknownFields<T>) a_record.unknownFields.Write(a_writer);
}

/// Takes the listed fields of `a_from` into `o_to`, which keeps what another version saved with it and with the records
/// inside it.
template <HasFields T>
void TakeListedFields(T& o_to, const T& a_from) {
    ForEachField<T>([&](std::string_view, auto a_member) { Detail::Take(o_to.*a_member, a_from.*a_member); });
}

/// Takes the named listed fields of `a_from` into `o_to`, which keeps whatever else it holds: its other fields, and
/// what another version saved with it and with the records inside those fields.
template <HasFields T, std::size_t N>
void TakeFields(T& o_to, const T& a_from, const std::array<std::string_view, N>& a_names) {
    ForEachField<T>([&](std::string_view a_field, auto a_member) {
        if (Detail::IsListed<T>(a_names, a_field)) Detail::Take(o_to.*a_member, a_from.*a_member);
    });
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
