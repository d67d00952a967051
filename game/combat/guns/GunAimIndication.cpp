/*
 * Keeps a marker on the unit that a gun aims at. The gun's event hands over each new target, which
 * decides the marker's size, place and visibility, and each late update then moves the marker
 * along with the target.
 */
#include "game/combat/guns/Gun.h"
#include "game/combat/subjects/Health.h"
#include "game/ui/visuals/SubjectVisual_Base.h"

namespace Qelvar {

/// A marker that sits on a gun's target.
class GunAimIndication final : public Component {
    void OnStart() override {
        if (!m_gun) return;
        m_gun->e_onNewAim.Add(this, &GunAimIndication::OnNewAim);
        GetObject().SetActive(m_gun->HasAim());
    }

    void OnNewAim(Health* a_aim) {
        m_currentAim = a_aim ? &a_aim->GetTransform() : nullptr;
        const auto* subject = a_aim ? a_aim->GetComponent<Subject>() : nullptr;
        if (subject && subject->Visual())
            GetTransform().SetLocalScale(subject->Visual()->GetTransform().WorldScale() * m_scaleCoef);
        // Moved before it is shown, so that it does not appear at the previous target's place
        // first. With no target this does nothing.
        Follow();
        GetObject().SetActive(a_aim != nullptr);
    }

    void OnLateUpdate(float /*a_deltaTime*/) override { Follow(); }

    void Follow() const {
        if (m_currentAim) GetTransform().SetPosition2D(m_currentAim->Position2D());
    }

    Ref<Gun> m_gun;
    /// Of the target's visual.
    float m_scaleCoef = 0.5F;
    Ref<Transform> m_currentAim;

    AUTHORED_FIELDS(GunAimIndication, Component, m_gun, m_scaleCoef)
};

REGISTER_COMPONENT(GunAimIndication)

} // namespace Qelvar
