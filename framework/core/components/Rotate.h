#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// Whose axes a turn goes round: the object's own or the world's.
enum class ESpace { SELF, WORLD };
ENUM_NAMES(ESpace, SELF, WORLD)

/// Keeps its object turning.
class Rotate final : public Component {
public:
    /// Degrees a second about each axis.
    Vec3 RotateSpeed{0};
    ESpace Space = ESpace::SELF;
    bool ignoreTimescale = false;

private:
    void OnStart() override;
    void OnUpdate(float a_deltaTime) override;

    AUTHORED_FIELDS(Rotate, Component, RotateSpeed, Space, ignoreTimescale)
};

/// Turns its object once, by fixed angles or by random ones up to them.
class RotateOnStart final : public Component {
public:
    bool bRandomBetween = false;
    bool bUseNegativesInRandom = false;
    /// Degrees about each axis.
    Vec3 Angles{0};
    ESpace Space = ESpace::SELF;

private:
    void OnStart() override;

    AUTHORED_FIELDS(RotateOnStart, Component, bRandomBetween, bUseNegativesInRandom, Angles, Space)
};

} // namespace Corvel
