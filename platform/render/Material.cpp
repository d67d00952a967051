#include "platform/render/Material.h"

namespace Platform {

REGISTER_ASSET(Material)

} // namespace Platform
