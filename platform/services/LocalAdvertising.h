#pragma once

#include "platform/services/Advertising.h"

namespace Platform {

class AdBanner;

/// Who decides how an advertisement ends. All but `Player` answer at once and show no card.
enum class EAdAnswer { Player, Watched, Skipped, None };

/// Needs no network: the banner is a strip and an advertisement is a card, both showing the game's own tips.
class LocalAdvertising final : public Advertising {
public:
    bool IsReady() const override { return true; }
    bool IsLoaded(EKind) const override { return m_answer != EAdAnswer::None; }
    void SetBannerShown(bool a_shown) override;
    void SetTexts(AdTexts a_texts) override;

    void SetAnswer(EAdAnswer a_answer) { m_answer = a_answer; }

private:
    Task<bool> Present(EKind a_kind, std::string a_placement) override;
    void RefreshBanner();

    EAdAnswer m_answer = EAdAnswer::Player;
    AdTexts m_texts;
    bool m_bannerWanted = false;
    Ref<AdBanner> m_banner;
};

} // namespace Platform
