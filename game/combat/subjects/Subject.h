#pragma once

#include "framework/attributes/AttributeSet.h"
#include "game/combat/subjects/SubjectData.h"
#include "game/combat/subjects/SubjectState.h"
#include "game/flow/equipment/EquipmentData.h"

#include <span>

namespace Qelvar {

class EquipmentStore;
class Gun;
class Health;
class Move;
class SubjectVisual_Base;

/// A unit. It binds its record, attributes, equipment, gun and visual, and turns changes of its attributes into speed,
/// size, hit effects and death. It never removes itself: it asks its owner, who ends or revives it.
class Subject : public Component {
public:
    /// NONE and ALL serve queries only.
    enum class EType { NONE, PLAYER, ALLY, ENEMY, ENEMY_BOSS, ALL };
    NESTED_ENUM_NAMES(EType, NONE, PLAYER, ALLY, ENEMY, ENEMY_BOSS, ALL)

    /// Bits that describe the killing blow. NONE is a removal, not a death.
    enum class EDestroyReason {
        NONE = 0,
        DAMAGE = 1,
        CRIT = 2,
        FIRE = 4,
        ICE = 8,
        RANGE = 16,
        MELEE = 32,
        TBA_3 = 64,
        TBA_4 = 128
    };
    NESTED_ENUM_NAMES(EDestroyReason, NONE, DAMAGE, CRIT, FIRE, ICE, RANGE, MELEE, TBA_3, TBA_4)

    /// At its death, and again at every further hit while it is dead.
    Event<Subject&, EDestroyReason> e_destroyRequest;
    Event<Subject&, ESomeEvents> e_onSomeEvent;
    /// After the subject itself has dealt with the change.
    Event<Subject&, const Attribute&, const AttributeModifier&> e_onAttributeChange;
    Event<Subject&> e_onEquipmentChangeEvent;
    Event<Subject&> e_onBeginPlay;
    Event<Subject&> e_onEndPlay;
    /// A frame after the start.
    Event<SubjectVisual_Base&> e_onVisualInitialized;

    /// The record becomes the subject's own. A squad unit is given its saved store; null makes a new one.
    virtual void BeginPlay(SubjectDataPtr a_data, ItemStorePtr a_equipedStore);
    /// NONE removes its object at once, any other reason after the destroy delay.
    virtual void EndPlay(EDestroyReason a_reason);
    virtual void DestroyMePlease(EDestroyReason a_reason) { e_destroyRequest.Raise(*this, a_reason); }
    /// The only way for a dead unit to get health or lives back.
    void Revive();

    virtual void SomeEventHappen(ESomeEvents a_eventId);
    /// False when the visual has no attack animation for the weapon in hand.
    virtual bool TriggerAnimation(std::string_view a_animTrigger);
    /// For NONE, the ranged gun or else the melee one. Null when none is equipped.
    virtual EquipmentDataPtr GetCurrentGun(EquipmentData::EType a_gunType) const;

    bool Initialized() const { return m_initialized; }
    /// Empty until the start.
    const std::string& ID() const { return m_data->id; }
    EType Type() const { return m_type; }
    bool Alive() const;
    std::string_view SpawnOnDestroy() const { return m_data->GetSpawnOnDestroy(); }
    /// An attribute's current value; 0 when the unit has no such one.
    float Value(EAttributes a_id) const { return m_attributes ? m_attributes->GetAttributeValue(a_id) : 0; }

    // Each of these is null until the start, and for a unit without that part.
    AttributeSet* Attributes() const { return m_attributes.Get(); }
    Health* GetHealth() const;
    Move* GetMove() const;
    Gun* MyGun() const;
    Collider* BodyCollider() const;
    Qelvar::EquipmentStore* Equipment() const;
    ItemStorePtr EquipmentStore() const;
    SubjectVisual_Base* Visual() const;

    /// The visual's next muzzle point; null without a visual.
    Transform* Muzzle() const;
    /// Where the visual faces on the ground; zero without one.
    Vec2 VisualLookVector() const;

protected:
    virtual void OnAttributeChangeEvent(const Attribute& a_attrib, const AttributeModifier& a_mf);
    virtual void SubjectDestroyRoutine(EDestroyReason a_reason);

    /// The visual is loaded below it.
    Ref<Transform> m_visualParent;
    /// Put into the equipment store at the start, unless it has them.
    std::vector<Item> m_initialItems;
    float m_destroyDelay = 0;

private:
    void BindEquipment(ItemStorePtr a_store);
    void ToggleSubsToAttributes(bool a_on);
    Task<> LoadVisual();
    Task<> DestroyAfterDelay(EDestroyReason a_reason);

    void OnEquipmentChange(const Item& /*a_item*/) { ApplyEquipmentAttributes(); }
    void ApplyEquipmentAttributes();
    void ScalePerception();
    void OnPreAttributeChange(AttributeModifier& o_mf);
    void DodgeAndArmour(AttributeModifier& o_mf);
    void KeepDead(AttributeModifier& o_mf);
    void OnHealthChange(const AttributeModifier& a_mf);
    void PlayEffect(std::string_view a_address, float a_height);

    EType m_type = EType::NONE;
    SubjectDataPtr m_data = NoRecord();
    Ref<AttributeSet> m_attributes;
    Ref<Move> m_move;
    Ref<Health> m_health;
    Ref<Gun> m_gun;
    Ref<SubjectVisual_Base> m_visual;
    Ref<Collider> m_collider;
    Ref<Qelvar::EquipmentStore> m_equipmentStore;
    bool m_initialized = false;
    bool m_reviving = false;
    /// The change under way would have brought a dead unit back, and was made harmless.
    bool m_gainRefused = false;

    static const SubjectDataPtr& NoRecord();

    AUTHORED_FIELDS(Subject, Component, m_type, m_visualParent, m_initialItems, m_destroyDelay)
};

ENUM_FLAGS(Subject::EDestroyReason)

namespace SubjectExtensionMethods {

/// It shares the subject's equipment store.
SubjectState AsState(const Subject& a_subject);

/// Rolls against DODGE_CHANCE.
bool Dodge(const AttributeSet* a_attributes);

/// The first of the nearest; null for an empty list.
Subject* Nearest(std::span<Subject* const> a_subjects, Vec3 a_position);

} // namespace SubjectExtensionMethods

} // namespace Qelvar
