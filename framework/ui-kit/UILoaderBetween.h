#pragma once

#include "framework/Framework.h"
#include "platform/ui/CanvasGroup.h"

#include <functional>

namespace Corvel {

/// The full-screen overlay behind which scenes change. It fades in real time, so also while the game is paused.
/// Without an overlay in the scene each operation logs an error and calls back at once.
class UILoaderBetween final : public Component {
public:
    using Callback = std::function<void()>;

    /// Leaves it active and opaque.
    static void Show(Callback a_finished = {});
    /// Leaves it inactive.
    static void Hide(Callback a_finished = {});
    /// Calls back while it is opaque.
    static void ShowHide(Callback a_between = {});

private:
    static constexpr float DefaultTime = 0.5F;

    static void Run(Task<> (UILoaderBetween::*a_routine)(Callback), Callback a_callback);

    void OnCreate() override;

    Task<> ShowRoutine(Callback a_finished);
    Task<> HideRoutine(Callback a_finished);
    Task<> ShowHideRoutine(Callback a_between);
    /// False when another fade has taken over meanwhile.
    Task<bool> FadeTo(float a_alpha);

    float m_timeToShowHide = DefaultTime;
    Ref<CanvasGroup> m_canvasGroup;
    int m_fadeCount = 0;

    AUTHORED_FIELDS(UILoaderBetween, Component, m_timeToShowHide, m_canvasGroup)
};

} // namespace Corvel
