/*
 * Decides when to ask for a rating and stores the answer. ShowRateUs checks the condition, the
 * stored result and, after a refusal, the delay, then opens the popup asynchronously. The popup's
 * buttons lead back to the click handlers, which save the result and close it. A yes also starts
 * the store's review flow, while a no and a plain close both count as declined and restart the
 * delay.
 */
#include "framework/engage/RateUsController.h"

#include "framework/engage/UIRateUs.h"
#include "framework/persistence/Persistence.h"
#include "platform/core/Clock.h"
#include "platform/services/StoreReview.h"

namespace Corvel {

REGISTER_COMPONENT(RateUsController)

namespace {

Task<> ReviewFlow() {
    const ReviewInfo info = co_await StoreReview::Get().Request();
    EReviewError error = info.error;
    // Launch runs only after a request without error, so the check below reports whichever step
    // failed.
    if (error == EReviewError::None) error = co_await StoreReview::Get().Launch(info);
    if (error != EReviewError::None) Log::Error(EnumName(error));
}

} // namespace

void RateUsController::ShowRateUs(int a_intParam, bool a_boolParam, float a_floatParam) {
    if (!ShowRateUsCondition(a_intParam, a_boolParam, a_floatParam)) return;
    const int result = GetRateUsResult();
    // Accepted matches neither case, which is what ends the asking; a player who has not answered
    // is asked without regard to the delay.
    if (result == Unanswered || (result == Declined && IsRateUsDelayElapsed())) ShowRateUsPanel();
}

void RateUsController::ReRateUsRoutine() {
    if (IsRateUsDelayElapsed()) ShowRateUsPanel();
}

void RateUsController::OnYesClick() {
    // Saved before the review flow starts, so the answer stands even if that flow ends in an
    // error.
    Persistence::SaveEncrypted(RateUsResultSaveKey, Accepted);
    PlatformNativeRateUs();
    ClosePanel();
}

void RateUsController::OnNoClick() {
    Decline();
}

void RateUsController::OnCloseClick() {
    Decline();
}

bool RateUsController::ShowRateUsCondition(int, bool, float) {
    return true;
}

void RateUsController::ShowRateUsPanel() {
    StartTask(OpenPanel());
}

int RateUsController::GetRateUsResult() {
    return Persistence::GetEncrypted(RateUsResultSaveKey, Unanswered);
}

bool RateUsController::IsRateUsDelayElapsed() {
    // Only a time is ever saved, so a text that is no time is damage. Without a copy that reads, the delay has
    // elapsed: the zero time, which is what goes back into the store then. A time saved under a clock set ahead would
    // hold the panel back for good: it reads as now.
    const std::string saved = Persistence::GetEncrypted(RateUsLastShow, DateTime().ToString(), [](std::string& o_text) {
        const auto shown = DateTime::Parse(o_text);
        if (!shown) return Persistence::EMend::HOLDS_NOTHING;
        if (*shown <= Clock::UtcNow()) return Persistence::EMend::KEPT;
        Log::Warning("{}: {} is later than now, so it reads as now", RateUsLastShow, o_text);
        o_text = Clock::UtcNow().ToString();
        return Persistence::EMend::MENDED;
    });
    const auto lastShow = DateTime::Parse(saved);
    // The default delay is 259200 seconds, so a refusal on Monday at noon holds the panel back
    // until Thursday at noon.
    return !lastShow || Clock::UtcNow().SecondsSince(*lastShow) >= RateUsDelaySec;
}

void RateUsController::PlatformNativeRateUs() {
    StartRoutine(ReviewFlow());
}

Task<> RateUsController::OpenPanel() {
    const Object* popup = co_await InstantiateAsync(UIInfoPanelRef, {.parent = RateUsPanelParent});
    if (!popup) co_return;
    UIRateUsInstance = popup->GetComponent<UIRateUs>();
    if (!UIRateUsInstance) co_return;
    // Each closure holds a Ref to the controller and tests it at the click, in case the controller
    // has gone while the popup is open. A call through the member pointer still reaches a
    // subclass's override.
    const auto answer = [self = Ref(this)](void (RateUsController::*a_handler)()) {
        return [self, a_handler] {
            if (self) (self.Get()->*a_handler)();
        };
    };
    UIRateUsInstance->Toggle(true, answer(&RateUsController::OnYesClick), answer(&RateUsController::OnNoClick),
                             answer(&RateUsController::OnCloseClick));
}

void RateUsController::ClosePanel() {
    if (UIRateUsInstance) UIRateUsInstance->Toggle(false);
}

void RateUsController::Decline() {
    Persistence::SaveEncrypted(RateUsResultSaveKey, Declined);
    // The delay runs from the refusal, not from the moment the panel opened.
    Persistence::SaveEncrypted(RateUsLastShow, Clock::UtcNow().ToString());
    ClosePanel();
}

} // namespace Corvel
