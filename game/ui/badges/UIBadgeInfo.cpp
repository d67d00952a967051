/*
 * Shows a badge's description and progress beside it, reading both from the UIBadge, which must
 * therefore have been refreshed first.
 */
#include "game/ui/badges/UIBadgeInfo.h"

#include "framework/locale/Locale.h"
#include "game/flow/vocabulary/TextIds.h"
#include "game/ui/badges/UIBadge.h"

namespace Qelvar {

REGISTER_COMPONENT(UIBadgeInfo)

void UIBadgeInfo::Toggle(bool a_on, const UIBadge* a_badge) {
    // Asking to show without a badge hides the panel too.
    if (!a_on || !a_badge) return Hide();
    m_badgeDescription->SetText(Locale::GetText(fmt::format("{}{}", Constants::SID::BADGE_DESC_PREFIX, a_badge->ID())));
    RefreshProgress(a_badge->Progress);
    ShowAt(a_badge->GetTransform());
}

void UIBadgeInfo::RefreshProgress(const std::optional<Item>& a_progress) const {
    m_progressSlider->GetObject().SetActive(a_progress.has_value());
    m_checkmarkObject->SetActive(!a_progress);
    // Without progress the checkmark replaces the slider, whose old values stay untouched.
    if (!a_progress) return;

    m_progressSlider->SetRange(0, static_cast<float>(a_progress->max));
    m_progressSlider->SetValue(static_cast<float>(a_progress->amount));
    // With a target of 50, an amount of 12 reads "12 / 50", and TargetOnly reads just "50".
    m_progressText->SetText(a_progress->amount == UIBadge::TargetOnly
                                ? fmt::to_string(a_progress->max)
                                : fmt::format("{0} / {1}", a_progress->amount, a_progress->max));
}

} // namespace Qelvar
