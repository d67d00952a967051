/*
 * Plays a window's opening and closing and reports the end of each to Panel, whose flags block new
 * requests until then. The content loses its input in both start hooks and gets it back only when
 * showing has finished. Closing ends by destroying the object or by deactivating it for the next
 * Show.
 */
#include "framework/ui-kit/PopupPanel.h"

#include "framework/pool/PoolExtensionMethods.h"

namespace Corvel {

REGISTER_COMPONENT(PopupPanel)

namespace {

constexpr float DimSeconds = 0.3F;
constexpr float ShowSeconds = 0.5F;
constexpr float ShrinkSeconds = 0.4F;
constexpr float CloseSeconds = 0.6F;

} // namespace

void PopupPanel::OnStart() {
    if (CloseButton) CloseButton->e_onClick.Add(this, &PopupPanel::Close);
}

void PopupPanel::OnDestroy() {
    if (ScalableRect) Tween::KillAll(ScalableRect->GetTransform());
    if (Background) Tween::KillAll(*Background);
}

void PopupPanel::OnShowStart() {
    GetObject().SetActive(true);
    if (InnerCGroup) InnerCGroup->SetInteractable(false);
    if (Background) {
        Background->SetAlpha(0);
        Background->Fade(BackgroundAlpha, DimSeconds).RealTime();
    }
    if (!ScalableRect) {
        // Without a window there is no tween to complete, so a timed task of the same length calls
        // the finish hook instead.
        StartTask(FinishShowLater());
        return;
    }
    Transform& window = ScalableRect->GetTransform();
    // A panel that is kept after closing was shrunk to zero, so its scale is restored before the
    // punch.
    window.SetLocalScale(Vec3(1));
    Tween::PunchScale(window, {0.2F, 0.2F, 0}, ShowSeconds, 3, 1)
        .RealTime()
        .OnComplete(this, &PopupPanel::OnShowFinish);
}

Task<> PopupPanel::FinishShowLater() {
    co_await Seconds(ShowSeconds);
    OnShowFinish();
}

void PopupPanel::OnShowFinish() {
    if (InnerCGroup) InnerCGroup->SetInteractable(true);
    Panel::OnShowFinish();
}

void PopupPanel::OnCloseStart() {
    if (InnerCGroup) InnerCGroup->SetInteractable(false);
    if (ScalableRect) {
        Tween::KillAll(ScalableRect->GetTransform());
        Tween::Scale(ScalableRect->GetTransform(), {0, 0, 1}, ShrinkSeconds).Ease(EEase::IN_BACK).RealTime();
    }
    // This tween sets the end of closing. Its 0.6 s outlast the 0.4 s shrink, and without a
    // background an empty progress tween keeps the same time.
    const Tween closing =
        Background ? Background->Fade(0, CloseSeconds) : Tween::Progress(*this, CloseSeconds, [](float) {});
    closing.RealTime().OnComplete(this, &PopupPanel::OnCloseFinish);
    Panel::OnCloseStart();
}

void PopupPanel::OnCloseFinish() {
    // The base goes first, so the close callback receives the panel before its object is destroyed
    // or deactivated.
    Panel::OnCloseFinish();
    if (DeleteOnClose)
        PoolExtensionMethods::ADestroy(&GetObject());
    else
        GetObject().SetActive(false);
}

} // namespace Corvel
