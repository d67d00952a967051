#include "game/combat/movement/Move.h"

namespace Qelvar {

REGISTER_COMPONENT(Move)

} // namespace Qelvar
