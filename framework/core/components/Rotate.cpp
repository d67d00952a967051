/*
 * Turns objects by Euler angles, either every frame or once at the start, through one shared
 * helper.
 */
#include "framework/core/components/Rotate.h"

#include "platform/core/Random.h"

namespace Corvel {

namespace {

void Turn(Transform& a_transform, Vec3 a_degrees, ESpace a_space) {
    const Quat turn = FromEuler(a_degrees);
    // The order of the product picks the axes: the turn on the right goes round the object's own,
    // on the left round the world's. Normalizing stops rounding errors from piling up over many
    // frames.
    if (a_space == ESpace::SELF) {
        a_transform.SetLocalRotation(glm::normalize(a_transform.LocalRotation() * turn));
    } else {
        a_transform.SetRotation(glm::normalize(turn * a_transform.Rotation()));
    }
}

} // namespace

REGISTER_COMPONENT(Rotate)
REGISTER_COMPONENT(RotateOnStart)

void Rotate::OnStart() {
    // With no speed to speak of, the component drops out of the updates.
    if (SqrLength(RotateSpeed) < 1e-10F) SetEnabled(false);
}

void Rotate::OnUpdate(float a_deltaTime) {
    Turn(GetTransform(), RotateSpeed * (ignoreTimescale ? Time::RealDelta() : a_deltaTime), Space);
}

void RotateOnStart::OnStart() {
    const auto angle = [this](float a_limit) {
        // A limit of 30 draws from 0 to 30, or from -30 to 30 with negatives.
        return bRandomBetween ? Random::Range(bUseNegativesInRandom ? -a_limit : 0, a_limit) : a_limit;
    };
    Turn(GetTransform(), {angle(Angles.x), angle(Angles.y), angle(Angles.z)}, Space);
}

} // namespace Corvel
