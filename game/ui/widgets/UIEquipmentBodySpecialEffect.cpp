/*
 * Turns an effect id into an icon and two localized texts, with ShowForBody taking that id from
 * the body's equipment data.
 */
#include "game/ui/widgets/UIEquipmentBodySpecialEffect.h"

#include "framework/core/Sprites.h"
#include "framework/locale/Locale.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/vocabulary/Addresses.h"

namespace Qelvar {

REGISTER_COMPONENT(UIEquipmentBodySpecialEffect)

void UIEquipmentBodySpecialEffect::Refresh(std::string_view a_effectId) {
    using namespace Constants::Path;
    // The id is part of all three keys: "X" asks for T_ICON_X, SID_BODY_EFFECT_X_TITLE and
    // SID_BODY_EFFECT_X_DESC. The icon loads asynchronously, so the texts may appear before it.
    ExtensionMethods::LoadSpriteAsync(m_icon, SubAsset(BODY_EFFECTS_ICONS_ATLAS, fmt::format("T_ICON_{}", a_effectId)));
    m_title->SetText(Locale::GetText(fmt::format("SID_BODY_EFFECT_{}_TITLE", a_effectId)));
    m_description->SetText(Locale::GetText(fmt::format("SID_BODY_EFFECT_{}_DESC", a_effectId)));
}

void UIEquipmentBodySpecialEffect::ShowForBody(std::string_view a_bodyId) {
    const EquipmentDataPtr body = QelvarConfigs::I()->equipment->Get(EquipmentData::EType::BODY, a_bodyId, false);
    // The payload of a body is its effect id. An unknown body and an empty payload both hide the
    // panel, and the old contents stay in place unseen.
    const bool hasEffect = body && !body->payload.empty();
    if (hasEffect) Refresh(body->payload);
    GetObject().SetActive(hasEffect);
}

} // namespace Qelvar
