/*
 * Turns game data into what the UI shows: label text, icon addresses and canvas positions. The
 * icon loaders skip missing input and otherwise pass an address built here to the sprite loader.
 * World and screen positions are both reduced to viewport coordinates first, so
 * ViewportToCanvasPosition alone decides where the origin lies.
 */
#include "game/flow/statics/Presentation.h"

#include "framework/core/Sprites.h"
#include "game/flow/equipment/EquipmentData.h"
#include "game/flow/vocabulary/Constants.h"
#include "platform/camera/Camera.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Qelvar::QelvarStatics {

void SetItemText(Label* a_label, const Item& a_item) {
    if (!a_label) return;
    // Only an amount of 1 is left out; 0 is still printed as "0".
    a_label->SetText(fmt::format("<sprite name={}> {}", a_item.TypeIDPair(),
                                 a_item.amount == 1 ? "" : fmt::to_string(a_item.amount)));
}

void LoadEquipmentIcon(Image* a_image, const EquipmentData* a_data) {
    if (a_image && a_data) ExtensionMethods::LoadSpriteAsync(a_image, EquipmentIconAddress(*a_data));
}

void LoadBadgeIcon(Image* a_image, std::string_view a_badgeId) {
    if (a_image && !a_badgeId.empty()) ExtensionMethods::LoadSpriteAsync(a_image, BadgeIconAddress(a_badgeId));
}

std::string EquipmentIconAddress(const EquipmentData& a_data) {
    return fmt::format("{}{}/T_ICON_{}.png", Constants::Path::EQUIPMENT_ICONS_FOLDER, EnumName(a_data.type), a_data.id);
}

std::string BadgeIconAddress(std::string_view a_badgeId) {
    return fmt::format("{}[T_ICON_BADGE_{}]", Constants::Path::BADGE_ICONS_ATLAS, a_badgeId);
}

Vec2 WorldToCanvasPosition(const Canvas& a_canvas, Vec3 a_worldPosition, const Camera* a_camera) {
    if (!a_camera) a_camera = Camera::Main();
    // Without any camera the result is zero, which is the canvas's centre.
    return a_camera ? ViewportToCanvasPosition(a_canvas, Vec2(a_camera->WorldToViewport(a_worldPosition))) : Vec2(0);
}

Vec2 ViewportToCanvasPosition(const Canvas& a_canvas, Vec2 a_viewportPosition) {
    // On a canvas of 1920 by 1080, viewport (0.5, 0.5) gives (0, 0) and (1, 1) gives (960, 540).
    return (a_viewportPosition - 0.5F) * a_canvas.Size();
}

Vec2 ScreenToCanvasPosition(const Canvas& a_canvas, Vec2 a_screenPosition) {
    return ViewportToCanvasPosition(a_canvas, a_screenPosition / Screen::Size());
}

} // namespace Qelvar::QelvarStatics
