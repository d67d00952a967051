/*
 * Moves a number along a straight line between its centre and a point on a circle, with a scale
 * punch and a fade on the way. Show writes the text, activates the object and picks the way by
 * sign. Disabling the object kills the tweens and sets the scale to zero.
 */
#include "game/ui/effects/DeltaScoreVisual.h"

#include "framework/core/Numbers.h"
#include "framework/core/PunchScale.h"
#include "platform/ui/Label.h"

namespace Qelvar {

REGISTER_COMPONENT(DeltaScoreVisual)

void DeltaScoreVisual::Show(const ShowData& a_data) {
    if (!m_deltaText || !TweenTransform) return;
    SetText(a_data);
    GetObject().SetActive(true);
    const Vec3 amplitude = GetDirectionByIndex(a_data.index) * a_data.radius;
    // A delta of 0 takes the inward path too, though SetText gives it no plus sign.
    if (a_data.delta >= 0)
        In(amplitude, a_data.duration);
    else
        Out(amplitude, a_data.duration);
}

void DeltaScoreVisual::SetText(const ShowData& a_data) {
    m_deltaText->SetText(
        fmt::format("{0}{1}{2}", a_data.delta > 0 ? "+" : "", RoundToInt(a_data.delta), a_data.postfix));
    m_deltaText->SetColor(a_data.color);
    m_deltaText->SetFontSize(static_cast<float>(a_data.fontSize));
}

Vec3 DeltaScoreVisual::GetDirectionByIndex(int a_index) const {
    const int directions = std::max(DIR_AMOUNT, 1);
    // The remainder lets callers simply keep counting up: with 8 directions, index 10 becomes 2, a
    // quarter turn, so the vector is rotated by -90 degrees.
    const float turns = static_cast<float>(a_index % directions) / static_cast<float>(directions);
    return {ExtensionMethods::Rotate({0, 1}, -360 * turns), 0};
}

void DeltaScoreVisual::PlayAnimation(Vec3 a_initialPos, Vec3 a_endPos, float a_duration) {
    // Tweens of an earlier play would compete for the same transform, so they go first. This also
    // leaves the scale at 0, which the next line must restore before the punch.
    ResetAll();
    TweenTransform->SetLocalScale(Vec3(1));
    TweenTransform->SetLocalPosition(a_initialPos);
    // The number belongs to the fight, and stands still with it.
    ExtensionMethods::DODefaultPunchScale(TweenTransform, 0.25F, 0.25F).ScaledTime();
    Tween::LocalMove(*TweenTransform, a_endPos, a_duration).ScaledTime();
    m_deltaText->Fade(0, a_duration).Ease(EEase::IN_OUT_SINE).ScaledTime();
}

void DeltaScoreVisual::ResetAll() {
    if (!m_deltaText || !TweenTransform) return;
    Tween::KillAll(*m_deltaText);
    Tween::KillAll(*TweenTransform);
    TweenTransform->SetLocalScale(Vec3(0));
}

} // namespace Qelvar
