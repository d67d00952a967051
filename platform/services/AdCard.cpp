/*
 * Shows one tip with a countdown and remembers how it ended. The buttons only set a flag; the
 * card's user polls `IsClosed`, then reads `WasWatched` and removes the card.
 */
#include "platform/services/AdCard.h"

#include "platform/core/Random.h"
#include "platform/tween/Easing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Platform {

REGISTER_COMPONENT(AdCard)

void AdCard::OnCreate() {
    m_closeButton->e_onClick.Add(this, &AdCard::Close);
    m_claimButton->e_onClick.Add(this, &AdCard::Close);
}

void AdCard::Show(const AdTexts& a_texts, bool a_hasReward) {
    m_hasReward = a_hasReward;
    m_rewardSign->SetActive(a_hasReward);
    m_title->SetText(a_texts.title);
    m_claimText->SetText(a_texts.claim);
    if (!a_texts.tips.empty()) {
        const AdTexts::Tip& tip = a_texts.tips[Random::Cosmetic().Range(0, static_cast<int>(a_texts.tips.size()))];
        m_text->SetText(tip.text);
        if (!tip.picture.empty()) m_picture->SetSprite(Assets::Get<Sprite>(tip.picture));
    }
    Refresh();
}

void AdCard::OnUpdate(float) {
    // Time stops at closing, so `WasWatched` keeps the answer it had at that moment.
    if (m_closed) return;
    m_elapsed += Time::RealDelta();
    // Without a reward the card closes itself when the time is up; with one it waits for the
    // player to claim.
    if (WasWatched() && !m_hasReward) Close();
    Refresh();
}

void AdCard::Refresh() {
    constexpr float OpeningScale = 0.8F;
    const float opened = Eased(EEase::OUT_BACK, InverseLerp(0, m_openSeconds, m_elapsed));
    m_panel->SetLocalScale(Vec3(std::lerp(OpeningScale, 1.0F, opened)));

    const bool canClaim = m_hasReward && WasWatched();
    m_claimButton->GetObject().SetActive(canClaim);
    m_progress->GetObject().SetActive(!canClaim);
    m_progress->SetValue(m_elapsed / m_seconds);
    // Rounds up and stops at 1: with 4 seconds in all, it shows 4 at the start, 1 after 3.2
    // seconds, and never 0.
    m_countdown->SetText(std::to_string(std::max(1, RoundToInt(std::ceil(m_seconds - m_elapsed)))));
}

} // namespace Platform
