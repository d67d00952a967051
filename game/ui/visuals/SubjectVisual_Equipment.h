#pragma once

#include "game/ui/visuals/SubjectVisual_Base.h"

namespace Qelvar {

class EquipmentOnTheSubjectVisuals;
class GunVisual;

/// A unit visual that wears its unit's equipment, fires from the gun that it shows, and gets up when revived.
class SubjectVisual_Equipment : public SubjectVisual_Base {
public:
    void BeginPlay(Subject& a_subj) override;
    Transform* GetMuzzlePoint() override;
    void OnEquipmentVisualRefresh(EquipmentData::EType a_type, Object* a_newObj) override;

protected:
    void OnShotEvent(Gun& a_gun) override;
    void OnSomeEvent(Subject& a_subject, ESomeEvents a_eventId) override;

private:
    Ref<EquipmentOnTheSubjectVisuals> m_equipmentVisuals;
    Ref<GunVisual> m_gunVisual;

    AUTHORED_FIELDS(SubjectVisual_Equipment, SubjectVisual_Base)
};

} // namespace Qelvar
