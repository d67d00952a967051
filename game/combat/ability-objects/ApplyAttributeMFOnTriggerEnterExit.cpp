/*
 * Keeps m_affected as the record of which attribute sets carry the modifiers, and that record is
 * what ties entering, leaving and destruction together. An enter event applies the list once and
 * records the set, an exit event takes the set out and undoes the list, and destruction undoes it
 * for those still recorded.
 */
#include "framework/attributes/AttributeSet.h"
#include "framework/core/TeamTag.h"
#include "game/combat/guns/Perception.h"

#include <ranges>

namespace Qelvar {

/// Holds modifiers on every unit of another team for as long as the perception of its object holds that unit.
class ApplyAttributeMFOnTriggerEnterExit final : public Component {
public:
    // Set the list before a unit enters: Revert reads m_mfs as it is then, not as it was when
    // applied.
    void BeginPlay(std::vector<AttributeModifier> a_mfs) { m_mfs = std::move(a_mfs); }

private:
    void OnCreate() override {
        m_perception = GetComponent<Perception>();
        if (!m_perception) return;
        m_perception->e_onObjectEnter.Add(this, &ApplyAttributeMFOnTriggerEnterExit::OnObjectEnter);
        m_perception->e_onObjectExit.Add(this, &ApplyAttributeMFOnTriggerEnterExit::OnObjectExit);
    }

    void OnDestroy() override {
        // The list is emptied first, so an exit event raised during the reverts finds nothing to
        // undo twice.
        for (AttributeSet* set : Live(std::exchange(m_affected, {}))) Revert(*set);
    }

    void OnObjectEnter(Object& a_object) {
        auto* set = a_object.GetComponent<AttributeSet>();
        if (!set || TeamTagStatics::IsFriendlyTeam(&a_object, &GetObject()) ||
            std::ranges::count(m_affected, Ref(set)) > 0)
            return;
        m_affected.emplace_back(set);
        for (const AttributeModifier& mf : m_mfs) set->ApplyAttributeModifier(mf);
    }

    void OnObjectExit(Object& a_object) {
        auto* set = a_object.GetComponent<AttributeSet>();
        if (set && std::erase(m_affected, Ref(set)) > 0) Revert(*set);
    }

    void Revert(AttributeSet& a_set) const {
        // Undone last to first, so that each modifier meets the state it left behind.
        for (const AttributeModifier& mf : m_mfs | std::views::reverse)
            a_set.ApplyAttributeModifier(AttributeModifiersStatics::Revert(mf));
    }

    std::vector<AttributeModifier> m_mfs;
    Ref<Perception> m_perception;
    std::vector<Ref<AttributeSet>> m_affected;

    AUTHORED_FIELDS(ApplyAttributeMFOnTriggerEnterExit, Component, m_mfs)
};

REGISTER_COMPONENT(ApplyAttributeMFOnTriggerEnterExit)

} // namespace Qelvar
