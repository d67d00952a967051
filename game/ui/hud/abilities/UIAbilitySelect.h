#pragma once

#include "game/ui/hud/RewardedOffer.h"
#include "game/ui/hud/abilities/UIAbilityEntry.h"
#include "game/ui/widgets/ViewList.h"

namespace Corvel {
class UIShowHideElement;
} // namespace Corvel

namespace Qelvar {

class UIAbilityDescription;
class UIAbilityEntryList;
class UIAbilityTree;

/// The level-up panel: the player takes one of the offered abilities, or all of them for an advertisement.
class UIAbilitySelect final : public Component {
public:
    /// For `UIAction`, which pauses and resumes the level around it.
    void Toggle(bool a_on, const std::vector<std::string>& a_abilities,
                const std::vector<std::string>& a_ownedAbilities);
    static void Close();

    /// The cards of the current offer, in its order.
    std::vector<UIAbilityEntry*> OfferedEntries() const { return m_entries.Shown(); }

private:
    void OnCreate() override;

    void RefreshAbilities(const std::vector<std::string>& a_abilities,
                          const std::vector<std::string>& a_ownedAbilities);
    void OnAbilityEntryClick(const std::string& a_abilityId);
    void OnTreeEntryPointerDown(const std::string& a_abilityId);
    void OnTreeEntryPointerUp(const std::string& a_abilityId);

    void OnSelectClick();
    void OnGetAllClick();
    void OnAdRewardResult(bool a_result);
    static void Grant(const std::vector<std::string>& a_abilities);

    std::vector<Ref<UIShowHideElement>> m_showHideElements;
    Ref<Label> m_treeTitle;
    Ref<UIAbilityTree> m_tree;
    Asset<Template> m_entryPrefab;
    Ref<Object> m_entriesParent;
    Ref<Button> m_selectButton;
    Ref<Button> m_getAllButton;
    Ref<UIAbilityDescription> m_description;
    Ref<UIAbilityEntryList> m_alreadySelectedAbilities;
    ViewList<UIAbilityEntry> m_entries;
    std::string m_currentSelectedAbility;
    std::vector<std::string> m_ownedAbilities;
    UIAbilityEntry::Callbacks m_abilityEntryCallbacks;
    UIAbilityEntry::Callbacks m_treeEntryCallbacks;
    RewardedOffer m_getAll;

    AUTHORED_FIELDS(UIAbilitySelect, Component, m_showHideElements, m_treeTitle, m_tree, m_entryPrefab, m_entriesParent,
                    m_selectButton, m_getAllButton, m_description, m_alreadySelectedAbilities)
};

} // namespace Qelvar
