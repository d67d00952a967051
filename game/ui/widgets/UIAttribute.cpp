/*
 * Writes one attribute as an icon tag and number, coloured by its sign on request, and makes its
 * object visible again if a list had hidden it.
 */
#include "game/ui/widgets/UIAttribute.h"

#include "framework/core/Lists.h"
#include "framework/locale/Locale.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAttribute)

void UIAttribute::Refresh(const Attribute& a_attrib, bool a_coloredWithSign) {
    m_attrib = a_attrib;
    const bool gain = a_coloredWithSign && a_attrib.currentValue > 0;
    // With signs on, 5 reads "+5" in colour 1, while 0 and -5 get colour 2 and no plus. With signs
    // off, colour 0 is used.
    const int signedColor = gain ? 1 : 2;
    m_text->SetText(fmt::format("<sprite name=ATTRIBUTE_{0}> {1}{2}", EnumName(a_attrib.id.As<EAttributes>()),
                                gain ? "+" : "", Locale::DecimalText(a_attrib.currentValue)));
    m_text->SetColor(ExtensionMethods::GetSafe(m_deltaColors, a_coloredWithSign ? signedColor : 0));
    GetObject().SetActive(true);
}

} // namespace Qelvar
