#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// Keeps a group of colliders from ever meeting one another.
class IgnoreCollisions2D final : public Component {
public:
    std::vector<Ref<Collider>> IgnoreUs;

private:
    void OnCreate() override;

    AUTHORED_FIELDS(IgnoreCollisions2D, Component, IgnoreUs)
};

} // namespace Corvel
