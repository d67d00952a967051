#pragma once

#include "framework/ui-kit/UIButtonClick.h"
#include "game/Game.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include <functional>

namespace Qelvar {

struct AbilityData;

/// One ability's card: an offer, a node of the tree, the description's icon or one that is owned.
class UIAbilityEntry final : public UIButtonClick, public PointerHandler {
public:
    enum class EState { NONE, OWNED, SELECTED };

    /// Each is given the card's ability id, and may be empty.
    struct Callbacks {
        using Callback = std::function<void(const std::string&)>;
        Callback click;
        Callback pointerDown;
        Callback pointerUp;
    };

    void Refresh(const AbilityData& a_data, EState a_newState, Callbacks a_callbacks = {});
    void RefreshState(EState a_newState);

    const std::string& AbilityID() const { return m_abilityId; }
    EState State() const { return m_state; }

private:
    void OnButtonClick() override { Invoke(m_callbacks.click); }
    void OnPointerDown(const Pointer& /*a_pointer*/) override { Invoke(m_callbacks.pointerDown); }
    void OnPointerUp(const Pointer& /*a_pointer*/) override { Invoke(m_callbacks.pointerUp); }

    void Invoke(Callbacks::Callback a_callback) const;
    void RefreshStateVisual();

    Ref<Label> m_name;
    Ref<Image> m_icon;
    Ref<Image> m_background;
    /// By state. A missing or all-zero colour leaves the background as it is.
    std::vector<Color> m_colors;
    float m_selectedScale = 1.25F;
    std::string m_abilityId;
    EState m_state = EState::NONE;
    Callbacks m_callbacks;
    Tween m_scaling;

    AUTHORED_FIELDS(UIAbilityEntry, UIButtonClick, m_name, m_icon, m_background, m_colors, m_selectedScale)
};

/// The first card of that ability, or null.
UIAbilityEntry* FindAbilityEntry(const std::vector<UIAbilityEntry*>& a_entries, std::string_view a_id);

} // namespace Qelvar
