/*
 * Fades the scene's overlay in or out and calls back afterwards. The static calls all go through
 * Run, which finds the overlay, activates it and starts the chosen routine on it as a task. Fades
 * share a counter by which each learns whether a newer one began while it waited.
 */
#include "framework/ui-kit/UILoaderBetween.h"

#include "platform/scene/Scenes.h"

namespace Corvel {

REGISTER_COMPONENT(UILoaderBetween)

void UILoaderBetween::Show(Callback a_finished) {
    Run(&UILoaderBetween::ShowRoutine, std::move(a_finished));
}

void UILoaderBetween::Hide(Callback a_finished) {
    Run(&UILoaderBetween::HideRoutine, std::move(a_finished));
}

void UILoaderBetween::ShowHide(Callback a_between) {
    Run(&UILoaderBetween::ShowHideRoutine, std::move(a_between));
}

void UILoaderBetween::Run(Task<> (UILoaderBetween::*a_routine)(Callback), Callback a_callback) {
    // A finished Hide leaves the overlay inactive, so the search has to reach inactive objects
    // too.
    auto* overlay = Scenes::Find<UILoaderBetween>(ESearch::All);
    if (!overlay) {
        Log::Error("Unable to find UILoaderBetween object on the scene!");
        // The caller may be waiting to go on, so it is called back even though nothing fades.
        if (a_callback) a_callback();
        return;
    }
    overlay->GetObject().SetActive(true);
    // As a task it outlasts a deactivation, which would otherwise stall the scene change that waits for it.
    overlay->StartTask((overlay->*a_routine)(std::move(a_callback)));
}

void UILoaderBetween::OnCreate() {
    GetObject().SetAsLastSibling();
    if (!m_canvasGroup) m_canvasGroup = GetComponent<CanvasGroup>();
    if (m_timeToShowHide <= 0) m_timeToShowHide = DefaultTime;
}

Task<> UILoaderBetween::ShowRoutine(Callback a_finished) {
    co_await FadeTo(1);
    if (a_finished) a_finished();
}

Task<> UILoaderBetween::HideRoutine(Callback a_finished) {
    // If a Show began during this fade, the overlay must stay active for it. The callback runs
    // either way.
    if (co_await FadeTo(0)) GetObject().SetActive(false);
    if (a_finished) a_finished();
}

Task<> UILoaderBetween::ShowHideRoutine(Callback a_between) {
    co_await ShowRoutine(std::move(a_between));
    co_await HideRoutine({});
}

Task<bool> UILoaderBetween::FadeTo(float a_alpha) {
    // If a Hide takes number 4 and a Show takes 5 before it ends, the Hide wakes to find 5 and
    // returns false.
    const int fade = ++m_fadeCount;
    if (m_canvasGroup) {
        Tween::KillAll(*m_canvasGroup);
        m_canvasGroup->Fade(a_alpha, m_timeToShowHide).RealTime();
    }
    // Waits by time and not on the tween, which a newer fade may kill or which may not exist.
    co_await RealSeconds(m_timeToShowHide);
    co_return fade == m_fadeCount;
}

} // namespace Corvel
