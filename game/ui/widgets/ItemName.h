#pragma once

#include "framework/items/Item.h"
#include "framework/locale/Locale.h"
#include "game/Game.h"

namespace Qelvar {

/// What the item is called in the player's language.
inline std::string ItemName(const Item& a_item) {
    return Locale::GetText("SID_" + a_item.TypeIDPair());
}

} // namespace Qelvar
