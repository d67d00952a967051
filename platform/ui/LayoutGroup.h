#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Anchor.h"

#include <vector>

namespace Platform {

class Widget;

enum class ELayout { ROW, COLUMN, GRID };
ENUM_NAMES(ELayout, ROW, COLUMN, GRID)

/// Gives each active child widget a slot, from left to right and from top to bottom.
///
/// In a row or column a child's slot is as long as the child, and those that stretch share what is left; across, the
/// slot is the whole group and the child's own anchor places it. In a grid every slot measures `m_cell`.
class LayoutGroup final : public Component {
public:
    /// The length that the children need along an axis, padding included, in a group `a_width` wide.
    float ContentLength(int a_axis, float a_width) const;
    void PlaceChildren() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Widget*> Members() const;
    /// The lengths of the slots of a row or column, in room of a given size.
    std::vector<float> SlotLengths(const std::vector<Widget*>& a_members, Vec2 a_room) const;
    float Gaps(size_t a_count) const;
    size_t ColumnsIn(float a_width) const;
    Vec2 GridSize(size_t a_count, size_t a_columns) const;
    void PlaceLine(const std::vector<Widget*>& a_members, const Rect& a_room) const;
    void PlaceGrid(const std::vector<Widget*>& a_members, const Rect& a_room) const;

    ELayout m_kind = ELayout::ROW;
    float m_spacing = 0;
    Insets m_padding{0};
    /// Where the slots sit together when they leave room.
    EAnchor m_align = EAnchor::CENTER;
    Vec2 m_cell{120, 120};
    /// 0: as many as there is room for.
    int m_columns = 0;
    /// A grid centres a row that is not full, and is no wider than its first row.
    bool m_centersRows = false;

    Ref<Widget> m_widget;

    AUTHORED_FIELDS(LayoutGroup, Component, m_kind, m_spacing, m_padding, m_align, m_cell, m_columns, m_centersRows)
};

} // namespace Platform
