/*
 * Three abilities that activate a list of effects on their unit: one on being added and on its
 * cooldown, one on attribute changes and one on events. Their constructors parse the payload once,
 * so the handlers only compare, roll the chance and activate. Activation goes through the
 * controller, which owns the link to the effects.
 */
#include "game/combat/abilities/EffectAbilities.h"

#include "framework/core/Texts.h"
#include "game/combat/abilities/AbilitiesController.h"
#include "game/flow/statics/Chance.h"
#include "game/flow/statics/Payloads.h"

namespace Qelvar {

namespace {

// No instigator is passed, so the controller fills in the unit's own object.
void Activate(AbilitiesController& a_controller, const EffectIds& a_effects) {
    for (const std::string& id : a_effects) a_controller.ActivateEffect(id);
}

} // namespace

// The base is built before m_effects, so m_data is already set when the parser reads it. The
// parameter itself has been moved from by then.
AbilityEffectsApplier::AbilityEffectsApplier(AbilitiesController& a_controller, AbilityDataPtr a_data)
    : AbstractAbility(a_controller, std::move(a_data)), m_effects(ParseEffectsListFromPayload()) {}

EffectIds AbilityEffectsApplier::ParseEffectsListFromPayload() const {
    return ExtensionMethods::AsList(m_data->payload);
}

void AbilityEffectsApplier::OnAdd(Subject& /*a_subj*/) {
    Activate(m_controller, m_effects);
}

void AbilityEffectsApplier::OnCooldownElapsed(Subject& a_subj) {
    // The base call restarts the cooldown; without it the effects would activate on each update.
    AbstractAbility::OnCooldownElapsed(a_subj);
    Activate(m_controller, m_effects);
}

AbilityOnAttributeChangeEffectsApplier::AbilityOnAttributeChangeEffectsApplier(AbilitiesController& a_controller,
                                                                               AbilityDataPtr a_data)
    : AbstractAbility(a_controller, std::move(a_data)) {
    const std::vector<std::string_view> parts = Split(m_data->payload, '|');
    // Exactly three parts are needed. Otherwise the attribute table stays empty and the ability
    // never reacts.
    if (parts.size() != 3) {
        Log::Error(m_data->payload.empty() ? "SOmething went wrong! Please fix it!"
                                           : "Unable to parse data from effect payload!");
        return;
    }
    for (const std::string& attribute : ExtensionMethods::AsList(parts[0])) ParseAttribute(attribute);
    m_effects = ExtensionMethods::AsList(parts[1]);
    const std::optional<float> chance = ParseDecimal(parts[2]);
    if (!chance) Log::Error("Unable to parse chance from ability payload! {}", m_data->id);
    m_chance = chance.value_or(0);
}

void AbilityOnAttributeChangeEffectsApplier::ParseAttribute(std::string_view a_text) {
    // The sign becomes a number: "+AMMO" gives 1, "-HEALTH" gives -1 and "HEALTH" gives 0. The
    // name is then parsed without its sign character.
    const int sign = a_text.starts_with('+') - a_text.starts_with('-');
    const std::optional<AttributeId> id = AttributeId::Parse(a_text.substr(sign != 0));
    // The first mention of an attribute wins: "+AMMO,-AMMO" reacts to increases only. A name that
    // does not parse is passed over.
    if (id && !m_attributesOfInterest.emplace(id->value, sign).second)
        Log::Error("Duplicated attribute {0}! Skip!", EnumName(id->As<EAttributes>()));
}

bool AbilityOnAttributeChangeEffectsApplier::ChanceCheck() const {
    return RollFraction(m_chance);
}

void AbilityOnAttributeChangeEffectsApplier::OnSubjectAttributeChangeEvent(Subject& /*a_subj*/,
                                                                           const Attribute& a_attrib,
                                                                           const AttributeModifier& a_mf) {
    const auto wanted = m_attributesOfInterest.find(a_attrib.id.value);
    // The product is negative when the change goes against the wanted sign: for "-HEALTH", a value
    // of 5 gives -5 and is ignored, while -5 gives 5 and passes. A sign of 0 gives 0 and lets both
    // directions through, which is why a value of 0 needs its own test.
    if (wanted == m_attributesOfInterest.end() || a_mf.value == 0 ||
        static_cast<float>(wanted->second) * a_mf.value < 0)
        return;
    if (ChanceCheck()) Activate(m_controller, m_effects);
}

AbilityOnSomeEventEffectsApplier::AbilityOnSomeEventEffectsApplier(AbilitiesController& a_controller,
                                                                   AbilityDataPtr a_data)
    : AbstractAbility(a_controller, std::move(a_data)) {
    if (!ParsePayload()) LogBadPayload();
}

bool AbilityOnSomeEventEffectsApplier::ParsePayload() {
    const std::vector<std::string_view> parts = Split(m_data->payload, '|');
    // Parts after the third are ignored. If this step fails, the effect list stays empty, so a
    // match with the default event activates nothing.
    const std::optional<ESomeEvents> event = parts.size() >= 3 ? ParseEnum<ESomeEvents>(Trim(parts[0])) : std::nullopt;
    if (!event) return false;
    m_eventOfInterest = *event;
    for (const std::string_view id : Split(parts[1], ',')) m_effects.emplace_back(id);
    // The event and effects are already stored here; an unreadable chance becomes 0, and the
    // result makes the constructor log it.
    const std::optional<float> chance = ParseDecimal(parts[2]);
    m_chance = chance.value_or(0);
    return chance.has_value();
}

void AbilityOnSomeEventEffectsApplier::OnSomeEvent(ESomeEvents a_event) {
    if (a_event == m_eventOfInterest && RollFraction(m_chance)) Activate(m_controller, m_effects);
}

} // namespace Qelvar
