/*
 * Turns two sources into emoji effects: changes of the chosen attribute, heard through the base
 * class, and events of the subject itself. Both subscriptions follow the enabled state, and both
 * lead to one method that plays the effect. Two authored flags choose which moods may show.
 */
#include "game/combat/subjects/Subject.h"
#include "game/flow/statics/Spawning.h"
#include "game/ui/effects/AttributeFeedback.h"

namespace Qelvar {

/// Shows a unit's mood in a bubble, when an attribute changes and when something good happens to it.
class VFXEmojiController final : public AttributeFeedback {
    void OnCreate() override {
        // The base finds its attribute set here. Without this call it would have nothing to
        // subscribe to, and OnChange would never run.
        AttributeFeedback::OnCreate();
        m_subj = GetComponent<Subject>();
    }

    void OnEnable() override {
        AttributeFeedback::OnEnable();
        ToggleSubsToSubject(true);
    }

    void OnDisable() override {
        AttributeFeedback::OnDisable();
        ToggleSubsToSubject(false);
    }

    void ToggleSubsToSubject(bool a_on) {
        if (m_subj) m_subj->e_onSomeEvent.Toggle(a_on, this, &VFXEmojiController::OnSomeEvent);
    }

    void OnChange(float a_value) override {
        // A change of exactly 0, as when the attribute is set up, shows neither face.
        if (a_value > 0 && m_positive) PlayEmoji(Constants::VFX::EMOJI_POSITIVE);
        if (a_value < 0 && m_negative) PlayEmoji(Constants::VFX::EMOJI_NEGATIVE);
    }

    void OnSomeEvent(Subject& /*a_subject*/, ESomeEvents a_eventId) {
        using enum ESomeEvents;
        if (m_positive && (a_eventId == REVIVE || a_eventId == DODGE || a_eventId == NEW_ABILITY))
            PlayEmoji(Constants::VFX::EMOJI_POSITIVE);
    }

    void PlayEmoji(std::string_view a_emoji) {
        // Without an authored parent the bubble goes to the unit's own transform.
        QelvarStatics::PlayVFXByAddress(a_emoji, m_emojiParent ? *m_emojiParent : GetTransform(), &GetObject());
    }

    bool m_positive = false;
    bool m_negative = false;
    Ref<Transform> m_emojiParent;
    Ref<Subject> m_subj;

    AUTHORED_FIELDS(VFXEmojiController, AttributeFeedback, m_positive, m_negative, m_emojiParent)
};

REGISTER_COMPONENT(VFXEmojiController)

} // namespace Qelvar
