#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>
#include <type_traits>

/// Lists, inside a record and at its end, the fields that are read from content and written to saves, in that order.
#define RECORD_FIELDS(Record, ...) DERIVED_RECORD_FIELDS(Record, void, __VA_ARGS__)

/// The same for a record that adds to the fields of its base.
#define DERIVED_RECORD_FIELDS(Record, Base, ...)                                                                       \
public:                                                                                                                \
    using FieldsOwner = Record;                                                                                        \
    using FieldsBase = Base;                                                                                           \
    BOOST_DESCRIBE_CLASS(Record, (), (__VA_ARGS__), (), ())

/// Names the values of an enumeration, after it. The nested form is for one inside a class.
#define ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define NESTED_ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

/// Gives a set of bits `|`, `&` and `|=`. It stands at namespace scope. Content writes such a value as "A|B".
// Enum is a type, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ENUM_FLAGS(Enum)                                                                                               \
    [[maybe_unused]] constexpr Enum operator|(Enum a_left, Enum a_right) {                                             \
        return static_cast<Enum>(static_cast<int>(a_left) | static_cast<int>(a_right));                                \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Enum operator&(Enum a_left, Enum a_right) {                                             \
        return static_cast<Enum>(static_cast<int>(a_left) & static_cast<int>(a_right));                                \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Enum& operator|=(Enum& a_left, Enum a_right) {                                          \
        return a_left = a_left | a_right;                                                                              \
    }
// NOLINTEND(bugprone-macro-parentheses)

namespace Platform {

template <class T>
concept HasFields = requires { typename T::FieldsBase; };

/// Calls `a_visit(name, pointer to member)` for each listed field, those of the bases first.
template <HasFields T, class Visit>
void ForEachField(Visit&& a_visit) {
    using Owner = typename T::FieldsOwner;
    if constexpr (HasFields<typename Owner::FieldsBase>) ForEachField<typename Owner::FieldsBase>(a_visit);
    boost::mp11::mp_for_each<boost::describe::describe_members<Owner, boost::describe::mod_public>>(
        [&](auto a_field) { a_visit(std::string_view(a_field.name), a_field.pointer); });
}

/// Empty for a value without a name.
template <class Enum>
std::string_view EnumName(Enum a_value) {
    return boost::describe::enum_to_string(a_value, "");
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view a_name) {
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto a_entry) {
        if (a_name == a_entry.name) found = a_entry.value;
    });
    return found;
}

/// Whether any bit of `a_flag` is set.
template <class Enum>
constexpr bool HasFlag(Enum a_flags, Enum a_flag) {
    return (static_cast<int>(a_flags) & static_cast<int>(a_flag)) != 0;
}

} // namespace Platform
