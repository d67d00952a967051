/*
 * Listens for effects added to a unit and, at an invulnerability effect, makes the visual blink
 * for that effect's duration. Setup walks from the visual to its subject, on to the abilities
 * controller, and from there to the effects controller that raises the event. The subscription
 * runs from start to destruction, whether or not the component is enabled in between.
 */
#include "framework/effects/EffectsController.h"
#include "game/combat/abilities/AbilitiesController.h"
#include "game/ui/visuals/Blink.h"
#include "game/ui/visuals/SubjectVisual_Base.h"

namespace Qelvar {

/// On a unit's visual: has it blink for as long as the unit is invulnerable.
class VFXSubjectAbilitiesEffects final : public Component {
public:
    void BeginPlay() {
        m_visual = GetComponent<SubjectVisual_Base>();
        m_blink = GetComponent<Blink>();
        // With no visual or no subject, m_abilities stays unset and the subscription below is
        // skipped.
        if (m_visual && m_visual->Subj()) m_abilities = m_visual->Subj()->GetComponent<AbilitiesController>();
        ToggleSubsToAbilitiesAndEffects(true);
    }

    void EndPlay() { ToggleSubsToAbilitiesAndEffects(false); }

private:
    void OnStart() override { BeginPlay(); }
    void OnDestroy() override { EndPlay(); }

    void ToggleSubsToAbilitiesAndEffects(bool a_on) {
        if (auto* effects = m_abilities ? m_abilities->GetComponent<EffectsController>() : nullptr)
            effects->e_onEffectAdd.Toggle(a_on, this, &VFXSubjectAbilitiesEffects::OnEffectAddEvent);
    }

    void OnEffectAddEvent(const AEffect& a_effect) {
        if (m_blink && a_effect.Id() == Constants::Effects::INVULNERABILITY)
            m_blink->BlinkDuration(a_effect.Duration());
    }

    Ref<SubjectVisual_Base> m_visual;
    Ref<AbilitiesController> m_abilities;
    Ref<Blink> m_blink;

    AUTHORED_FIELDS(VFXSubjectAbilitiesEffects, Component)
};

REGISTER_COMPONENT(VFXSubjectAbilitiesEffects)

} // namespace Qelvar
