#pragma once

#include "game/ui/lobby/squad/UISquadEntry.h"
#include "game/ui/widgets/ViewList.h"

namespace Qelvar {

/// The squad ring: a card for each of the squad's places, with the leader's in the middle.
class UISquad final : public Component {
public:
    void BeginPlay();
    void EndPlay() { ToggleSubsToEquipmentUpgrade(false); }
    void InitInitialEntries();
    void ToggleSubsToEquipmentUpgrade(bool a_on);

    void Toggle(bool a_on);
    void RefreshEntries();

    /// Place 0 is the centre; the others go round anticlockwise and end at the bottom.
    static Vec3 GetUIEntryOffset(int a_index, int a_subjectsCount, float a_radius);

private:
    void OnCreate() override;
    void OnCloseClick() { Toggle(false); }
    void OnEquipmentUpgrade(const Item& /*a_item*/) { RefreshEntries(); }
    static void OnEntryClick(Subject* a_subj);

    float m_radius = 256;
    Asset<Template> m_entryPrefab;
    Ref<Button> m_closeButton;
    Ref<Object> m_entriesParent;
    ViewList<UISquadEntry> m_entries;

    AUTHORED_FIELDS(UISquad, Component, m_radius, m_entryPrefab, m_closeButton, m_entriesParent)
};

} // namespace Qelvar
