/*
 * Fills a level's card from the level config and the player's items. The best completion is the
 * amount of an item kept for the level, read as a percentage, and it drives the label, the fill of
 * the picture and the checkmark. Badges go to the badge list as owned or not, along with a second
 * list, matched by position, that carries the targets of those still to be earned.
 */
#include "game/ui/lobby/map/UIMapLevelEntry.h"

#include "framework/core/Sprites.h"
#include "framework/locale/Locale.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/vocabulary/Addresses.h"
#include "game/ui/badges/UIBadge.h"
#include "game/ui/badges/UIBadgesList.h"

namespace Qelvar {

REGISTER_COMPONENT(UIMapLevelEntry)

void UIMapLevelEntry::Refresh(int a_level) {
    m_levelIndex = a_level;
    m_title->SetText(Locale::GetText(fmt::format("SID_LEVEL_{0}_TITLE", a_level)));
    RefreshIllustration(a_level);

    const ItemPtr best = GameInstance::GetItem(Constants::Item::TYPE_LEVEL, ActionLevelData::ProgressId(a_level));
    // A level with no stored progress counts as 0 percent.
    const int percent = best ? best->amount : 0;
    m_completionPercent->SetText(fmt::format("{0}%", percent));
    // The number shows only for a level partly done: 45 gives the text 45% and a fill of 0.45,
    // while 100 hides the number and shows the checkmark instead.
    m_completionPercent->GetObject().SetActive(percent > 0 && percent < 100);
    m_levelIllustationFill->SetFillAmount(static_cast<float>(percent) / 100);
    m_checkmarkObject->SetActive(percent >= 100);

    std::vector<std::optional<Item>> requirements;
    const std::vector<Item> badges = GetBadgeListAndRequirements(a_level, requirements);
    m_badges->Refresh(badges, requirements);
}

void UIMapLevelEntry::RefreshIllustration(int a_level) const {
    const std::string address = fmt::format("{0}[T_LEVEL_{1}]", Constants::Path::LEVELS_ILLUSTRATIONS_ATLAS, a_level);
    ExtensionMethods::LoadSpriteAsync(m_levelIllustation, address);
    ExtensionMethods::LoadSpriteAsync(m_levelIllustationFill, address);
}

std::vector<Item> UIMapLevelEntry::GetBadgeListAndRequirements(int a_level,
                                                               std::vector<std::optional<Item>>& o_requirements) {
    const ActionLevelData* level = QelvarConfigs::I() ? QelvarConfigs::I()->levels->GetLevelData(a_level) : nullptr;
    // With no data for the level nothing is added to the requirements either, so the two lists
    // still agree in length.
    if (!level) return {};

    std::vector<Item> badges;
    for (const Item& definition : level->badges) {
        const bool earned = GameInstance::GetItem(ActionLevelData::BadgesType(a_level), definition.id) != nullptr;
        badges.emplace_back(definition.type, definition.id, 1,
                            static_cast<int>(earned ? ERewardState::OWNED : ERewardState::NONE));
        // Adds an element for an earned badge too, left empty, to keep the positions aligned: if
        // only the first of two badges is earned, the list holds an empty value and then a target.
        std::optional<Item>& requirement = o_requirements.emplace_back();
        if (!earned) requirement.emplace(definition.type, definition.id, UIBadge::TargetOnly, definition.amount);
    }
    return badges;
}

} // namespace Qelvar
