/*
 * Collects the shapes of one step, each with the box that holds its whole path, and finds the
 * pairs that touch. FindOverlaps has the larger group do the searching, either by scanning a small
 * other group or by looking its members up in a grid. Both ways compare boxes first and leave the
 * exact answer to Test. Shapes are added before the first search, since a built grid is kept until
 * Clear.
 */
#include "platform/physics/ShapeGroup.h"

namespace Platform {
namespace {

/// Up to this many shapes, one pass over the other group is cheaper than sorting it into a grid.
constexpr std::size_t FewShapes = 12;
constexpr float CellSize = 2;

} // namespace

void ShapeGroup::Clear() {
    m_members.clear();
    m_bounds.clear();
    m_gridIsBuilt = false;
}

void ShapeGroup::Add(std::uint32_t a_id, const Shape& a_shape, Vec2 a_from) {
    const Rect now = a_shape.Bounds();
    // Leads from the end of the step to its start: a centre now at x 5 that began at 3 gives -2.
    // Joining both boxes covers the straight path between them.
    const Vec2 back = a_from - a_shape.center;
    m_members.push_back({a_shape, a_from, a_id});
    m_bounds.push_back(Joined(now, {now.min + back, now.max + back}));
}

void ShapeGroup::FindOverlaps(ShapeGroup& a_other, std::vector<Overlap>& o_overlaps) {
    if (IsEmpty() || a_other.IsEmpty()) return;
    // Equal sizes do not swap, so this recurses once at most. The first id of a pair comes from
    // the group searched for, so it depends on the sizes which group that is.
    if (a_other.m_members.size() > m_members.size()) {
        a_other.FindOverlaps(*this, o_overlaps);
    } else if (a_other.m_members.size() <= FewShapes && &a_other != this) {
        ScanFor(a_other, o_overlaps);
    } else {
        LookUp(a_other, o_overlaps);
    }
}

void ShapeGroup::Test(const Member& a_first, const Member& a_second, std::vector<Overlap>& o_overlaps) {
    // The first shape's motion as seen from the second, which then counts as resting where it
    // ends. If they move by 3 and 1, the first sweeps the last 2 units to its present centre.
    const Vec2 move = (a_first.shape.center - a_first.from) - (a_second.shape.center - a_second.from);
    if (move == Vec2(0)) {
        if (a_first.shape.Overlaps(a_second.shape)) o_overlaps.push_back({a_first.id, a_second.id});
    } else if (const auto time = a_first.shape.Sweep(a_first.shape.center - move, a_second.shape)) {
        o_overlaps.push_back({a_first.id, a_second.id, *time});
    }
}

void ShapeGroup::ScanFor(const ShapeGroup& a_few, std::vector<Overlap>& o_overlaps) const {
    Rect all = a_few.m_bounds.front();
    for (const Rect& bounds : a_few.m_bounds) all = Joined(all, bounds);

    for (std::size_t own = 0; own < m_members.size(); ++own) {
        if (!Touch(m_bounds[own], all)) continue;
        for (std::size_t other = 0; other < a_few.m_members.size(); ++other) {
            if (Touch(m_bounds[own], a_few.m_bounds[other])) Test(a_few.m_members[other], m_members[own], o_overlaps);
        }
    }
}

void ShapeGroup::LookUp(const ShapeGroup& a_many, std::vector<Overlap>& o_overlaps) {
    if (!m_gridIsBuilt) BuildGrid();
    for (std::size_t other = 0; other < a_many.m_members.size(); ++other) {
        const Rect& bounds = a_many.m_bounds[other];
        // Within one group a member looks only at later ones: 2 finds 5, but 5 does not find 2,
        // and none finds itself.
        const std::size_t firstOwn = &a_many == this ? other + 1 : 0;
        // The grid knows centres only. Growing the box by the largest half size reaches the centre
        // of every box that could touch it.
        m_grid.ForEachNear(Grown(bounds, m_largestExtents), [&](std::uint32_t a_own) {
            if (a_own >= firstOwn && Touch(m_bounds[a_own], bounds)) {
                Test(a_many.m_members[other], m_members[a_own], o_overlaps);
            }
        });
    }
}

void ShapeGroup::BuildGrid() {
    m_centers.clear();
    m_largestExtents = Vec2(0);
    for (const Rect& bounds : m_bounds) {
        m_centers.push_back(bounds.Center());
        m_largestExtents = glm::max(m_largestExtents, bounds.Size() * 0.5F);
    }
    m_grid.Build(m_centers, CellSize);
    m_gridIsBuilt = true;
}

} // namespace Platform
