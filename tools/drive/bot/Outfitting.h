#pragma once

#include "game/Game.h"

#include "framework/items/Item.h"

/// What a sensible player would buy, wear and upgrade. It only reads the player's store and squad.
namespace Qelvar::Drive::Outfitting {

/// A piece, and the unit that wears it or should.
struct Fitting {
    int unit = 0;
    Item piece;
};

/// Whether it is clearly better than something that the squad wears.
bool IsWanted(const Item& a_piece);
/// A spare piece for the first unit that it would improve.
std::optional<Fitting> NextSwap();
/// The worn weapon whose upgrade gives the most for its price.
std::optional<Fitting> NextUpgrade(bool a_mustBeAffordable);

} // namespace Qelvar::Drive::Outfitting
