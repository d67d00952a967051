/*
 * Shows and closes a window by fading its `CGroup`, which takes no input until the fade-in ends.
 * Each fade calls the matching finish step at its end; without a group that step runs at once.
 */
#include "framework/ui-kit/BigPanel.h"

namespace Corvel {

REGISTER_COMPONENT(BigPanel)

namespace {

constexpr float FadeSeconds = 0.4F;

} // namespace

void BigPanel::OnStart() {
    if (CloseButton) CloseButton->e_onClick.Add(this, &BigPanel::Close);
}

void BigPanel::OnShowStart() {
    GetObject().SetActive(true);
    if (!CGroup) return OnShowFinish();
    CGroup->SetInteractable(false);
    CGroup->SetAlpha(0);
    CGroup->Fade(1, FadeSeconds).ScaledTime().OnComplete(this, &BigPanel::OnShowFinish);
}

void BigPanel::OnShowFinish() {
    if (CGroup) CGroup->SetInteractable(true);
    Panel::OnShowFinish();
}

void BigPanel::OnCloseStart() {
    Panel::OnCloseStart();
    if (!CGroup) return OnCloseFinish();
    // Stays off until a later `OnShowFinish` turns it on.
    CGroup->SetInteractable(false);
    CGroup->Fade(0, FadeSeconds).ScaledTime().OnComplete(this, &BigPanel::OnCloseFinish);
}

} // namespace Corvel
