#pragma once

#include "framework/Framework.h"

namespace Corvel {

class UIRateUs;

/// Asks the player to rate the game: never again after a yes, and after a delay when declined.
class RateUsController : public Component {
public:
    static constexpr std::string_view RateUsResultSaveKey = "RateUsResult";
    static constexpr std::string_view RateUsLastShow = "RateUsLastShow";

    /// The stored answers.
    static constexpr int Unanswered = 0;
    static constexpr int Accepted = 1;
    static constexpr int Declined = -1;

    /// The parameters mean whatever `ShowRateUsCondition` makes of them.
    void ShowRateUs(int a_intParam = 0, bool a_boolParam = false, float a_floatParam = 0);
    /// Asks when the delay has elapsed, whatever the condition and the last answer.
    void ReRateUsRoutine();

    virtual void OnYesClick();
    virtual void OnNoClick();
    virtual void OnCloseClick();
    virtual bool ShowRateUsCondition(int a_intParam, bool a_boolParam, float a_floatParam);
    virtual void ShowRateUsPanel();
    virtual int GetRateUsResult();
    virtual bool IsRateUsDelayElapsed();
    virtual void PlatformNativeRateUs();

    float RateUsDelaySec = 3 * 24 * 60 * 60;
    Ref<Object> RateUsPanelParent;
    Asset<Template> UIInfoPanelRef;
    Ref<UIRateUs> UIRateUsInstance;

private:
    Task<> OpenPanel();
    void ClosePanel();
    void Decline();

    AUTHORED_FIELDS(RateUsController, Component, RateUsDelaySec, RateUsPanelParent, UIInfoPanelRef)
};

} // namespace Corvel
