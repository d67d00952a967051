#pragma once

#include "game/Game.h"

namespace Platform {
class Camera;
}

namespace Qelvar {

class Squad;
class Subject;

/// The squad that stands in the scene; null until the mode has found it.
Squad* SceneSquad();

/// The live picture of one unit that a screen shows. The camera keeps its local pose wherever it is hung.
namespace UnitPortrait {

/// Hangs the camera on the unit and switches it on. False for a unit that has no place for it.
bool AttachCamera(Camera& a_camera, const Subject& a_unit);
/// Switches it off and hangs it back on its screen.
void ReturnCamera(Camera& a_camera, Object& a_screen);

/// Hides the rest of the squad, and has this unit stand still and face the camera, which films nothing else.
void Pose(Camera& a_camera, Subject& a_unit);
void ReleaseSquad();

} // namespace UnitPortrait

} // namespace Qelvar
