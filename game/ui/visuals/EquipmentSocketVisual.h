#pragma once

#include "game/flow/equipment/EquipmentData.h"

namespace Qelvar {

class SubjectVisual_Base;

/// Where a figure shows one piece of equipment: a body as the model of this object, a weapon as its only child.
class EquipmentSocketVisual final : public Component {
public:
    /// That visual is told of everything newly shown.
    void BeginPlay(SubjectVisual_Base* a_subjVisual);

    /// Shows it once it has loaded, unless something else is asked for before that.
    void Refresh(EquipmentData::EType a_type, const std::string& a_equipmentId);

private:
    Task<> RefreshRoutine(EquipmentData::EType a_type, std::string a_equipmentId);
    Task<Object*> BodyMeshRefreshRoutine(std::string a_equipmentId);
    Task<Object*> OtherEquipmentRefreshRoutine(EquipmentData::EType a_type, std::string a_equipmentId);

    /// Of the weapon that it holds; empty while it holds none.
    std::string m_currentEquippedId;
    Ref<SubjectVisual_Base> m_subjVisual;
    TaskHandle m_refresh;

    AUTHORED_FIELDS(EquipmentSocketVisual, Component)
};

} // namespace Qelvar
