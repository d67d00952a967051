/*
 * Builds tweens and turns calls on a handle into changes of the playback behind it. The move,
 * scale, rotate and path tweens end up in Progress, which wraps a function of the eased share in a
 * playback. Start then gives the player shared ownership and returns a handle that holds only a
 * weak pointer. Calls on a handle go through Live first, so they do nothing once the playback has
 * ended. A sequence is a playback too, and advances its steps from its own Play.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Waits.h"
#include "platform/tween/Spline.h"
#include "platform/tween/TweenPlayer.h"

namespace Platform {
namespace {

class ProgressPlayback final : public Playback {
public:
    ProgressPlayback(TweenTarget a_target, float a_seconds, std::function<void(float)> a_apply)
        : Playback(a_target, a_seconds), m_apply(std::move(a_apply)) {}

private:
    void Apply(float a_share) override { m_apply(a_share); }

    // Kept as one object between calls, because the function that Property passes stores its
    // starting value inside itself.
    std::function<void(float)> m_apply;
};

class SequencePlayback final : public Playback {
public:
    SequencePlayback(TweenTarget a_target, std::vector<std::shared_ptr<Playback>> a_steps)
        : Playback(a_target, 0), m_steps(std::move(a_steps)) {
        // Otherwise the player would advance the steps too, and all of them at once.
        for (const auto& step : m_steps) step->settings.sequenced = true;
    }

    /// Also a sequence that died with its target takes its steps along, whose targets may live on.
    ~SequencePlayback() override { KillSteps(); }

    void Kill() override {
        Playback::Kill();
        KillSteps();
    }

private:
    // Time left by one step goes to the next in the same frame: a step of 0.1 in frames of 0.06
    // leaves 0.02. A step that has already ended gives all its time back and is thus skipped, a
    // paused one holds up the sequence, and an empty sequence ends on its first advance.
    std::optional<float> Play(float a_seconds) override {
        std::optional<float> left = a_seconds;
        while (left && m_current < m_steps.size() && IsActive()) {
            left = m_steps[m_current]->Advance(*left);
            if (left) ++m_current;
        }
        return left;
    }

    void KillSteps() {
        for (const auto& step : m_steps) step->Kill();
    }

    // Shared with the player, which drops a step once it has ended while the sequence still refers
    // to it.
    std::vector<std::shared_ptr<Playback>> m_steps;
    std::size_t m_current = 0;
};

/// Tweens one property of a transform, given its getter and setter.
template <auto Get, auto Set>
Tween Whole(Transform& a_target, auto a_to, float a_seconds) {
    // Capturing the reference relies on a playback applying nothing more once its target is gone.
    return Tween::Property(
        a_target, [&a_target] { return (a_target.*Get)(); }, a_to, a_seconds,
        [&a_target](auto a_value) { (a_target.*Set)(a_value); });
}

template <auto Get, auto Set>
Tween OneAxis(Transform& a_target, int a_axis, float a_to, float a_seconds) {
    const auto set = [&a_target, a_axis](float a_value) {
        // Read anew on each call, so that changes made by others to the other two coordinates
        // survive.
        Vec3 whole = (a_target.*Get)();
        whole[a_axis] = a_value;
        (a_target.*Set)(whole);
    };
    return Tween::Property(a_target, [&a_target, a_axis] { return (a_target.*Get)()[a_axis]; }, a_to, a_seconds, set);
}

// Takes the handle by value: the coroutine keeps its own copy, as the handle that Ended was called
// on may be a temporary.
Task<> UntilEnded(Tween a_tween) {
    while (a_tween) co_await NextFrame();
}

} // namespace

Tween Tween::Start(std::shared_ptr<Playback> a_playback) {
    // Made before the move below, which leaves a_playback empty.
    const Tween handle(a_playback);
    TweenPlayer::Get().Add(std::move(a_playback));
    return handle;
}

Tween Tween::Progress(TweenTarget a_target, float a_seconds, std::function<void(float)> a_apply) {
    return Start(std::make_shared<ProgressPlayback>(a_target, a_seconds, std::move(a_apply)));
}

Tween Tween::Move(Transform& a_target, Vec3 a_to, float a_seconds) {
    return Whole<&Transform::Position, &Transform::SetPosition>(a_target, a_to, a_seconds);
}

Tween Tween::LocalMove(Transform& a_target, Vec3 a_to, float a_seconds) {
    return Whole<&Transform::LocalPosition, &Transform::SetLocalPosition>(a_target, a_to, a_seconds);
}

Tween Tween::MoveAxis(Transform& a_target, int a_axis, float a_to, float a_seconds) {
    return OneAxis<&Transform::Position, &Transform::SetPosition>(a_target, a_axis, a_to, a_seconds);
}

Tween Tween::LocalMoveAxis(Transform& a_target, int a_axis, float a_to, float a_seconds) {
    return OneAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(a_target, a_axis, a_to, a_seconds);
}

Tween Tween::Scale(Transform& a_target, Vec3 a_to, float a_seconds) {
    return Whole<&Transform::LocalScale, &Transform::SetLocalScale>(a_target, a_to, a_seconds);
}

Tween Tween::Rotate(Transform& a_target, Quat a_to, float a_seconds) {
    return Whole<&Transform::Rotation, &Transform::SetRotation>(a_target, a_to, a_seconds);
}

Tween Tween::LocalRotate(Transform& a_target, Quat a_to, float a_seconds) {
    return Whole<&Transform::LocalRotation, &Transform::SetLocalRotation>(a_target, a_to, a_seconds);
}

Tween Tween::Path(Transform& a_target, std::vector<Vec3> a_points, float a_seconds) {
    // A spline needs a point; with none given, the target is held where it is now.
    if (a_points.empty()) a_points.push_back(a_target.Position());
    return Progress(a_target, a_seconds, [&a_target, spline = Spline(std::move(a_points))](float a_share) {
        a_target.SetPosition(spline.At(a_share));
    });
}

Tween Tween::Sequence(TweenTarget a_target, const std::vector<Tween>& a_steps) {
    std::vector<std::shared_ptr<Playback>> steps;
    for (const Tween& step : a_steps)
        if (step) steps.push_back(step.m_playback.lock());
    return Start(std::make_shared<SequencePlayback>(a_target, std::move(steps)));
}

void Tween::KillAll(TweenTarget a_target) {
    // Kill only marks playbacks as ended and the player removes them later, so the entries stay
    // put during the loop.
    for (const auto& [target, playback] : TweenPlayer::Get().Of(a_target.Part())) playback->Kill();
}

size_t Tween::LiveCount() {
    return TweenPlayer::Get().LiveCount();
}

Tween Tween::Delay(float a_seconds) const {
    if (const auto playback = Live()) playback->settings.delay = a_seconds;
    return *this;
}

Tween Tween::Ease(EEase a_ease) const {
    if (const auto playback = Live()) playback->settings.ease = a_ease;
    return *this;
}

// Play takes a count below 1, other than Forever, as one pass.
Tween Tween::Loop(int a_plays, ELoop a_kind) const {
    if (const auto playback = Live()) {
        playback->settings.plays = a_plays;
        playback->settings.loop = a_kind;
    }
    return *this;
}

Tween Tween::RealTime(bool a_real) const {
    if (const auto playback = Live()) playback->settings.realTime = a_real;
    return *this;
}

Tween Tween::OnStart(std::function<void()> a_callback) const {
    if (const auto playback = Live()) playback->settings.onStart = std::move(a_callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> a_callback) const {
    if (const auto playback = Live()) playback->settings.onComplete = std::move(a_callback);
    return *this;
}

void Tween::Pause() const {
    if (const auto playback = Live()) playback->settings.paused = true;
}

void Tween::Resume() const {
    if (const auto playback = Live()) playback->settings.paused = false;
}

void Tween::Kill() const {
    if (const auto playback = Live()) playback->Kill();
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

Task<> Tween::Ended() const {
    return UntilEnded(*this);
}

std::shared_ptr<Playback> Tween::Live() const {
    std::shared_ptr<Playback> playback = m_playback.lock();
    // A sequence can keep an ended step in memory, so a successful lock alone does not prove that
    // the tween is live.
    return playback && playback->IsActive() ? playback : nullptr;
}

} // namespace Platform
