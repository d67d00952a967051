/*
 * Holds the playbacks and advances them in the engine's Tweens phase. Sequenced steps stay listed
 * but are skipped, since their sequence advances them. Ended playbacks leave both the list and the
 * index by target only after the loop.
 */
#include "platform/tween/TweenPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Platform {

TweenPlayer::TweenPlayer() {
    Engine::Phase(EPhase::Tweens).Add(this, &TweenPlayer::Advance);
}

TweenPlayer& TweenPlayer::Get() {
    return EngineState<TweenPlayer>();
}

void TweenPlayer::Add(std::shared_ptr<Playback> a_playback) {
    m_byTarget.emplace(a_playback->Target(), a_playback.get());
    m_playbacks.push_back(std::move(a_playback));
}

size_t TweenPlayer::LiveCount() const {
    return std::ranges::count_if(m_playbacks, &Playback::IsActive);
}

void TweenPlayer::Advance() {
    const float scaled = Time::Delta();
    const float real = Time::RealDelta();
    // A callback may add tweens, which can move the vector's storage: hence the index, and a count
    // that leaves newcomers for the next frame.
    for (std::size_t i = 0, count = m_playbacks.size(); i < count; ++i) {
        Playback& playback = *m_playbacks[i];
        if (!playback.settings.sequenced) playback.Advance(playback.settings.realTime ? real : scaled);
    }

    std::erase_if(m_playbacks, [this](const std::shared_ptr<Playback>& a_playback) {
        if (a_playback->IsActive()) return false;
        Forget(*a_playback);
        return true;
    });
}

// The search needs no end test, because Add entered the playback under its target.
void TweenPlayer::Forget(const Playback& a_playback) {
    auto entry = Of(a_playback.Target()).begin();
    while (entry->second != &a_playback) ++entry;
    m_byTarget.erase(entry);
}

} // namespace Platform
