#pragma once

#include <algorithm>
#include <vector>

namespace Corvel::Persistence {

/// Puts the keys of entries that were set aside back among the live ones, each right after the nearest key that stood
/// before it in the saved order and is still there, so that a record read and written again keeps its layout.
template <class Key>
std::vector<Key> InSavedOrder(std::vector<Key> a_live, const std::vector<Key>& a_setAside,
                              const std::vector<Key>& a_saved) {
    for (const Key& key : a_setAside) {
        auto place = a_live.begin();
        for (auto before = std::ranges::find(a_saved, key); before != a_saved.begin();) {
            const auto found = std::ranges::find(a_live, *--before);
            if (found == a_live.end()) continue;
            place = found + 1;
            break;
        }
        a_live.insert(place, key);
    }
    return a_live;
}

} // namespace Corvel::Persistence
