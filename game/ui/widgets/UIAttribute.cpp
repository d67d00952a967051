#include "game/ui/widgets/UIAttribute.h"

#include "framework/core/Lists.h"
#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

REGISTER_COMPONENT(UIAttribute)

namespace {

/// Three decimals at most, which hides the dust that sums and differences of floats leave.
std::string PlainNumber(float a_value) {
    std::string text = fmt::format("{:.3f}", a_value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

} // namespace

void UIAttribute::Refresh(const Attribute& a_attrib, bool a_coloredWithSign) {
    m_attrib = a_attrib;
    const bool gain = a_coloredWithSign && a_attrib.currentValue > 0;
    const int signedColor = gain ? 1 : 2;
    m_text->SetText(fmt::format("<sprite name=ATTRIBUTE_{0}> {1}{2}", EnumName(a_attrib.id.As<EAttributes>()),
                                gain ? "+" : "", PlainNumber(a_attrib.currentValue)));
    m_text->SetColor(ExtensionMethods::GetSafe(m_deltaColors, a_coloredWithSign ? signedColor : 0));
    GetObject().SetActive(true);
}

} // namespace Qelvar
