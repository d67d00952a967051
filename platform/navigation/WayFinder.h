#pragma once

#include "platform/navigation/FlowField.h"

namespace Platform {

/// Finds ways over a grid. Walkers whose goals are close together share one flow field.
class WayFinder {
public:
    explicit WayFinder(NavGrid a_grid);

    const NavGrid& Grid() const { return m_grid; }
    /// Where to head for first; absent when that is the goal itself, or when no way leads there.
    std::optional<Vec2> Detour(Vec2 a_from, Vec2 a_goal);

private:
    FlowField& FieldFor(Vec2 a_from, Vec2 a_goal);

    NavGrid m_grid;
    /// The one used last comes first. All are made at once, since making one takes as long as several frames.
    std::vector<FlowField> m_fields;
};

} // namespace Platform
