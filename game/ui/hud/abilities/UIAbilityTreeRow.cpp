/*
 * Fills one row of the ability tree. Refresh looks up each entry's ability in the config, binds
 * those it finds to reusable views and hides the views left over. StateOf is static, so code that
 * has no row can apply the same rule.
 */
#include "game/ui/hud/abilities/UIAbilityTreeRow.h"

#include "framework/core/PunchScale.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/flow/config/QelvarConfigs.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAbilityTreeRow)

namespace {

constexpr float PunchDelayPerRow = 0.05F;

} // namespace

UIAbilityEntry::EState UIAbilityTreeRow::StateOf(std::string_view a_abilityId,
                                                 const std::vector<std::string>& a_ownedAbilities,
                                                 std::string_view a_current) {
    using enum UIAbilityEntry::EState;
    // Tested first, so an ability that is both current and owned shows as SELECTED.
    if (a_abilityId == a_current) return SELECTED;
    return std::ranges::find(a_ownedAbilities, a_abilityId) != a_ownedAbilities.end() ? OWNED : NONE;
}

void UIAbilityTreeRow::Refresh(int a_index, const AbilityTree::Entries& a_treeEntries,
                               const std::vector<std::string>& a_ownedAbilities, std::string_view a_current,
                               const UIAbilityEntry::Callbacks& a_callbacks) {
    std::size_t shown = 0;
    for (const auto& node : a_treeEntries) {
        const auto data = QelvarConfigs::I()->abilities->Get(node->abilityId, false);
        // The slot advances only when data is found, so an unknown ability leaves no gap: if the
        // second of three is unknown, slots 0 and 1 are filled and HideFrom gets 2.
        if (UIAbilityEntry* entry = data ? m_entries.Show(shown++, m_entryPrefab, *m_entriesParent) : nullptr)
            entry->Refresh(*data, StateOf(data->id, a_ownedAbilities, a_current), a_callbacks);
    }
    m_entries.HideFrom(shown);
    // No second punch starts while a tween is held. Row 2 waits 2 * 0.05 = 0.1 s.
    if (!m_punch)
        m_punch = ExtensionMethods::DODefaultPunchScale(&GetTransform(), 0.25F, 0.25F)
                      .Delay(static_cast<float>(a_index) * PunchDelayPerRow)
                      .RealTime();
}

} // namespace Qelvar
