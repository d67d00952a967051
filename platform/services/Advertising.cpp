/*
 * Lets one full-screen advertisement run at a time and holds the engine until it has closed. The
 * public calls refuse at once or start a task, which waits for the subclass's `Present` and then
 * replies.
 */
#include "platform/services/Advertising.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Waits.h"

namespace Platform {

bool Advertising::ShowRewarded(Ref<Tracked> a_caller, Reply a_reply, std::string_view a_placement) {
    return Show(EKind::Rewarded, a_caller, std::move(a_reply), a_placement);
}

bool Advertising::ShowInterstitial(Ref<Tracked> a_caller, Reply a_reply, std::string_view a_placement) {
    if (!m_interstitialsEnabled || IsInterstitialOnCooldown()) return false;
    return Show(EKind::Interstitial, a_caller, std::move(a_reply), a_placement);
}

bool Advertising::IsInterstitialOnCooldown() const {
    // A rewarded advertisement starts this wait too. After a close at 100 s, a request at 130 s is
    // refused and one at 160 s passes.
    return m_lastClosedAt && Time::RealNow() - *m_lastClosedAt < InterstitialCooldownSeconds;
}

bool Advertising::Show(EKind a_kind, Ref<Tracked> a_caller, Reply a_reply, std::string_view a_placement) {
    if (m_showing || !IsReady() || !IsLoaded(a_kind)) return false;
    // The task outlives this call, so it gets its own copy of the placement.
    StartTask(PresentAndReply(a_kind, a_caller, std::move(a_reply), std::string(a_placement)));
    return true;
}

Task<> Advertising::PresentAndReply(EKind a_kind, Ref<Tracked> a_caller, Reply a_reply, std::string a_placement) {
    m_showing = true;
    Engine::SetHeld(true);
    const std::uint64_t askedInFrame = Time::Frame();
    const bool watched = co_await Present(a_kind, std::move(a_placement));
    // No input may come between the card's closing and the reply, or it could close what the reward is for.
    if (Time::Frame() == askedInFrame) co_await NextFrame();
    Engine::SetHeld(false);
    // Cleared before the reply, so that the reply itself may ask for another advertisement.
    m_showing = false;
    m_lastClosedAt = Time::RealNow();
    if (watched && a_kind == EKind::Rewarded) ++m_rewardsEarned;
    // A reward counts above even if the caller has gone and gets no reply.
    if (a_caller && a_reply) a_reply(watched);
}

} // namespace Platform
