/*
 * Presents a level-up offer and applies the player's choice. Toggle fills the cards and preselects
 * the first ability; a click on a card moves the selection and redraws the tree and description to
 * match. Both ways of taking abilities, the select button and the advertisement, end in Grant,
 * which closes the panel through UIAction so that the level's pause is handled there.
 */
#include "game/ui/hud/abilities/UIAbilitySelect.h"

#include "framework/ui-kit/UIShowHideElement.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/abilities/AbilitiesTreeConfig.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/modes/GameMode.h"
#include "game/ui/hud/UIAction.h"
#include "game/ui/hud/abilities/UIAbilityDescription.h"
#include "game/ui/hud/abilities/UIAbilityEntryList.h"
#include "game/ui/hud/abilities/UIAbilityTree.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAbilitySelect)

namespace {

const AbilityData* DataOf(std::string_view a_abilityId) {
    return QelvarConfigs::I()->abilities->Get(a_abilityId, false).get();
}

} // namespace

void UIAbilitySelect::OnCreate() {
    m_selectButton->e_onClick.Add(this, &UIAbilitySelect::OnSelectClick);
    m_getAllButton->e_onClick.Add(this, &UIAbilitySelect::OnGetAllClick);
    // The cards lie below this panel, so none can call it once it is gone.
    m_abilityEntryCallbacks.click = std::bind_front(&UIAbilitySelect::OnAbilityEntryClick, this);
    m_treeEntryCallbacks.pointerDown = std::bind_front(&UIAbilitySelect::OnTreeEntryPointerDown, this);
    m_treeEntryCallbacks.pointerUp = std::bind_front(&UIAbilitySelect::OnTreeEntryPointerUp, this);
}

void UIAbilitySelect::Toggle(bool a_on, const std::vector<std::string>& a_abilities,
                             const std::vector<std::string>& a_ownedAbilities) {
    // Done on opening as well as closing, so an advertisement asked for during an earlier offer
    // cannot grant the cards of this one.
    m_getAll.Withdraw();
    GetObject().SetActive(a_on);
    for (UIShowHideElement* element : Live(m_showHideElements)) {
        if (a_on)
            element->Show(true);
        else
            element->Hide(true);
    }
    if (!a_on) return;
    GameInstance::HapticPlay();
    // Only now that it shows can the tree find its nodes' places for the links.
    RefreshAbilities(a_abilities, a_ownedAbilities);
}

// Goes through UIAction instead of Toggle, because hiding the panel alone would neither resume the
// level nor open the next queued offer.
void UIAbilitySelect::Close() {
    UIAction::ToggleSelectAbility(false);
}

void UIAbilitySelect::RefreshAbilities(const std::vector<std::string>& a_abilities,
                                       const std::vector<std::string>& a_ownedAbilities) {
    // Stored before the preselection below, which hands this list to the tree.
    m_ownedAbilities = a_ownedAbilities;
    m_entries.HideAll();
    // The card's place follows the index in the offer. If the second of three ids has no data,
    // places 0 and 2 are used and 1 stays hidden.
    for (std::size_t i = 0; i < a_abilities.size(); ++i) {
        const AbilityData* data = DataOf(a_abilities[i]);
        if (!data)
            Log::Error("Unable to find ability data for ID: {}. Skipped", a_abilities[i]);
        else if (UIAbilityEntry* entry = m_entries.Show(i, m_entryPrefab, *m_entriesParent))
            entry->Refresh(*data, UIAbilityEntry::EState::NONE, m_abilityEntryCallbacks);
    }
    m_currentSelectedAbility.clear();
    if (!a_abilities.empty()) OnAbilityEntryClick(a_abilities.front());
}

// Also called directly to preselect the first ability. An ability that belongs to no tree leaves
// the tree and its title as they were.
void UIAbilitySelect::OnAbilityEntryClick(const std::string& a_abilityId) {
    m_currentSelectedAbility = a_abilityId;
    if (const auto tree = QelvarConfigs::I()->abilityTrees->FindTreeByAbility(a_abilityId)) {
        m_treeTitle->SetText(UIAbilityTree::TitleOf(*tree));
        m_tree->Refresh(*tree, m_ownedAbilities, a_abilityId, m_treeEntryCallbacks);
    }
    using enum UIAbilityEntry::EState;
    for (UIAbilityEntry* entry : m_entries.All())
        entry->RefreshState(entry->AbilityID() == a_abilityId ? SELECTED : NONE);
    m_description->Toggle(true, DataOf(a_abilityId));
}

// Pressing a tree node only previews its description. The selection is untouched, which lets the
// release restore the selected ability's text.
void UIAbilitySelect::OnTreeEntryPointerDown(const std::string& a_abilityId) {
    m_description->Refresh(DataOf(a_abilityId));
}

void UIAbilitySelect::OnTreeEntryPointerUp(const std::string& /*a_abilityId*/) {
    m_description->Refresh(DataOf(m_currentSelectedAbility));
}

void UIAbilitySelect::OnSelectClick() {
    // Ignored while an advertisement is pending, so that one offer is not granted twice.
    if (!m_currentSelectedAbility.empty() && !m_getAll.IsPending()) Grant({m_currentSelectedAbility});
}

void UIAbilitySelect::OnGetAllClick() {
    m_getAll.RequestOrGrant(*this, *m_getAllButton, Constants::ADPlacement::ACTION_GET_ALL_SKILLS,
                            [this](bool a_result) { OnAdRewardResult(a_result); });
}

void UIAbilitySelect::OnAdRewardResult(bool a_result) {
    // After an unfinished advertisement the panel stays open, and the player can still pick one
    // ability or ask again.
    if (!a_result) return;
    std::vector<std::string> offered;
    // Read from the cards on show, so ids that were skipped for lack of data are not granted.
    for (const UIAbilityEntry* entry : OfferedEntries()) offered.push_back(entry->AbilityID());
    Grant(offered);
}

void UIAbilitySelect::Grant(const std::vector<std::string>& a_abilities) {
    // Must come before Close: closing may open the next queued offer at once, and that offer is
    // worked out from what the player owns by then.
    for (const std::string& id : a_abilities) GameMode::I().PController->ApplyAbility(id);
    GameInstance::HapticPlay();
    Close();
}

} // namespace Qelvar
