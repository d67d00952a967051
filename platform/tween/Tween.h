#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenTarget.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Platform {

class Playback;

/// Whether a repeating tween jumps back to its start or plays every other time backwards.
enum class ELoop { RESTART, YOYO };
ENUM_NAMES(ELoop, RESTART, YOYO)

/// A handle to a change that plays by itself over time:
///
///     Tween::Move(transform, to, 0.25F).Delay(0.1F).Ease(EEase::IN_SINE).OnComplete(this, &Door::OnOpened);
///
/// A tween reads its starting value when its delay is over. It goes on while its target is inactive and dies with it,
/// without completing. It eases OUT_QUAD, and counts real time on an interface element and scaled time elsewhere.
/// Dropping the handle leaves the tween playing; an empty handle, or one whose tween has ended, ignores every call.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Move(Transform& a_target, Vec3 a_to, float a_seconds);
    static Tween LocalMove(Transform& a_target, Vec3 a_to, float a_seconds);
    /// Changes one coordinate (0 = x, 1 = y, 2 = z) and leaves the others to whoever else moves the target.
    static Tween MoveAxis(Transform& a_target, int a_axis, float a_to, float a_seconds);
    static Tween LocalMoveAxis(Transform& a_target, int a_axis, float a_to, float a_seconds);
    static Tween Scale(Transform& a_target, Vec3 a_to, float a_seconds);
    /// Turns the short way round.
    static Tween Rotate(Transform& a_target, Quat a_to, float a_seconds);
    static Tween LocalRotate(Transform& a_target, Quat a_to, float a_seconds);
    /// Along a Catmull-Rom curve from the first world point to the last, at an even speed but for the easing.
    static Tween Path(Transform& a_target, std::vector<Vec3> a_points, float a_seconds);

    /// Swings out by `a_punch` and settles where it began, also when punches overlap. It swings `a_vibrato` times a
    /// second, but at least out and back; `a_elasticity` (0 to 1) is how far it swings to the other side.
    static Tween PunchScale(Transform& a_target, Vec3 a_punch, float a_seconds, int a_vibrato = 10,
                            float a_elasticity = 1);
    /// The same for the local position.
    static Tween PunchPosition(Transform& a_target, Vec3 a_punch, float a_seconds, int a_vibrato = 10,
                               float a_elasticity = 1);

    /// Hands `a_set` a float, vector or colour on its way from `a_from` to `a_to`.
    template <class T, class Setter>
    static Tween Value(TweenTarget a_target, T a_from, std::type_identity_t<T> a_to, float a_seconds, Setter a_set) {
        return Property(a_target, [a_from] { return a_from; }, a_to, a_seconds, std::move(a_set));
    }

    /// The same, starting from what `a_get` gives when the delay is over.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween Property(TweenTarget a_target, Getter a_get, std::type_identity_t<T> a_to, float a_seconds,
                          Setter a_set) {
        static_assert(!std::is_integral_v<T>, "Write 0.0F: a tween needs the values between whole numbers");
        return Progress(a_target, a_seconds, [a_get, a_to, a_set, from = std::optional<T>()](float a_share) mutable {
            if (!from) from = a_get();
            a_set(Mix(*from, a_to, a_share));
        });
    }

    /// Hands `a_apply` the eased progress, from 0 to 1.
    static Tween Progress(TweenTarget a_target, float a_seconds, std::function<void(float)> a_apply);

    /// Takes over tweens that were just made and plays them one after another, all on the sequence's own clock. Each
    /// step keeps its easing, loops and callbacks; the sequence has no easing or loops of its own.
    static Tween Sequence(TweenTarget a_target, const std::vector<Tween>& a_steps);

    /// Ends every tween of the target where it stands, without completing it.
    static void KillAll(TweenTarget a_target);
    static std::size_t LiveCount();

    Tween Delay(float a_seconds) const;
    Tween Ease(EEase a_ease) const;
    /// `a_plays` counts every pass, or is `Forever`.
    Tween Loop(int a_plays, ELoop a_kind = ELoop::RESTART) const;
    Tween RealTime(bool a_real = true) const;
    Tween ScaledTime() const { return RealTime(false); }

    /// Called when the delay is over. A callback may capture the target, which the tween never outlives.
    Tween OnStart(std::function<void()> a_callback) const;
    /// Called after the last value is set; the tween is no longer active by then.
    Tween OnComplete(std::function<void()> a_callback) const;
    /// The same for an owner other than the target: skipped once the owner is destroyed.
    template <class Owner, class Base>
    Tween OnComplete(Owner* a_owner, void (Base::*a_method)()) const {
        return OnComplete([owner = Ref<Owner>(a_owner), a_method] {
            if (owner) (owner.Get()->*a_method)();
        });
    }

    void Pause() const;
    void Resume() const;
    /// Ends it where it stands, without completing it.
    void Kill() const;
    /// Until it completes or is killed; also while it is delayed or paused.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    /// `co_await tween.Ended()` goes on in the frame after the tween completes or is killed.
    Task<> Ended() const;

private:
    explicit Tween(std::weak_ptr<Playback> a_playback) : m_playback(std::move(a_playback)) {}

    /// Hands a new playback to the player.
    static Tween Start(std::shared_ptr<Playback> a_playback);

    /// Null once the tween has ended.
    std::shared_ptr<Playback> Live() const;

    std::weak_ptr<Playback> m_playback;
};

} // namespace Platform
