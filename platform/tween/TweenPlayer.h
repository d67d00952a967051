#pragma once

#include "platform/tween/Playback.h"

#include <ranges>
#include <unordered_map>

namespace Platform {

/// Owns the live tweens and advances them once a frame, oldest first. A tween that a callback starts waits for the
/// next frame.
class TweenPlayer final : public Tracked {
public:
    TweenPlayer();

    static TweenPlayer& Get();

    void Add(std::shared_ptr<Playback> a_playback);
    std::size_t LiveCount() const;

    /// The target's tweens in no particular order, including those that ended this frame.
    auto Of(Ref<Tracked> a_target) const {
        const auto [first, last] = m_byTarget.equal_range(a_target);
        return std::ranges::subrange(first, last);
    }

private:
    void Advance();
    void Forget(const Playback& a_playback);

    std::vector<std::shared_ptr<Playback>> m_playbacks;
    std::unordered_multimap<Ref<Tracked>, Playback*> m_byTarget;
};

} // namespace Platform
