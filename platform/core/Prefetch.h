#pragma once

#include <cstddef>

namespace Platform {

/// How many steps ahead a loop over scattered objects asks for the memory that it will read.
inline constexpr std::size_t PrefetchDistance = 8;

/// A hint that `a_address` is read soon; it changes nothing else, and a null or stale address is harmless.
inline void Prefetch(const void* a_address) {
    __builtin_prefetch(a_address);
}

} // namespace Platform
