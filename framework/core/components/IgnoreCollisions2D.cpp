/*
 * Switches off collisions between the listed colliders, pair by pair, on creation.
 */
#include "framework/core/components/IgnoreCollisions2D.h"

#include "platform/physics/Collider.h"

namespace Corvel {

REGISTER_COMPONENT(IgnoreCollisions2D)

void IgnoreCollisions2D::OnCreate() {
    for (std::size_t i = 0; i < IgnoreUs.size(); ++i) {
        // Starting past i takes each pair once: three entries give three calls.
        for (std::size_t j = i + 1; j < IgnoreUs.size(); ++j) {
            if (IgnoreUs[i] && IgnoreUs[j]) IgnoreUs[i]->Ignore(*IgnoreUs[j]);
        }
    }
}

} // namespace Corvel
