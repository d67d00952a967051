/*
 * Spins an object by dragging and lets it coast after release. Pointer events only record the
 * position and flags, while `OnUpdate` turns them into `DeltaPos` and rotates the object. `bMoved`
 * separates a drag from a tap, and `bRaycastHit` outlives the release so that the coasting can go
 * on.
 */
#include "framework/ui-kit/DragRotateTag.h"

#include "platform/physics/Collider3D.h"
#include "platform/physics/Physics.h"

namespace Corvel {
namespace {

constexpr float PointerDepth = 10;
constexpr float SpinKeptEachFrame = 0.9F;
constexpr float LeastSpin = 1e-6F;
constexpr double FastRotationPause = 2;

} // namespace

REGISTER_COMPONENT(DragRotateTag)

void DragRotateTag::OnCreate() {
    Cam = Camera::Main();
}

void DragRotateTag::SetHeroVisual(Ref<Object> a_heroVisual) {
    HeroVisual = a_heroVisual;
    if (!Cam) Cam = Camera::Main();
}

void DragRotateTag::OnPointerDown(const Pointer& a_pointer) {
    // A camera that came later in the same scene was not yet enabled at creation.
    if (!Cam) Cam = Camera::Main();
    m_pointer = a_pointer.position;
    bRaycastHit = bUseCanvasRaycater || HitsHeroVisual();
    if (bRaycastHit) bPointerDown = true;
    DeltaPos = Vec3(0);
    // The first frame of a press then only records a position, so the object does not jump from
    // the previous press.
    PrevMousePos.reset();
    ClickPos = PointerInWorld();
}

void DragRotateTag::OnPointerMove(const Pointer& a_pointer) {
    m_pointer = a_pointer.position;
}

void DragRotateTag::OnPointerUp(const Pointer& /*a_pointer*/) {
    // `bMoved` still describes this press, as `OnUpdate` clears it only once the pointer is up.
    if (bRaycastHit && !bMoved && OnPointerUpEvent) OnPointerUpEvent();
    bPointerDown = false;
}

void DragRotateTag::OnUpdate(float /*a_deltaTime*/) {
    if (bPointerDown) {
        FollowPointer();
    } else {
        bMoved = false;
        // Applied once a frame, whatever its length: after ten frames about 35% of the spin is
        // left.
        DeltaPos.x *= SpinKeptEachFrame;
    }

    if (bRaycastHit && HeroVisual && std::abs(DeltaPos.x) > LeastSpin) {
        Transform& hero = HeroVisual->GetTransform();
        // Multiplying on the right turns the object about its own axes, and normalising stops
        // rounding errors from building up over many frames.
        hero.SetLocalRotation(glm::normalize(hero.LocalRotation() * FromEuler(RotationAxis * DeltaPos.x)));
    } else {
        DeltaPos = Vec3(0);
    }
}

bool DragRotateTag::HitsHeroVisual() const {
    if (!Cam) return false;
    const CameraRay ray = Cam->ScreenRay(m_pointer);
    const Collider3D* hit = Physics::Raycast3D(ray.origin, ray.direction);
    // The collider must sit on the object itself; one on a child does not count.
    return hit && &hit->GetObject() == HeroVisual.Get();
}

Vec3 DragRotateTag::PointerInWorld() const {
    return Cam ? Vec3(Vec2(Cam->ScreenToWorld({m_pointer, PointerDepth})), 0) : Vec3(0);
}

void DragRotateTag::FollowPointer() {
    const Vec3 point = PointerInWorld();
    const std::optional<Vec3> previous = std::exchange(PrevMousePos, point);
    if (!previous) return;
    DeltaPos = (*previous - point) * RotationSpeed / 3.0F;
    // Once the press counts as a drag, the test is over until release.
    if (!bMoved) CheckForDrag(SqrLength(ClickPos - point));
}

// `a_sqrTravel` is the squared distance from the press point, so the thresholds are compared with
// squared lengths. The sum grows each frame until a drag is recognised and carries over to the
// next press, unless the last drag began more than `FastRotationPause` seconds ago.
void DragRotateTag::CheckForDrag(float a_sqrTravel) {
    if (Time::SinceSceneLoad() - LastRotationTime > FastRotationPause) {
        CummulativeDeltaPosX = 0;
    } else {
        CummulativeDeltaPosX += a_sqrTravel;
        if (CummulativeDeltaPosX >= FastRotationThreshold) {
            EventOnFastRotation.Raise();
            CummulativeDeltaPosX = 0;
        }
    }

    // Below the threshold the spin is dropped, so a slightly shaky tap does not turn the object.
    bMoved = a_sqrTravel > ROTATE_THRESHOLD;
    if (bMoved)
        LastRotationTime = Time::SinceSceneLoad();
    else
        DeltaPos = Vec3(0);
}

} // namespace Corvel
