/*
 * Registers the component, with the full Sprite type at hand.
 */
#include "platform/render/WorldSprite.h"

#include "platform/text/Sprite.h"

namespace Platform {

REGISTER_COMPONENT(WorldSprite)

} // namespace Platform
