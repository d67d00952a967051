#pragma once

#include "game/ui/widgets/UIAttributeList.h"
#include "game/ui/widgets/UIEquipmentEntry.h"

namespace Qelvar {

class Subject;

/// A card of the squad ring: what the unit of that place wears, or a lock while the place is empty.
class UISquadEntry final : public UIButtonClick {
public:
    /// Given null for an empty place.
    using Callback = std::function<void(Subject*)>;

    void Refresh(Subject* a_subj, Callback a_clickCallback);

private:
    void OnEnableRoutine() override;
    void OnDisableRoutine() override;
    void OnButtonClick() override;

    void ToggleSubsToSubject(bool a_on);
    void OnEquipmentChange(Subject& /*a_subj*/) { FullRefresh(); }
    void FullRefresh();

    Ref<Label> m_subjectId;
    Ref<Object> m_lock;
    /// Body, melee gun, ranged gun.
    std::vector<Ref<UIEquipmentEntry>> m_entries;
    std::vector<EAttributes> m_showAttributes;
    Ref<UIAttributeList> m_attributes;
    Callback m_clickCallback;
    Ref<Subject> m_subject;

    AUTHORED_FIELDS(UISquadEntry, UIButtonClick, m_subjectId, m_lock, m_entries, m_showAttributes, m_attributes)
};

} // namespace Qelvar
