/*
 * Carries one request from a button press to its answer, using a serial number to tell a live
 * answer from a stale one.
 */
#include "game/ui/hud/RewardedOffer.h"

#include "game/flow/app/GameInstance.h"

namespace Qelvar {

void RewardedOffer::Request(Component& a_owner, Button& a_button, std::string_view a_placement, Callback a_onResult) {
    if (m_pending) return;
    m_pending = true;
    m_button = &a_button;
    a_button.SetEnabled(false);
    auto answer = [this, serial = m_serial, onResult = std::move(a_onResult)](bool a_watched) {
        // A request made at serial 3 and then withdrawn finds 4 here, so its late answer is
        // dropped.
        if (serial != m_serial) return;
        // Comes before the callback, so that the callback may itself start a new request.
        Withdraw();
        onResult(a_watched);
    };
    if (!GameInstance::ShowADRewardPlease(&a_owner, std::move(answer), a_placement)) Withdraw();
}

void RewardedOffer::RequestOrGrant(Component& a_owner, Button& a_button, std::string_view a_placement,
                                   Callback a_onResult) {
    if (GameInstance::Exist())
        Request(a_owner, a_button, a_placement, std::move(a_onResult));
    else
        a_onResult(true);
}

void RewardedOffer::Withdraw() {
    m_pending = false;
    ++m_serial;
    if (m_button) m_button->SetEnabled(true);
}

} // namespace Qelvar
