#include "framework/audio/Audio.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/statics/Spawning.h"

namespace Qelvar {

/// On a unit's visual: throws chunks of its colour about when the unit is killed.
class VFXDeathBurst final : public Component {
    void OnCreate() override {
        if (auto* subject = GetObject().GetComponentInParent<Subject>())
            subject->e_destroyRequest.Add(this, &VFXDeathBurst::OnDestroyRequest);
    }

    void OnDestroyRequest(Subject& a_subject, Subject::EDestroyReason a_reason) {
        // Further hits on the dead repeat the request.
        a_subject.e_destroyRequest.Remove(this, &VFXDeathBurst::OnDestroyRequest);
        if (a_reason == Subject::EDestroyReason::NONE) return;
        QelvarStatics::PlayVFXLegoColored(m_color, a_subject.GetTransform().Position(), m_scale);
        if (!m_sound.empty()) Audio::PlaySound(m_sound);
    }

    Color m_color;
    float m_scale = 1;
    std::string m_sound;

    AUTHORED_FIELDS(VFXDeathBurst, Component, m_color, m_scale, m_sound)
};

REGISTER_COMPONENT(VFXDeathBurst)

} // namespace Qelvar
