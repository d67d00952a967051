/*
 * Lays the children of a widget out in a row, a column or a grid. Widget drives it in two steps:
 * while a size is being worked out, ContentLength measures the room that the children need, and
 * once the widget has its size, PlaceChildren hands each child a slot. Both steps gather the
 * members afresh and share SlotLengths, Gaps and GridSize, so measuring and placing must go on
 * using the same arithmetic. Changes of state only invalidate the layout; nothing is placed at
 * once.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/Widget.h"

#include <numeric>

namespace Platform {

REGISTER_COMPONENT(LayoutGroup)

namespace {

float Sum(const std::vector<float>& a_lengths) {
    return std::accumulate(a_lengths.begin(), a_lengths.end(), 0.0F);
}

} // namespace

float LayoutGroup::ContentLength(int a_axis, float a_width) const {
    const std::vector<Widget*> members = Members();
    const Vec2 padding = InsetTotals(m_padding);
    const float room = a_width - padding.x;
    if (m_kind == ELayout::GRID) return GridSize(members.size(), ColumnsIn(room))[a_axis] + padding[a_axis];

    const bool isRow = m_kind == ELayout::ROW;
    // The height of a row depends on how its members wrap, so their final slot widths come first.
    // In the other cases each member is measured against the whole room.
    const std::vector<float> slotWidths =
        isRow && a_axis == 1 ? SlotLengths(members, {room, 0}) : std::vector(members.size(), room);
    float total = Gaps(members.size());
    float longest = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const float length = members[i]->OuterLength(a_axis, slotWidths[i]);
        total += length;
        longest = std::max(longest, length);
    }
    // Lengths add up along the line, and the longest counts across it: a row's width is the total
    // and its height the longest, a column's the other way round.
    return (isRow == (a_axis == 0) ? total : longest) + padding[a_axis];
}

void LayoutGroup::PlaceChildren() const {
    const Rect room = Inset(m_widget->LocalRect(), m_padding);
    if (m_kind == ELayout::GRID)
        PlaceGrid(Members(), room);
    else
        PlaceLine(Members(), room);
}

void LayoutGroup::OnCreate() {
    m_widget = &Widget::Of(GetObject());
    m_widget->m_layout = this;
}

void LayoutGroup::OnEnable() {
    m_widget->InvalidateLayout();
}

void LayoutGroup::OnDisable() {
    m_widget->InvalidateLayout();
}

std::vector<Widget*> LayoutGroup::Members() const {
    std::vector<Widget*> members;
    for (const Ref<Widget>& child : m_widget->Children())
        if (!child->m_ignoresLayout) members.push_back(child.Get());
    return members;
}

std::vector<float> LayoutGroup::SlotLengths(const std::vector<Widget*>& a_members, Vec2 a_room) const {
    const int axis = m_kind == ELayout::ROW ? 0 : 1;
    std::vector<float> lengths;
    float stretching = 0;
    float fitted = 0;
    for (const Widget* member : a_members) {
        lengths.push_back(member->OuterLength(axis, a_room.x));
        if (member->Stretches(axis)) ++stretching;
        if (member->Fits(axis)) fitted += lengths.back();
    }

    // A row 270 wide with gaps of 10 and members of 100 (fixed), 200 and 100 (both fitted) has
    // -150 to spare. The fitted 300 shrink by 1 - 150 / 300 to 100 and 50, which fills the 270.
    // Where the fitted lengths do not exceed the shortfall, nothing is squeezed, as the factor
    // would not be positive.
    const float spare = a_room[axis] - Sum(lengths) - Gaps(lengths.size());
    // A row that is too short squeezes its fitted members, whose texts then wrap or shrink.
    const bool squeezes = axis == 0 && spare < 0 && fitted > -spare;
    for (size_t i = 0; i < lengths.size(); ++i) {
        // A member that stretches was counted above, so the divisor is at least 1 here.
        if (spare > 0 && a_members[i]->Stretches(axis)) lengths[i] += spare / stretching;
        if (squeezes && a_members[i]->Fits(axis)) lengths[i] *= 1 + spare / fitted;
    }
    return lengths;
}

float LayoutGroup::Gaps(size_t a_count) const {
    return a_count > 1 ? m_spacing * static_cast<float>(a_count - 1) : 0;
}

size_t LayoutGroup::ColumnsIn(float a_width) const {
    if (m_columns > 0) return static_cast<size_t>(m_columns);
    // The last column has no gap after it, so one spacing is added to the room: 500 wide with
    // cells of 120 and spacing 20 gives 520 / 140, so 3 columns. The result is at least 1, since
    // callers divide by it.
    return static_cast<size_t>(std::max((a_width + m_spacing) / std::max(m_cell.x + m_spacing, 1.0F), 1.0F));
}

Vec2 LayoutGroup::GridSize(size_t a_count, size_t a_columns) const {
    // Rounds up: 7 members in 3 columns take 3 rows.
    const size_t rows = (a_count + a_columns - 1) / a_columns;
    const size_t across = m_centersRows ? std::min(a_count, a_columns) : a_columns;
    return m_cell * Vec2(across, rows) + Vec2(Gaps(across), Gaps(rows));
}

void LayoutGroup::PlaceLine(const std::vector<Widget*>& a_members, const Rect& a_room) const {
    const int axis = m_kind == ELayout::ROW ? 0 : 1;
    const std::vector<float> lengths = SlotLengths(a_members, a_room.Size());
    Vec2 size = a_room.Size();
    size[axis] = Sum(lengths) + Gaps(lengths.size());
    const Rect line = Anchored(size, m_align, a_room);

    float passed = 0;
    for (size_t i = 0; i < a_members.size(); ++i) {
        Rect slot = line;
        // Y grows upwards, so a column is filled from its top edge down.
        slot.min[axis] = axis == 0 ? line.min.x + passed : line.max.y - passed - lengths[i];
        slot.max[axis] = slot.min[axis] + lengths[i];
        a_members[i]->Place(slot, true);
        passed += lengths[i] + m_spacing;
    }
}

void LayoutGroup::PlaceGrid(const std::vector<Widget*>& a_members, const Rect& a_room) const {
    const size_t columns = ColumnsIn(a_room.Size().x);
    const Rect grid = Anchored(GridSize(a_members.size(), columns), m_align, a_room);
    for (size_t i = 0; i < a_members.size(); ++i) {
        const size_t row = i / columns;
        const Vec2 passed = (m_cell + m_spacing) * Vec2(i % columns, row);
        // This is narrower than the grid only when `m_centersRows` is set and the row is not full;
        // otherwise each row starts at the grid's left edge.
        const float rowWidth = GridSize(std::min(a_members.size() - row * columns, columns), columns).x;
        const Vec2 min(grid.Center().x - rowWidth / 2 + passed.x, grid.max.y - passed.y - m_cell.y);
        a_members[i]->Place({min, min + m_cell}, true);
    }
}

} // namespace Platform
