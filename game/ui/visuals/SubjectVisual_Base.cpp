/*
 * Ties a unit's figure to the unit: its animator, facing, muzzle flashes, blinking and sounds.
 * BeginPlay stores the subject, subscribes and enables the updates, and EndPlay undoes this and
 * gives the model the fallen material. In between, each update turns the figure and reports
 * movement to the animator. Control also runs the other way, as events in the animation clips
 * reach the subject, the camera and the audio.
 */
#include "game/ui/visuals/SubjectVisual_Base.h"

#include "framework/audio/Audio.h"
#include "framework/core/PunchScale.h"
#include "framework/core/ScreenSpace.h"
#include "framework/pool/TheObjectPool.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/movement/Move.h"
#include "game/flow/modes/GameMode.h"
#include "game/ui/visuals/AnimatorKeys.h"
#include "game/ui/visuals/Blink.h"
#include "game/ui/visuals/BlinkOnAttributeChange.h"
#include "game/ui/visuals/MuzzleFlash.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/render/ModelView.h"

namespace Qelvar {

REGISTER_COMPONENT(SubjectVisual_Base)

namespace {

constexpr int FallenMaterial = 0;

/// The turn about the upright axis from +Y to a unit direction, without trigonometry: a whole crowd asks every frame.
Quat Facing(Vec2 a_direction) {
    // The sum points halfway between +Y and the direction, which gives the half angle that a
    // quaternion needs. For (1, 0) it is (0.707, 0.707), so the result is Quat(0.707, 0, 0,
    // -0.707), a quarter turn clockwise.
    const Vec2 halfway = Normalized(a_direction + Vec2(0, 1));
    // The direction (0, -1) cancels +Y out and leaves no halfway, so the half turn is written out.
    return halfway == Vec2(0) ? Quat(0, 0, 0, 1) : Quat(halfway.y, 0, 0, -halfway.x);
}

} // namespace

void SubjectVisual_Base::OnAwakeRoutine() {
    // Looked up before the exit below, so that a figure without an animator can still blink.
    m_blink = GetComponent<BlinkOnAttributeChange>();
    if (!m_animator) return;
    m_animator->SetFloat(AnimatorKeys::AttackSpeedMultiplier, m_attackSpeedMultiplier);
    m_animator->e_onClipEvent.Add(this, &SubjectVisual_Base::OnClipEvent);
}

// The subject is stored first because the steps after it read m_subj, and updates are enabled
// last, when all they use is set.
void SubjectVisual_Base::BeginPlay(Subject& a_subj) {
    m_subj = &a_subj;
    m_move = a_subj.GetMove();
    ToggleSubsToSubject(true);
    ToggleBlinkComponent(true);
    ToggleGunRelatedComponents(&a_subj, true);
    // Comes before the punch, as it divides by the scale that the punch animates.
    RefreshSpeedAnimationMultiplier();
    ExtensionMethods::DODefaultPunchScale(&GetTransform(), 0.25F, 0.25F);
    SetEnabled(true);
}

void SubjectVisual_Base::EndPlay(Subject::EDestroyReason /*a_reason*/) {
    SetEnabled(false);
    ToggleGunRelatedComponents(nullptr, false);
    ToggleBlinkComponent(false);
    ToggleSubsToSubject(false);

    const Asset<Material> fallen = TheObjectPool::GetMaterial(FallenMaterial);
    if (m_skinnedMeshRenderer) m_skinnedMeshRenderer->SetMaterial(fallen);
    // The killing blow's blink outlasts the unit, and must not end in the colours of the living.
    if (auto* blink = GetComponent<Blink>()) blink->SetNormalMaterial(fallen);
}

void SubjectVisual_Base::ToggleSubsToSubject(bool a_on) {
    if (!m_subj) return;
    m_subj->e_onSomeEvent.Toggle(a_on, this, &SubjectVisual_Base::OnSomeEvent);
    m_subj->e_destroyRequest.Toggle(a_on, this, &SubjectVisual_Base::OnDestroyRequestEvent);
    if (Gun* gun = m_subj->MyGun()) gun->e_onShot.Toggle(a_on, this, &SubjectVisual_Base::OnShotEvent);
}

void SubjectVisual_Base::ToggleGunRelatedComponents(Subject* a_subj, bool a_on) {
    if (a_on && a_subj) m_gun = a_subj->MyGun();
}

void SubjectVisual_Base::ToggleBlinkComponent(bool a_on) {
    if (!m_blink) return;
    if (a_on)
        m_blink->BeginPlay(m_subj->Attributes());
    else
        m_blink->EndPlay();
}

void SubjectVisual_Base::OnUpdateRoutine(float a_deltaTime) {
    const Move* move = m_move.Get();
    // Without a Move the figure neither turns nor changes its moving state, even if its gun has an
    // aim.
    if (!move) return;
    OrientationRoutine(a_deltaTime);
    // The exchange leaves the new state in m_shownMoving, so the animator is written only when
    // movement starts or stops.
    if (std::exchange(m_shownMoving, move->IsMoving()) != move->IsMoving() && m_animator)
        m_animator->SetBool(AnimatorKeys::Moving, m_shownMoving);
}

// Picks a direction and turns toward it. The gun's target comes first, so a unit that walks while
// aiming faces the target; the direction of movement counts only without one. Needs m_move, which
// OnUpdateRoutine has checked.
void SubjectVisual_Base::OrientationRoutine(float a_deltaTime) {
    Transform& transform = GetTransform();
    if (const Transform* target = GetLookAtTransform()) {
        m_aimDirection = Normalized(target->Position2D() - transform.Position2D());
    } else if (const Move& move = *m_move; m_rotateTowardMoveDirection && move.IsMoving()) {
        m_aimDirection = Normalized(move.Direction);
    } else {
        m_aimDirection = Vec2(transform.Right()) * (transform.LocalScale().x < 0 ? -1.0F : 1.0F);
        // With nothing to face, the figure keeps its rotation.
        return;
    }
    // The turn is limited for each frame: a speed of 300 and a frame of 0.02 seconds allow a step
    // of 6. The next line skips the write once the figure has arrived.
    const Quat turned = RotateTowards(transform.LocalRotation(), Facing(m_aimDirection), m_rotateSpeed * a_deltaTime);
    if (turned != transform.LocalRotation()) transform.SetLocalRotation(turned);
}

Transform* SubjectVisual_Base::GetLookAtTransform() const {
    const Gun* gun = m_gun.Get();
    return gun && gun->HasAim() ? gun->Aim() : nullptr;
}

// Fits the pace of the walk to the unit's speed and size. With a base speed of 2 and a scale of
// 1.5 the stride is 3, so a speed of 6 plays the animation at 2. A stride of 0 is left out, as it
// would divide by zero.
void SubjectVisual_Base::RefreshSpeedAnimationMultiplier() {
    const float stride = m_baseSpeed * GetTransform().WorldScale().x;
    if (!m_animator || !m_subj || !m_subj->Attributes() || stride == 0) return;
    m_animator->SetFloat(AnimatorKeys::SpeedMultiplier, m_subj->Value(EAttributes::SPEED) / stride);
}

// Hands out the muzzles in turn: with 3 of them the indices run 0, 1, 2, 0. The one just given is
// remembered, so that OnShotEvent flashes the muzzle the shot left from and not the next. A figure
// without muzzles gives its own transform.
Transform* SubjectVisual_Base::GetMuzzlePoint() {
    if (m_muzzlePoints.empty()) return &GetTransform();
    m_firedMuzzlePointIndex = m_currentMuzzlePointIndex;
    m_currentMuzzlePointIndex = (m_currentMuzzlePointIndex + 1) % static_cast<int>(m_muzzlePoints.size());
    return m_muzzlePoints[m_firedMuzzlePointIndex].Get();
}

bool SubjectVisual_Base::TriggerAnimation(std::string_view a_trigger) {
    return m_animator && m_animator->SetTrigger(a_trigger);
}

void SubjectVisual_Base::OnShotEvent(Gun& /*a_gun*/) {
    if (!m_muzzlePoints.empty()) LightMuzzleFlash(m_muzzlePoints[m_firedMuzzlePointIndex].Get());
}

void SubjectVisual_Base::OnDestroyRequestEvent(Subject& /*a_subj*/, Subject::EDestroyReason a_reason) {
    // A request with the reason NONE does not play the death animation.
    if (a_reason != Subject::EDestroyReason::NONE) ShowDead(true);
}

void SubjectVisual_Base::ShowDead(bool a_dead) {
    if (m_animator) m_animator->SetBool(AnimatorKeys::Dead, a_dead);
}

// Maps the names written in the clips to methods, so renaming one means changing the clips too.
// Only the camera shake uses a_value, as its duration.
void SubjectVisual_Base::OnClipEvent(std::string_view a_call, float a_value) {
    if (a_call == "OnShotAnimation")
        OnShotAnimation();
    else if (a_call == "Step")
        Step();
    else if (a_call == "StepHeavy")
        StepHeavy();
    else if (a_call == "CameraShakeRequest")
        CameraShakeRequest(a_value);
    else
        Log::Error("{}: a clip calls for \"{}\", which a unit visual cannot do", GetObject().Path(), a_call);
}

void SubjectVisual_Base::OnShotAnimation() {
    // Clip events are connected on awake, so one can come before BeginPlay has set the subject.
    if (m_subj) m_subj->SomeEventHappen(ESomeEvents::SHOT);
}

void SubjectVisual_Base::CameraShakeRequest(float a_duration) const {
    // Without a running game mode there is no camera controller to ask.
    if (GameMode::Initialized()) GameMode::I().CamController->ShakeRequest(GetTransform().Position(), a_duration);
}

void SubjectVisual_Base::PlayOnScreen(std::string_view a_sound) const {
    const Camera* camera = Camera::Main();
    // A figure out of view makes no sound, and neither does any while there is no main camera.
    if (camera && ExtensionMethods::IsOnScreen(*camera, GetTransform().Position())) Audio::PlaySound(a_sound);
}

} // namespace Qelvar
