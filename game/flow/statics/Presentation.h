#pragma once

#include "framework/items/Item.h"
#include "game/Game.h"

namespace Platform {
class Camera;
class Canvas;
class Image;
class Label;
} // namespace Platform

namespace Qelvar {

struct EquipmentData;

namespace QelvarStatics {

/// The item's icon and, unless it is 1, its amount.
void SetItemText(Label* a_label, const Item& a_item);

/// Both set the image's sprite in the next frame; one that cannot be loaded leaves the image as it is.
void LoadEquipmentIcon(Image* a_image, const EquipmentData* a_data);
void LoadBadgeIcon(Image* a_image, std::string_view a_badgeId);

std::string EquipmentIconAddress(const EquipmentData& a_data);
std::string BadgeIconAddress(std::string_view a_badgeId);

/// These give positions relative to the canvas's centre. A null camera stands for the main one.
Vec2 WorldToCanvasPosition(const Canvas& a_canvas, Vec3 a_worldPosition, const Camera* a_camera = nullptr);
Vec2 ViewportToCanvasPosition(const Canvas& a_canvas, Vec2 a_viewportPosition);
Vec2 ScreenToCanvasPosition(const Canvas& a_canvas, Vec2 a_screenPosition);

} // namespace QelvarStatics

} // namespace Qelvar
