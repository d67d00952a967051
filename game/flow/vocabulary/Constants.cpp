/*
 * Registers the names of EAttributes with AttributeId during the initialisation of statics.
 */
#include "game/flow/vocabulary/Constants.h"

#include "framework/attributes/AttributeId.h"

namespace Qelvar {

[[maybe_unused]] static const bool g_attributeNamesRegistered = AttributeId::RegisterNames<EAttributes>();

} // namespace Qelvar
