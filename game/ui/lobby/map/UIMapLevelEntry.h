#pragma once

#include "framework/items/Item.h"
#include "game/Game.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Qelvar {

class UIBadgesList;

/// A level's card on the map: its title and picture, the best completion, and its badges.
class UIMapLevelEntry final : public Component {
public:
    int LevelIndex() const { return m_levelIndex; }

    void Refresh(int a_level);

private:
    void RefreshIllustration(int a_level) const;
    /// A badge not earned yet has its target as the requirement at the same position.
    static std::vector<Item> GetBadgeListAndRequirements(int a_level, std::vector<std::optional<Item>>& o_requirements);

    Ref<Label> m_title;
    Ref<Image> m_levelIllustation;
    /// The same picture, filled as far as the best completion.
    Ref<Image> m_levelIllustationFill;
    Ref<Label> m_completionPercent;
    Ref<Object> m_checkmarkObject;
    Ref<UIBadgesList> m_badges;

    int m_levelIndex = 0;

    AUTHORED_FIELDS(UIMapLevelEntry, Component, m_title, m_levelIllustation, m_levelIllustationFill,
                    m_completionPercent, m_checkmarkObject, m_badges)
};

} // namespace Qelvar
