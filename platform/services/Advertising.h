#pragma once

#include "platform/core/Ref.h"
#include "platform/core/TaskOwner.h"
#include "platform/services/Service.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// What the game has to say in place of an advertiser, in the player's language.
struct AdTexts {
    struct Tip {
        /// Rich text of one short sentence.
        std::string text;
        /// The address of a sprite to show with it, or empty.
        std::string picture;
    };

    std::string title;
    /// On the button that takes the reward.
    std::string claim;
    std::vector<Tip> tips;
};

/// The banner, and full-screen advertisements one at a time. A request that is accepted is answered once, in a later
/// frame, unless its caller is gone by then; the game stands still until the answer.
class Advertising : public Service<Advertising>, public TaskOwner {
public:
    enum class EKind { Rewarded, Interstitial };
    /// Told whether the advertisement was watched to its end.
    using Reply = std::function<void(bool)>;

    static constexpr double InterstitialCooldownSeconds = 60;

    static std::unique_ptr<Advertising> MakeLocal();

    virtual bool IsReady() const = 0;
    virtual bool IsLoaded(EKind a_kind) const = 0;
    /// At the bottom centre. The screen's safe area ends above it.
    virtual void SetBannerShown(bool a_shown) = 0;
    virtual void SetTexts(AdTexts a_texts) = 0;

    /// False when nothing can be shown; there is no reply then.
    bool ShowRewarded(Ref<Tracked> a_caller, Reply a_reply, std::string_view a_placement);
    bool ShowInterstitial(Ref<Tracked> a_caller, Reply a_reply, std::string_view a_placement);

    void SetInterstitialsEnabled(bool a_enabled) { m_interstitialsEnabled = a_enabled; }
    bool InterstitialsEnabled() const { return m_interstitialsEnabled; }
    bool IsInterstitialOnCooldown() const;
    bool IsShowing() const { return m_showing; }
    /// The rewarded advertisements that were watched to their end since the launch.
    int RewardsEarned() const { return m_rewardsEarned; }

protected:
    /// Ends when the advertisement has closed, with whether it was watched to its end.
    virtual Task<bool> Present(EKind a_kind, std::string a_placement) = 0;

private:
    bool Show(EKind a_kind, Ref<Tracked> a_caller, Reply a_reply, std::string_view a_placement);
    Task<> PresentAndReply(EKind a_kind, Ref<Tracked> a_caller, Reply a_reply, std::string a_placement);

    bool m_interstitialsEnabled = true;
    bool m_showing = false;
    int m_rewardsEarned = 0;
    std::optional<double> m_lastClosedAt;
};

} // namespace Platform
