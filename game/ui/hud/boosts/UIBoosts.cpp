/*
 * Keeps one entry for each running boost, matched by id. BeginPlay finds the scene's controller,
 * makes entries for the boosts already running, then subscribes to additions and removals. Both
 * existing and new boosts go through OnBoostAdd, which ignores a null boost or an id that already
 * has an entry. Without a controller the list stays empty.
 */
#include "game/ui/hud/boosts/UIBoosts.h"

#include "platform/scene/Scenes.h"

namespace Qelvar {

REGISTER_COMPONENT(UIBoosts)

void UIBoosts::BeginPlay() {
    m_controller = Scenes::Find<BoostsController>();
    ExistingBoostsInit();
    ToggleSubsToBoostsController(true);
}

void UIBoosts::ExistingBoostsInit() {
    if (!m_controller) return;
    for (const BoostPtr& boost : m_controller->AllBoosts()) {
        // Such a boost is logged, but it still gets an entry.
        if (boost->RemainingSeconds() == 0) Log::Error("ELAPSED BOOST: {}", boost->id);
        OnBoostAdd(boost);
    }
}

void UIBoosts::ToggleSubsToBoostsController(bool a_on) {
    if (!m_controller) return;
    m_controller->e_onBoostAdd.Toggle(a_on, this, &UIBoosts::OnBoostAdd);
    m_controller->e_onBoostRemove.Toggle(a_on, this, &UIBoosts::OnBoostRemove);
}

void UIBoosts::OnBoostAdd(const BoostPtr& a_data) {
    if (a_data && !GetEntry(a_data->id)) SpawnNewUIEntry(a_data);
}

void UIBoosts::OnBoostRemove(const BoostPtr& a_data) {
    UIBoostEntry* entry = a_data ? GetEntry(a_data->id) : nullptr;
    if (!entry) return;
    // Taken off the list before EndPlay destroys its object, so GetEntry can no longer return it.
    std::erase(m_entries, Ref(entry));
    entry->EndPlay();
}

UIBoostEntry* UIBoosts::GetEntry(std::string_view a_id) const {
    // An entry that has not begun has an empty ID, which an empty search would otherwise match.
    if (a_id.empty()) return nullptr;
    for (UIBoostEntry* entry : Live(m_entries))
        if (entry->ID() == a_id) return entry;
    return nullptr;
}

// Made at once, so that a boost added again or removed in the same frame finds its entry.
void UIBoosts::SpawnNewUIEntry(BoostPtr a_data) {
    Object* object = m_entryPrefab ? m_entryPrefab->Instantiate({.parent = &GetObject()}) : nullptr;
    if (!object) return;
    auto* entry = object->GetComponent<UIBoostEntry>();
    if (!entry) {
        Log::Error("There is no UIBoostEntry component on the object!");
        // The instance is of no use without its component, so it does not stay in the list's
        // object.
        return object->Destroy();
    }
    // Begun before it is listed, so that GetEntry can match it by id.
    entry->BeginPlay(std::move(a_data));
    m_entries.emplace_back(entry);
}

} // namespace Qelvar
