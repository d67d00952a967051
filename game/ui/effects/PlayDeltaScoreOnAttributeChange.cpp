#include "game/flow/statics/Spawning.h"
#include "game/ui/effects/AttributeFeedback.h"

namespace Qelvar {

/// Shows each change of an attribute as a floating number. Those of one sign fan out in turn.
class PlayDeltaScoreOnAttributeChange final : public AttributeFeedback {
    void OnChange(float a_value) override {
        if (a_value == 0 || RoundToInt(a_value) >= m_valueLimit) return;
        const bool increase = a_value > 0;

        DeltaScoreVisual::ShowData data = DeltaScoreVisual::ShowData::Default();
        data.delta = a_value;
        if (const std::size_t color = increase ? 0 : 1; color < m_colors.size()) data.color = m_colors[color];
        if (m_withIcon) data.postfix = fmt::format("<sprite name=ATTRIBUTE_{0}>", EnumName(m_attributeOfInterest));
        if (!m_oneDirection) data.index = increase ? m_incremetCounter++ : m_decrementCounter++;
        data.duration *= m_durationCoef;
        data.fontSize = RoundToInt(static_cast<float>(data.fontSize) * m_fontSizeCoef);
        data.radius *= m_radiusCoef;
        QelvarStatics::PlayVFXDeltaScore(GetTransform().Position() + m_offset, data);
    }

    Vec3 m_offset{0};
    /// Of an increase, then of a decrease.
    std::vector<Color> m_colors;
    bool m_oneDirection = false;
    bool m_withIcon = false;
    float m_fontSizeCoef = 1;
    float m_durationCoef = 1;
    float m_radiusCoef = 1;
    /// An increase of this much or more is not shown.
    int m_valueLimit = 999999;
    int m_incremetCounter = 0;
    int m_decrementCounter = 0;

    AUTHORED_FIELDS(PlayDeltaScoreOnAttributeChange, AttributeFeedback, m_offset, m_colors, m_oneDirection, m_withIcon,
                    m_fontSizeCoef, m_durationCoef, m_radiusCoef, m_valueLimit)
};

REGISTER_COMPONENT(PlayDeltaScoreOnAttributeChange)

} // namespace Qelvar
