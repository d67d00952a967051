#pragma once

#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Qelvar {

/// The button of one page of the honors screen.
class UILobbyHonorsPanelTab final : public UIButtonClick {
public:
    enum class EType { TASKS, BADGES, ACHIEVEMENTS };
    NESTED_ENUM_NAMES(EType, TASKS, BADGES, ACHIEVEMENTS)

    using Callback = std::function<void(EType)>;

    void Refresh(EType a_activeTab) const;
    void AddClickCallback(Callback a_callback) { m_clickCallback = std::move(a_callback); }

private:
    void OnButtonClick() override;

    Ref<Image> m_background;
    Ref<Image> m_icon;
    Ref<Label> m_title;
    EType m_type = EType::TASKS;
    /// Each of these holds the value of the open tab, then that of the others. `m_colors` are the title's.
    std::vector<Color> m_colors;
    std::vector<Color> m_backgroundColors;
    std::vector<float> m_scales;

    Callback m_clickCallback;

    AUTHORED_FIELDS(UILobbyHonorsPanelTab, UIButtonClick, m_background, m_icon, m_title, m_type, m_colors,
                    m_backgroundColors, m_scales)
};

} // namespace Qelvar
