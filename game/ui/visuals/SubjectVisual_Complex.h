#pragma once

#include "game/ui/visuals/SubjectVisual_Equipment.h"

namespace Qelvar {

/// The squad's visual: it holds whichever weapon is in use, and tells its legs where it walks compared to its aim.
class SubjectVisual_Complex final : public SubjectVisual_Equipment {
public:
    void OnEquipmentVisualRefresh(EquipmentData::EType a_type, Object* a_newObj) override;

    /// Any type but the two kinds of weapon changes nothing.
    void SetProperToolInHand(EquipmentData::EType a_type);

private:
    void OnEnable() override;
    void OnUpdateRoutine(float a_deltaTime) override;
    void ToggleGunRelatedComponents(Subject* a_subj, bool a_on) override;

    void OnSetCurrentGunEvent(const EquipmentData& a_equipmentData) { SetProperToolInHand(a_equipmentData.type); }
    void TakeUpCurrentGun();

    /// The melee weapon's holder, then the ranged weapon's.
    std::vector<Ref<Object>> m_tools;

    AUTHORED_FIELDS(SubjectVisual_Complex, SubjectVisual_Equipment, m_tools)
};

} // namespace Qelvar
