#pragma once

#include "game/combat/subjects/Subject.h"

namespace Platform {
class Animator;
class ModelView;
} // namespace Platform

namespace Qelvar {

class BlinkOnAttributeChange;

/// The drawn body of a unit. It turns and animates as the unit moves and aims, lights its muzzles, and carries out
/// what its clips call for: above all the moment at which an attack is released.
class SubjectVisual_Base : public Component {
public:
    virtual void BeginPlay(Subject& a_subj);
    /// Leaves the body in the scene's material for the fallen.
    virtual void EndPlay(Subject::EDestroyReason a_reason);

    /// Its muzzle points in turn; its own transform when it has none.
    virtual Transform* GetMuzzlePoint();
    /// True when a clip will raise the unit's SHOT event.
    virtual bool TriggerAnimation(std::string_view a_trigger);
    /// A socket shows something new; null when that could not be loaded.
    virtual void OnEquipmentVisualRefresh(EquipmentData::EType /*a_type*/, Object* /*a_newObj*/) {}

    Subject* Subj() const { return m_subj.Get(); }
    Transform& CenterPoint() const { return m_centerPoint ? *m_centerPoint : GetTransform(); }
    bool MeleeGunAnimation() const { return m_meleeGunAnimation; }
    bool RangeGunAnimation() const { return m_rangeGunAnimation; }

protected:
    virtual void OnAwakeRoutine();
    virtual void OnUpdateRoutine(float a_deltaTime);
    virtual void OrientationRoutine(float a_deltaTime);
    virtual Transform* GetLookAtTransform() const;
    virtual void RefreshSpeedAnimationMultiplier();

    virtual void ToggleGunRelatedComponents(Subject* a_subj, bool a_on);
    virtual void ToggleSubsToSubject(bool a_on);
    virtual void OnDestroyRequestEvent(Subject& a_subj, Subject::EDestroyReason a_reason);
    virtual void OnShotEvent(Gun& a_gun);
    virtual void OnSomeEvent(Subject& /*a_subject*/, ESomeEvents /*a_eventId*/) {}
    virtual void OnShotAnimation();

    void ShowDead(bool a_dead);

    Ref<Animator> m_animator;
    Ref<Move> m_move;
    Ref<Gun> m_gun;
    Vec2 m_aimDirection{0};

private:
    void OnCreate() override { OnAwakeRoutine(); }
    void OnUpdate(float a_deltaTime) override { OnUpdateRoutine(a_deltaTime); }

    void ToggleBlinkComponent(bool a_on);

    void OnClipEvent(std::string_view a_call, float a_value);
    void Step() const { PlayOnScreen(Constants::Sound::STEP); }
    void StepHeavy() const { PlayOnScreen(Constants::Sound::STEP_HEAVY); }
    void CameraShakeRequest(float a_duration) const;
    void PlayOnScreen(std::string_view a_sound) const;

    /// Degrees a second.
    float m_rotateSpeed = 500;
    bool m_rotateTowardMoveDirection = false;
    /// What the animator was last told, so that a crowd's animators are left alone while nothing changes.
    bool m_shownMoving = false;
    bool m_meleeGunAnimation = false;
    bool m_rangeGunAnimation = false;
    float m_attackSpeedMultiplier = 1;
    /// The SPEED at which the walk plays as authored.
    float m_baseSpeed = 1;
    Ref<ModelView> m_skinnedMeshRenderer;
    Ref<Transform> m_centerPoint;
    /// Inactive flashes that switch themselves off again.
    std::vector<Ref<Transform>> m_muzzlePoints;
    int m_currentMuzzlePointIndex = 0;
    int m_firedMuzzlePointIndex = 0;
    Ref<Subject> m_subj;
    Ref<BlinkOnAttributeChange> m_blink;

    AUTHORED_FIELDS(SubjectVisual_Base, Component, m_animator, m_skinnedMeshRenderer, m_rotateTowardMoveDirection,
                    m_rotateSpeed, m_muzzlePoints, m_centerPoint, m_meleeGunAnimation, m_rangeGunAnimation,
                    m_attackSpeedMultiplier, m_baseSpeed)
};

} // namespace Qelvar
