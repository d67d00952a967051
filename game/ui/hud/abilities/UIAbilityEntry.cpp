/*
 * Shows one ability as a card and reports clicks and presses on it by ability id. Refresh sets the
 * whole card, while RefreshState changes only its background colour and scale, so a selection can
 * move between cards cheaply.
 */
#include "game/ui/hud/abilities/UIAbilityEntry.h"

#include "framework/core/Lists.h"
#include "framework/core/Sprites.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/flow/vocabulary/Addresses.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAbilityEntry)

namespace {

constexpr float ScaleSeconds = 0.5F;

} // namespace

void UIAbilityEntry::Refresh(const AbilityData& a_data, EState a_newState, Callbacks a_callbacks) {
    // Replaces all three callbacks, so a refresh without any leaves the card silent.
    m_callbacks = std::move(a_callbacks);
    m_abilityId = a_data.id;
    if (m_name) m_name->SetText(m_abilityId);
    RefreshState(a_newState);
    GetObject().SetActive(true);
    ExtensionMethods::LoadSpriteAsync(
        m_icon, Constants::Path::SubAsset(Constants::Path::ABILITY_ICONS_ATLAS, "T_ICON_" + m_abilityId));
}

void UIAbilityEntry::RefreshState(EState a_newState) {
    m_state = a_newState;
    RefreshStateVisual();
}

void UIAbilityEntry::RefreshStateVisual() {
    // The state is the index: NONE takes colour 0, OWNED 1 and SELECTED 2.
    const Color color = ExtensionMethods::GetSafe(m_colors, static_cast<int>(m_state));
    if (color != ExtensionMethods::NoElement<Color>()) m_background->SetColor(color);
    // The previous scaling is ended first, so that two tweens never pull the card towards
    // different sizes.
    m_scaling.Kill();
    m_scaling = Tween::Scale(GetTransform(), Vec3(m_state == EState::SELECTED ? m_selectedScale : 1), ScaleSeconds)
                    .Ease(EEase::OUT_BACK)
                    .RealTime();
}

// The callback and the id are copies, because a callback may refresh this very card.
void UIAbilityEntry::Invoke(Callbacks::Callback a_callback) const {
    if (a_callback) a_callback(std::string(m_abilityId));
}

UIAbilityEntry* FindAbilityEntry(const std::vector<UIAbilityEntry*>& a_entries, std::string_view a_id) {
    const auto found = std::ranges::find(a_entries, a_id, &UIAbilityEntry::AbilityID);
    // An empty id gives null even if some card has no ability yet and would match it.
    return a_id.empty() || found == a_entries.end() ? nullptr : *found;
}

} // namespace Qelvar
