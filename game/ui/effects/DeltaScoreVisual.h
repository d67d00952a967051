#pragma once

#include "game/Game.h"

namespace Platform {
class Label;
} // namespace Platform

namespace Qelvar {

/// A pooled number that fades as it flies: a gain in towards its object, a loss out from it.
class DeltaScoreVisual final : public Component {
public:
    /// What to show, and how.
    struct ShowData {
        static ShowData Default() { return {}; }

        float delta = 0;
        Color color;
        /// Which way it flies: 0 is up, and each one more a step clockwise.
        int index = 0;
        /// Rich text after the number.
        std::string postfix;
        float duration = 1;
        /// In canvas units.
        float radius = 128;
        int fontSize = 48;
    };

    void Show(const ShowData& a_data);

private:
    void OnDisable() override { ResetAll(); }

    void SetText(const ShowData& a_data);
    Vec3 GetDirectionByIndex(int a_index) const;
    void In(Vec3 a_amplitude, float a_duration) { PlayAnimation(a_amplitude, Vec3(0), a_duration); }
    void Out(Vec3 a_amplitude, float a_duration) { PlayAnimation(Vec3(0), a_amplitude, a_duration); }
    void PlayAnimation(Vec3 a_initialPos, Vec3 a_endPos, float a_duration);
    void ResetAll();

    Ref<Label> m_deltaText;
    Ref<Transform> TweenTransform;
    int DIR_AMOUNT = 8;

    AUTHORED_FIELDS(DeltaScoreVisual, Component, m_deltaText, TweenTransform, DIR_AMOUNT)
};

} // namespace Qelvar
