/*
 * Runs a unit from BeginPlay to its destruction and guards its health in between. Each attribute
 * change passes through two handlers: OnPreAttributeChange may alter the modifier by dodge, armour
 * or the refusal to heal the dead, and OnAttributeChangeEvent then reacts to the result and passes
 * it on. When the tracked value runs out, OnHealthChange asks for destruction with the reasons
 * gathered from the modifier's flags. m_reviving and m_gainRefused carry state between these
 * calls, so they rely on the handlers running synchronously.
 */
#include "game/combat/subjects/Subject.h"

#include "framework/core/CustomDestroy.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/guns/Perception.h"
#include "game/combat/movement/Move.h"
#include "game/combat/subjects/Health.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentStore.h"
#include "game/flow/statics/AttributeReads.h"
#include "game/flow/statics/Chance.h"
#include "game/flow/statics/Spawning.h"
#include "game/ui/visuals/SubjectVisual_Base.h"
#include "platform/physics/Collider.h"

namespace Qelvar {

REGISTER_COMPONENT(Subject)

const SubjectDataPtr& Subject::NoRecord() {
    static const auto none = std::make_shared<SubjectData>();
    return none;
}

// A unit without a Health component counts as dead.
bool Subject::Alive() const {
    return m_health && m_health->IsAlive();
}
Health* Subject::GetHealth() const {
    return m_health.Get();
}
Move* Subject::GetMove() const {
    return m_move.Get();
}
Gun* Subject::MyGun() const {
    return m_gun.Get();
}
Collider* Subject::BodyCollider() const {
    return m_collider.Get();
}
EquipmentStore* Subject::Equipment() const {
    return m_equipmentStore.Get();
}
ItemStorePtr Subject::EquipmentStore() const {
    return m_equipmentStore ? m_equipmentStore->Store() : nullptr;
}
SubjectVisual_Base* Subject::Visual() const {
    return m_visual.Get();
}
Transform* Subject::Muzzle() const {
    return m_visual ? m_visual->GetMuzzlePoint() : nullptr;
}
Vec2 Subject::VisualLookVector() const {
    return m_visual ? Vec2(m_visual->GetTransform().Up()) : Vec2(0);
}

void Subject::BeginPlay(SubjectDataPtr a_data, ItemStorePtr a_equipedStore) {
    m_data = std::move(a_data);
    m_attributes = GetComponent<AttributeSet>();
    m_move = GetComponent<Move>();
    m_collider = GetComponent<Collider>();
    // The qualifier is needed because inside this class the plain name means the method
    // EquipmentStore.
    m_equipmentStore = GetComponent<Qelvar::EquipmentStore>();
    m_health = GetComponent<Health>();

    BindEquipment(a_equipedStore ? std::move(a_equipedStore) : std::make_shared<ItemStore>());
    // The base attributes go in before the handlers are subscribed, so filling them in can't set
    // off hit effects or a death. The speed therefore has to be handed to the move by hand. The
    // equipment attributes come after the subscription and reach the handlers like any later
    // change.
    if (m_attributes) m_attributes->AddAttributes(m_data->attributes);
    if (m_move) m_move->SetCurrentSpeed(Value(EAttributes::SPEED));
    ToggleSubsToAttributes(true);
    m_gun = GetComponent<Gun>();
    if (m_gun) m_gun->BeginPlay(*this);
    // Loading is asynchronous, so the unit can be in play before it has a visual; code that uses
    // m_visual has to check it.
    StartTask(LoadVisual());
    ApplyEquipmentAttributes();
    ScalePerception();
    if (m_collider) m_collider->SetEnabled(true);
    m_initialized = true;
    e_onBeginPlay.Raise(*this);
}

void Subject::BindEquipment(ItemStorePtr a_store) {
    if (!m_equipmentStore) return Log::Error("Unable to initialize equipment store component!");
    // Subscribed before the store's BeginPlay, so that a change raised during it is not missed.
    m_equipmentStore->e_onEquipmentChange.Add(this, &Subject::OnEquipmentChange);
    // Adds only what is missing, so a saved item is not doubled. The store is the caller's own, so
    // the additions show up in the saved member too.
    for (const Item& item : m_initialItems)
        if (!a_store->Has(item)) a_store->Add(item);
    m_equipmentStore->BeginPlay(*this, std::move(a_store));
}

void Subject::ToggleSubsToAttributes(bool a_on) {
    if (!m_attributes) return;
    m_attributes->e_onPreAttributeChange.Toggle(a_on, this, &Subject::OnPreAttributeChange);
    m_attributes->e_onAttributeChange.Toggle(a_on, this, &Subject::OnAttributeChangeEvent);
}

Task<> Subject::LoadVisual() {
    if (!m_visualParent) co_return;
    Object& parent = m_visualParent->GetObject();
    m_visual = parent.GetComponentInChildren<SubjectVisual_Base>(ESearch::All);
    if (m_visual) co_return Log::Error("Already has visual representation!");

    const Object* object = co_await InstantiateAsync(
        Constants::Path::Prefab(Constants::Path::SUBJECT_VISUALS_DIR, m_data->GetVisualID()), {.parent = &parent});
    m_visual = object ? object->GetComponent<SubjectVisual_Base>() : nullptr;
    if (!m_visual) co_return Log::Error("Unable to spawn visual! {}", m_data->GetVisualID());
    m_visual->BeginPlay(*this);
    e_onVisualInitialized.Raise(*m_visual);
}

void Subject::EndPlay(EDestroyReason a_reason) {
    // A visual that is still loading would start on a unit that has ended.
    StopTasks();
    if (m_equipmentStore) {
        m_equipmentStore->e_onEquipmentChange.Remove(this, &Subject::OnEquipmentChange);
        m_equipmentStore->EndPlay();
    }
    if (m_collider) m_collider->SetEnabled(false);
    if (m_move) m_move->Stop();
    if (m_gun) m_gun->EndPlay();
    if (m_visual) m_visual->EndPlay(a_reason);
    // From here on a change of health can no longer ask for the destruction of a unit that is
    // already ending.
    ToggleSubsToAttributes(false);
    e_onEndPlay.Raise(*this);
    // Without a reason the object goes at once; a death waits out the delay. The delayed
    // destruction is itself a task, so StopTasks has to stay above this point.
    if (a_reason == EDestroyReason::NONE || m_destroyDelay <= 0)
        SubjectDestroyRoutine(a_reason);
    else
        StartTask(DestroyAfterDelay(a_reason));
}

Task<> Subject::DestroyAfterDelay(EDestroyReason a_reason) {
    co_await Seconds(m_destroyDelay);
    SubjectDestroyRoutine(a_reason);
}

void Subject::SubjectDestroyRoutine(EDestroyReason /*a_reason*/) {
    ExtensionMethods::CustomDestroy(&GetObject());
}

void Subject::Revive() {
    if (!m_health) return;
    // Lets this one gain past OnPreAttributeChange, which would otherwise cancel it because the
    // unit is still dead.
    m_reviving = true;
    m_health->RestoreToMax();
    m_reviving = false;
}

void Subject::SomeEventHappen(ESomeEvents a_eventId) {
    if (a_eventId == ESomeEvents::DODGE) PlayEffect(Constants::VFX::DODGE, 2.5F);
    e_onSomeEvent.Raise(*this, a_eventId);
}

bool Subject::TriggerAnimation(std::string_view a_animTrigger) {
    if (!m_visual || !m_gun) return false;
    const EquipmentData::EType weapon = m_gun->Type();
    const bool animated = (weapon == EquipmentData::EType::GUN_RANGE && m_visual->RangeGunAnimation()) ||
                          (weapon == EquipmentData::EType::GUN_MELEE && m_visual->MeleeGunAnimation());
    return animated && m_visual->TriggerAnimation(a_animTrigger);
}

EquipmentDataPtr Subject::GetCurrentGun(EquipmentData::EType a_gunType) const {
    const QelvarConfigs* configs = QelvarConfigs::I();
    if (!m_equipmentStore || !configs) return nullptr;
    // A given type is looked up directly. NONE prefers the ranged gun and falls back to melee,
    // through calls that name a type and so recurse only once.
    if (a_gunType != EquipmentData::EType::NONE)
        return configs->equipment->Get(a_gunType, m_equipmentStore->GetEquippedGun(a_gunType), false);
    const EquipmentDataPtr ranged = GetCurrentGun(EquipmentData::EType::GUN_RANGE);
    return ranged ? ranged : GetCurrentGun(EquipmentData::EType::GUN_MELEE);
}

void Subject::ApplyEquipmentAttributes() {
    if (!m_equipmentStore || !m_attributes) return;
    const std::vector<Attribute> combined = m_equipmentStore->GetCombinedAttributes();
    for (const Attribute& attribute : combined) m_attributes->SetAttribute(attribute);
    if (!combined.empty()) e_onEquipmentChangeEvent.Raise(*this);
}

void Subject::ScalePerception() {
    const auto* perception = m_gun ? GetObject().GetComponentInChildren<Perception>(ESearch::All) : nullptr;
    // Sets the scale instead of multiplying it, so repeated calls on RANGE changes don't add up.
    if (perception) perception->GetTransform().SetLocalScale(Vec3(m_gun->GetMaxRange()));
}

void Subject::OnPreAttributeChange(AttributeModifier& o_mf) {
    // Cleared for each change, so a refusal can't leak into a later one.
    m_gainRefused = false;
    if (o_mf.attribute != EAttributes::HEALTH && o_mf.attribute != EAttributes::LIVES) return;
    if (o_mf.value < 0)
        DodgeAndArmour(o_mf);
    else if (m_health && o_mf.attribute == m_health->Tracked() && !Alive() && !m_reviving)
        KeepDead(o_mf);
}

// The dodge roll comes first and cancels the hit whole. Otherwise armour is a fraction of health
// damage: 0.25 turns -20 into -15, 1 or more leaves nothing, and -0.5 raises it to -30, with a
// limit of ten times the damage. Lives can't be lost in part, so armour below 1 does nothing for
// them and from 1 up it blocks the loss.
void Subject::DodgeAndArmour(AttributeModifier& o_mf) {
    const float armour = Value(EAttributes::ARMOR);
    if (SubjectExtensionMethods::Dodge(Attributes())) {
        o_mf.value = 0;
        SomeEventHappen(ESomeEvents::DODGE);
    } else if (o_mf.attribute == EAttributes::HEALTH) {
        o_mf.value *= std::clamp(1 - armour, 0.0F, 10.0F);
    } else if (armour >= 1) {
        o_mf.value = 0;
    }
}

void Subject::KeepDead(AttributeModifier& o_mf) {
    // Abilities reach dead members too. A higher maximum counts, but must not take the current value up with it.
    if (m_attributes->IsChangingMaximum())
        o_mf.flags = EPayloadFlags::NONE;
    else
        o_mf = {o_mf.attribute, EModifierType::ADD, 0};
    // The unit is still at zero after this change, and without the mark OnHealthChange would take
    // that for a new death.
    m_gainRefused = true;
}

void Subject::OnAttributeChangeEvent(const Attribute& a_attrib, const AttributeModifier& a_mf) {
    switch (a_attrib.id.As<EAttributes>()) {
    case EAttributes::SPEED:
        if (m_move) m_move->SetCurrentSpeed(a_attrib.currentValue);
        break;
    case EAttributes::LIVES:
    case EAttributes::HEALTH: OnHealthChange(a_mf); break;
    case EAttributes::RANGE: ScalePerception(); break;
    case EAttributes::VISUAL_SCALE_COEF:
        if (m_visualParent) m_visualParent->SetLocalScale(Vec3(a_attrib.currentValue));
        break;
    default: break;
    }
    // Raised last, so a killing hit has already called DestroyMePlease when listeners hear of the
    // change.
    e_onAttributeChange.Raise(*this, a_attrib, a_mf);
}

void Subject::OnHealthChange(const AttributeModifier& a_mf) {
    const bool crit = HasFlag(a_mf.flags, EPayloadFlags::CRIT);
    if (a_mf.value < 0) PlayEffect(crit ? Constants::VFX::HIT_CRIT : Constants::VFX::HIT, crit ? 1.5F : 1);
    // The exchange uses up the mark, so it excuses a single change. Alive looks at the tracked
    // attribute alone: a unit that counts lives doesn't die from a change of HEALTH while it has
    // lives left.
    if (std::exchange(m_gainRefused, false) || Alive()) return;

    // The flags add up: a critical ranged hit gives DAMAGE, CRIT and RANGE together.
    EDestroyReason reason = EDestroyReason::DAMAGE;
    if (crit) reason |= EDestroyReason::CRIT;
    if (HasFlag(a_mf.flags, EPayloadFlags::RANGE)) reason |= EDestroyReason::RANGE;
    if (HasFlag(a_mf.flags, EPayloadFlags::MELEE)) reason |= EDestroyReason::MELEE;
    DestroyMePlease(reason);
}

void Subject::PlayEffect(std::string_view a_address, float a_height) {
    QelvarStatics::PlayVFXByAddress(a_address, GetTransform().Position() - Vec3(0, 0, a_height), &GetObject());
}

// Hands out the unit's own store, not a copy; SquadData::UpdateData finds the saved member by that
// pointer.
SubjectState SubjectExtensionMethods::AsState(const Subject& a_subject) {
    const Vec3 position = a_subject.GetTransform().Position();
    return {a_subject.ID(), position.x, position.y, a_subject.EquipmentStore()};
}

bool SubjectExtensionMethods::Dodge(const AttributeSet* a_attributes) {
    return RollPercent(QelvarStatics::GetAttributeValue(a_attributes, EAttributes::DODGE_CHANCE));
}

// Squared distances sort the same way as real ones and spare the root. The check for an empty span
// is required, as std::ranges::min needs at least one element; on a tie the first one wins.
Subject* SubjectExtensionMethods::Nearest(std::span<Subject* const> a_subjects, Vec3 a_position) {
    const auto sqrDistance = [a_position](const Subject* a_subject) {
        return SqrLength(a_subject->GetTransform().Position() - a_position);
    };
    return a_subjects.empty() ? nullptr : std::ranges::min(a_subjects, {}, sqrDistance);
}

} // namespace Qelvar
