#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {

namespace Detail {

/// Lets a table keyed by `std::string` be searched with a view or a literal.
template <class Key>
struct Hash : std::hash<Key> {};

template <>
struct Hash<std::string> : std::hash<std::string_view> {
    using is_transparent = void;
};

} // namespace Detail

/// Iterates in insertion order. Erasing is linear, and a value is changed through `iterator.value()` or `at`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, Detail::Hash<Key>, std::equal_to<>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

/// Iterates in insertion order. Erasing is linear.
template <class Key>
using OrderedSet = tsl::ordered_set<Key, Detail::Hash<Key>, std::equal_to<>, std::allocator<Key>, std::vector<Key>>;

/// For look-ups only: its order of iteration must never reach the game.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, Detail::Hash<std::string>, std::equal_to<>>;

} // namespace Platform
