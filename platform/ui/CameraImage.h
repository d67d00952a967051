#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace Platform {

/// Shows what the camera that films the picture `m_picture` sees, and nothing while no such camera is enabled.
class CameraImage final : public Graphic {
public:
    void Draw(DrawList& a_list, const Rect& a_rect, Color a_color) const override;

private:
    std::string m_picture;
    float m_radius = 0;

    AUTHORED_FIELDS(CameraImage, Graphic, m_picture, m_radius)
};

} // namespace Platform
