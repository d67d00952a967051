#pragma once

#include "game/ui/hud/boosts/UIBoostEntry.h"

namespace Qelvar {

/// The list of the scene's running boosts. Whoever places it starts it.
class UIBoosts final : public Component {
public:
    void BeginPlay();
    void EndPlay() { ToggleSubsToBoostsController(false); }

    /// Null when that boost is not shown.
    UIBoostEntry* GetEntry(std::string_view a_id) const;

private:
    void ExistingBoostsInit();
    void ToggleSubsToBoostsController(bool a_on);
    void OnBoostAdd(const BoostPtr& a_data);
    void OnBoostRemove(const BoostPtr& a_data);
    void SpawnNewUIEntry(BoostPtr a_data);

    Asset<Template> m_entryPrefab;
    std::vector<Ref<UIBoostEntry>> m_entries;
    Ref<BoostsController> m_controller;

    AUTHORED_FIELDS(UIBoosts, Component, m_entryPrefab)
};

} // namespace Qelvar
