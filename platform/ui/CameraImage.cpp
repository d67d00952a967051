/*
 * Gives the draw list the picture's name, not its pixels, with the tint, greying and corner
 * radius.
 */
#include "platform/ui/CameraImage.h"

#include "platform/text/DrawList.h"

namespace Platform {

REGISTER_COMPONENT(CameraImage)

void CameraImage::Draw(DrawList& a_list, const Rect& a_rect, Color a_color) const {
    a_list.AddPicture(m_picture, a_rect, {.tint = a_color, .grey = IsGrey(), .radius = m_radius});
}

} // namespace Platform
