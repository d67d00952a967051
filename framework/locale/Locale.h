#pragma once

#include "framework/core/Constants.h"
#include "framework/locale/LocaleData.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Corvel {
using namespace Platform;

/// Holds the texts of the current language, by string id.
class Locale final : public Component {
public:
    /// Null until one has finished initialising.
    static Locale* Get();
    /// The id itself while there is no locale or no such text.
    static std::string GetText(std::string_view a_id);
    /// A number with decimals as the texts on screen write it: with the mark of their language, English's without a
    /// locale.
    static std::string DecimalText(double a_value, int a_places = 3);
    /// Saves the choice; it loads nothing.
    static void SetLanguage(Constants::ELang a_lang);
    /// From a lower-case ISO 639 code; English for a language that the game does not have.
    static Constants::ELang SystemLanguageToStr(std::string_view a_deviceLanguage);

    /// Loads a language (NONE: the device's), or English in its place, and then says whether any file was loaded.
    void Init(std::function<void(bool)> a_resultCallback, Constants::ELang a_lang = Constants::ELang::NONE);
    /// Nothing changes when the language's file cannot be loaded.
    void ChangeLanguage(Constants::ELang a_lang);

    std::string Get(std::string_view a_id) const;

    Constants::ELang CurrentLanguage() const { return m_currentLanguage; }
    void SetCurrentLanguage(Constants::ELang a_lang) { m_currentLanguage = a_lang; }

    Event<> e_onLanguageChangedEvent;

private:
    Task<> InitRoutine(std::function<void(bool)> a_resultCallback);
    Task<> ChangeLanguageRoutine(Constants::ELang a_lang);
    void Adopt(const LocaleData& a_file);
    void RefreshTimePostfixes() const;

    StringMap<std::string> m_currentLocaleTable;
    Constants::ELang m_currentLanguage = Constants::ELang::NONE;

    AUTHORED_FIELDS(Locale, Component)
};

} // namespace Corvel
