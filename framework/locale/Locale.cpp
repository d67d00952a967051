/*
 * Serves texts by id from the table of one live locale, which the static methods reach through the
 * engine's state. Init saves the language first, then loads its file in a routine, falls back to
 * English and publishes the locale. ChangeLanguage works the other way round: it loads first, and
 * saves the choice only once the file has been adopted.
 */
#include "framework/locale/Locale.h"

#include "framework/core/Texts.h"
#include "framework/locale/TimerFormat.h"
#include "framework/persistence/Persistence.h"
#include "platform/host/Device.h"
#include "platform/text/TextLayout.h"

namespace Corvel {
namespace {

using Constants::ELang;

struct LiveLocale {
    Ref<Locale> m_instance;
};

/// Waits a frame first, so that start-up shows something before the file is parsed.
Task<std::optional<LocaleData>> LoadFile(ELang a_lang) {
    co_await NextFrame();
    co_return LocaleData::Read(EnumName(a_lang));
}

} // namespace

REGISTER_COMPONENT(Locale)

Locale* Locale::Get() {
    return EngineState<LiveLocale>().m_instance.Get();
}

std::string Locale::GetText(std::string_view a_id) {
    const Locale* locale = Get();
    return locale ? locale->Get(a_id) : std::string(a_id);
}

std::string Locale::DecimalText(double a_value, int a_places) {
    const Locale* locale = Get();
    return ExtensionMethods::DecimalText(a_value, locale ? locale->CurrentLanguage() : ELang::EN, a_places);
}

std::string Locale::Get(std::string_view a_id) const {
    const std::string_view id = Trim(a_id);
    const auto found = m_currentLocaleTable.find(id);
    // An unknown id comes back trimmed, not as it was passed.
    return found != m_currentLocaleTable.end() ? found->second : std::string(id);
}

void Locale::SetLanguage(ELang a_lang) {
    if (a_lang == ELang::NONE) {
        Log::Error("Unable to set language: {0}", EnumName(a_lang));
        return;
    }
    Persistence::SetELang(a_lang);
    // Only the language value changes here; the texts stay until a file is adopted.
    if (Locale* locale = Get()) locale->SetCurrentLanguage(a_lang);
}

ELang Locale::SystemLanguageToStr(std::string_view a_deviceLanguage) {
    std::string code(a_deviceLanguage);
    // Upper case matches the names of the enum, so "en" becomes "EN".
    for (char& letter : code)
        if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    const ELang lang = ParseEnum<ELang>(code).value_or(ELang::NONE);
    return lang == ELang::NONE ? ELang::EN : lang;
}

void Locale::Init(std::function<void(bool)> a_resultCallback, ELang a_lang) {
    // This must come before the routine, which reads the language back from Persistence. NONE is
    // replaced first because SetLanguage refuses it.
    SetLanguage(a_lang == ELang::NONE ? SystemLanguageToStr(Device::Language()) : a_lang);
    StartRoutine(InitRoutine(std::move(a_resultCallback)));
}

Task<> Locale::InitRoutine(std::function<void(bool)> a_resultCallback) {
    m_currentLanguage = Persistence::ELang();
    std::optional<LocaleData> file = co_await LoadFile(m_currentLanguage);
    if (!file && m_currentLanguage != ELang::EN) {
        Log::Error("Can't load locale {}. Try to load English", EnumName(m_currentLanguage));
        file = co_await LoadFile(ELang::EN);
    }
    // Adopted before the locale is published, so that whoever finds it through Get also finds its
    // texts. If no file loaded, it is published all the same and answers with the ids.
    if (file) Adopt(*file);

    EngineState<LiveLocale>().m_instance = this;
    RefreshTimePostfixes();
    if (a_resultCallback) a_resultCallback(file.has_value());
}

void Locale::ChangeLanguage(ELang a_lang) {
    StartRoutine(ChangeLanguageRoutine(a_lang));
}

Task<> Locale::ChangeLanguageRoutine(ELang a_lang) {
    const std::optional<LocaleData> file = co_await LoadFile(a_lang);
    if (!file) co_return;
    Adopt(*file);
    // Adopt has set the current language from the file's own code, and that is what gets saved,
    // not the argument.
    SetLanguage(m_currentLanguage);
    RefreshTimePostfixes();
    // Raised last, so that listeners find the new texts and time postfixes in place.
    e_onLanguageChangedEvent.Raise();
}

void Locale::Adopt(const LocaleData& a_file) {
    // A file without entries leaves the earlier texts standing. Otherwise the first entry wins
    // when an id is repeated, since try_emplace does not overwrite.
    if (!a_file.data.empty()) m_currentLocaleTable.clear();
    for (const std::optional<LocaleEntry>& entry : a_file.data)
        if (entry && !entry->sid.empty()) m_currentLocaleTable.try_emplace(entry->sid, entry->localeString);
    m_currentLanguage = ParseEnum<ELang>(a_file.langCode).value_or(m_currentLanguage);
    SetTextLanguage(a_file.langCode);
}

void Locale::RefreshTimePostfixes() const {
    // Reads a comma-separated list from the current table, so it has to follow Adopt.
    const std::string postfixes = Get("SID_TIME_FORMAT");
    TimerFormat::SetTimePostfixes(Split(postfixes, ','));
}

} // namespace Corvel
