/*
 * Shows either the translation of the label's own text or a text set from code, both through Show.
 */
#include "framework/locale/LocaleText.h"

#include "framework/locale/Locale.h"
#include "platform/ui/Label.h"

namespace Corvel {

REGISTER_COMPONENT(LocaleText)

void LocaleText::OnCreate() {
    m_label = GetComponent<Label>();
}

void LocaleText::OnStart() {
    const Locale* locale = Locale::Get();
    // A text set from code before the start must not be taken for a string id.
    if (m_initialized || !locale || !m_label) return;
    m_sid = m_label->Text();
    Show(locale->Get(m_sid));
}

void LocaleText::UpdateText(const Locale& a_locale) {
    // A text set without an id has no translation and stays.
    if (!m_sid.empty()) Show(a_locale.Get(m_sid));
}

void LocaleText::SetText(std::string_view a_text, std::string_view a_sid) {
    m_sid = a_sid;
    m_initialized = true;
    Show(std::string(a_text));
}

void LocaleText::Show(std::string a_text) {
    if (!m_label) return;
    // Each two-character mark becomes one line feed, which matches neither mark, so resuming at
    // the same place still ends.
    if (checkForNewLine)
        for (const std::string_view mark : {"\\n", "\\N"})
            for (size_t at = a_text.find(mark); at != std::string::npos; at = a_text.find(mark, at))
                a_text.replace(at, mark.size(), "\n");
    m_label->SetText(a_text);
}

} // namespace Corvel
