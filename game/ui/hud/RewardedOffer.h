#pragma once

#include "game/Game.h"
#include "platform/ui/Button.h"
#include <functional>

namespace Qelvar {

/// A button's request for a rewarded advertisement. There is one at a time, the button rests until it is answered, and
/// it is answered at most once. It is a member of the component that asks.
class RewardedOffer {
public:
    /// Told whether the advertisement was watched; not called when none could start.
    using Callback = std::function<void(bool)>;

    void Request(Component& a_owner, Button& a_button, std::string_view a_placement, Callback a_onResult);
    /// The same, but granted at once in a scene that runs without the application's root.
    void RequestOrGrant(Component& a_owner, Button& a_button, std::string_view a_placement, Callback a_onResult);
    /// The offer has closed: an answer that is still to come will do nothing.
    void Withdraw();

    bool IsPending() const { return m_pending; }

private:
    Ref<Button> m_button;
    bool m_pending = false;
    /// Tells the current request's answer from those of earlier ones.
    int m_serial = 0;
};

} // namespace Qelvar
