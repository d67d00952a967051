#pragma once

#include "game/ui/hud/abilities/UIAbilityEntry.h"
#include "game/ui/widgets/ViewList.h"

namespace Qelvar {

/// The abilities that the leader owns. It refreshes itself whenever it is shown.
class UIAbilityEntryList final : public Component {
public:
    void Refresh(const std::vector<const AbilityData*>& a_data);
    UIAbilityEntry* GetEntryById(std::string_view a_id) const { return FindAbilityEntry(m_entries.All(), a_id); }

private:
    void OnEnable() override;

    /// Ids without data are left out.
    static std::vector<const AbilityData*> IdsToData(const std::vector<std::string>& a_ownedAbilities);

    Asset<Template> m_entryPrefab;
    Ref<Object> m_entriesParent;
    ViewList<UIAbilityEntry> m_entries;

    AUTHORED_FIELDS(UIAbilityEntryList, Component, m_entryPrefab, m_entriesParent)
};

} // namespace Qelvar
