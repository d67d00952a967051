#pragma once

#include "platform/core/EngineState.h"

#include <span>
#include <vector>

namespace Platform {

/// Base of a component `T` that is listed while it is in play, so that the renderer need not walk the scene.
template <class T>
class Roster {
public:
    /// In no particular order.
    static std::span<T* const> All() { return EngineState<List>().members; }

protected:
    void Enlist() {
        std::vector<T*>& members = EngineState<List>().members;
        m_rosterIndex = members.size();
        members.push_back(static_cast<T*>(this));
    }

    void Delist() {
        std::vector<T*>& members = EngineState<List>().members;
        members[m_rosterIndex] = members.back();
        members.back()->m_rosterIndex = m_rosterIndex;
        members.pop_back();
    }

private:
    struct List {
        std::vector<T*> members;
    };

    size_t m_rosterIndex = 0;
};

} // namespace Platform
