#pragma once

#include "platform/ui/VisibleWidgets.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Object;
}

/// What a player can see of the interface. A name is an object's name or the tail of its path; `Card#2` is the second
/// visible object of that name.
namespace Qelvar::Drive::Sight {

/// Back to front.
std::vector<Platform::VisibleWidget> FindAll(std::string_view a_name);
bool IsVisible(std::string_view a_name);

/// Whether a press on its centre lands on it, on a part of it or on what it is a part of.
bool IsInReach(const Platform::VisibleWidget& a_target);
/// Whether one of that name would answer a tap on its centre.
bool IsTappable(std::string_view a_name);

/// The texts of the visible labels at and below the objects of that name.
std::vector<std::string> TextsOf(std::string_view a_name);

/// The first active object of that name that has a collider, as every zone and unit does; null when there is none.
Platform::Object* FindInWorld(std::string_view a_name);

/// A line for each visible widget, indented by its depth, with its rectangle in pixels from the top left.
std::string Dump();

} // namespace Qelvar::Drive::Sight
