#pragma once

#include "platform/physics/PointGrid.h"

namespace Platform {

/// Two shapes that touched during a step, by the ids they were added under.
struct Overlap {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    /// The fraction of the step at which a swept shape got there; 0 for the others.
    float time = 0;
};

/// The shapes of one layer during one step. Groups are tested against one another, so shapes on layers that do not
/// meet cost each other nothing, however closely they are packed.
class ShapeGroup {
public:
    void Clear();
    /// `a_from` is where the shape's centre began the step.
    void Add(std::uint32_t a_id, const Shape& a_shape, Vec2 a_from);
    bool IsEmpty() const { return m_members.empty(); }

    /// Appends each touching pair once. The other group may be this one.
    void FindOverlaps(ShapeGroup& a_other, std::vector<Overlap>& o_overlaps);

private:
    struct Member {
        Shape shape;
        Vec2 from;
        std::uint32_t id;
    };

    static void Test(const Member& a_first, const Member& a_second, std::vector<Overlap>& o_overlaps);
    void ScanFor(const ShapeGroup& a_few, std::vector<Overlap>& o_overlaps) const;
    void LookUp(const ShapeGroup& a_many, std::vector<Overlap>& o_overlaps);
    void BuildGrid();

    std::vector<Member> m_members;
    std::vector<Rect> m_bounds;

    PointGrid m_grid;
    std::vector<Vec2> m_centers;
    Vec2 m_largestExtents{0};
    bool m_gridIsBuilt = false;
};

} // namespace Platform
