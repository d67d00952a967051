/*
 * Lends a screen's camera to a unit in the scene. A screen first calls `AttachCamera`, then `Pose`
 * once the unit can be shown; on closing, it gives the squad back with `ReleaseSquad` and takes
 * the camera back with `ReturnCamera`.
 */
#include "game/ui/lobby/UnitPortrait.h"

#include "framework/core/Hierarchy.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/modes/GameMode.h"
#include "game/ui/visuals/SubjectVisual_Base.h"
#include "platform/camera/Camera.h"

namespace Qelvar {

Squad* SceneSquad() {
    const GameMode* mode = GameMode::Find();
    return mode && mode->PController ? mode->PController->Squad() : nullptr;
}

namespace UnitPortrait {

bool AttachCamera(Camera& a_camera, const Subject& a_unit) {
    const Transform* mount =
        ExtensionMethods::FindTransformByName(&a_unit.GetTransform(), "RENDER_TO_TEXTURE_CAMERA_POSITION");
    // Leaves the camera untouched, still off if it was off.
    if (!mount) return false;
    a_camera.GetObject().SetParent(&mount->GetObject(), false);
    a_camera.GetObject().SetActive(true);
    return true;
}

void ReturnCamera(Camera& a_camera, Object& a_screen) {
    // While lent, the camera is a child of the unit's mount, so it may have been destroyed along
    // with the unit.
    if (a_camera.IsDestroyed()) return;
    a_camera.GetObject().SetActive(false);
    a_camera.GetObject().SetParent(&a_screen, false);
}

void Pose(Camera& a_camera, Subject& a_unit) {
    if (Squad* squad = SceneSquad()) squad->OnSubjectOnUI(true, &a_unit);
    const SubjectVisual_Base* visual = a_unit.Visual();
    if (visual) visual->GetTransform().SetLocalRotation(NoRotation);
    // A unit without a visual is filmed as a whole object.
    a_camera.ConfineTo(visual ? &visual->GetObject() : &a_unit.GetObject());
}

void ReleaseSquad() {
    if (Squad* squad = SceneSquad()) squad->OnSubjectOnUI(false, nullptr);
}

} // namespace UnitPortrait

} // namespace Qelvar
