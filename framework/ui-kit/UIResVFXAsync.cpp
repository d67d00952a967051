/*
 * Animates one icon in three stages: it spreads and swells, flies while shrinking, then lands. The
 * completion of each stage's scale tween starts the next stage. Landing punches the counter, runs
 * the callback, plays the sound and destroys the icon.
 */
#include "framework/ui-kit/UIResVFXAsync.h"

#include "framework/audio/Audio.h"
#include "framework/core/CustomDestroy.h"
#include "platform/core/Random.h"

namespace Corvel {
namespace {

constexpr float SpreadSeconds = 0.35F;
constexpr float SpreadSwell = 1.5F;

} // namespace

REGISTER_COMPONENT(UIResVFXAsync)

void UIResVFXAsync::SetDistort(int a_index, Ref<Transform> a_destination, Ref<Object> a_bunch,
                               std::function<void()> a_onComplete) {
    m_idx = a_index;
    m_destination = a_destination;
    m_bunch = a_bunch;
    m_onCompleteAction = std::move(a_onComplete);
    // The icon stays hidden through its delay, and the start of the spread shows it. With the
    // default delay, index 3 waits 0.24 s.
    GetObject().SetActive(false);

    Transform& transform = GetTransform();
    RandomStream& dice = Random::Cosmetic();
    const Vec2 spread{dice.Range(-DistortRange.x, DistortRange.x), dice.Range(-DistortRange.y, DistortRange.y)};
    const float delay = SmallDelay * static_cast<float>(m_idx);
    OnOwnClock(Tween::LocalMove(transform, {Vec2(transform.LocalPosition()) + spread, 0}, SpreadSeconds))
        .Delay(delay)
        .Ease(EEase::OUT_SINE)
        .OnStart([this] { GetObject().SetActive(true); });
    // The swell, not the spread, leads on to the flight, so a DistortDuration below SpreadSeconds
    // would start the flight before the spread has ended.
    OnOwnClock(Tween::Scale(transform, Vec3(SpreadSwell * transform.LocalScale().x), DistortDuration))
        .Delay(delay)
        .Ease(EEase::OUT_CIRC)
        .OnComplete(this, &UIResVFXAsync::SetStarPath);
}

void UIResVFXAsync::SetStarPath() {
    Transform& transform = GetTransform();
    // With its counter gone the icon shrinks where it is, and still clears up after itself.
    if (m_destination) {
        // Both ends are read once, so the flight does not follow a counter that moves later. From
        // (0, 0, 0) to (4, 2, 0) the default offset puts the middle point at (1, 3, 0).
        const Vec3 from = transform.Position();
        const Vec3 to = m_destination->Position();
        OnOwnClock(Tween::Path(transform, {from, (from + to) / 2.0F + MiddlePointOffset, to}, PathDuration))
            .Ease(EEase::LINEAR);
    }
    OnOwnClock(Tween::Scale(transform, Vec3(EndScale), PathDuration)).OnComplete(this, &UIResVFXAsync::OnStarLanded);
}

void UIResVFXAsync::OnStarLanded() {
    if (m_destination) {
        // Icons can land while the punch of the one before still runs. Ending it and resetting the
        // scale keeps the punches from adding up.
        Tween::KillAll(*m_destination);
        m_destination->SetLocalScale(Vec3(1));
        OnOwnClock(Tween::PunchScale(*m_destination, Vec3(0.1F), 0.1F));
    }
    if (m_onCompleteAction) m_onCompleteAction();
    if (!AudioSound.empty()) Audio::PlaySound(AudioSound);
    ExtensionMethods::CustomDestroy(&GetObject());
    ExtensionMethods::CustomDestroy(m_bunch);
}

} // namespace Corvel
