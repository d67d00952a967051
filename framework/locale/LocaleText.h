#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Corvel {
using namespace Platform;

class Locale;

/// Translates the label beside it once, at its start: the label's authored text is the string id.
class LocaleText : public Component {
public:
    virtual void UpdateText(const Locale& a_locale);
    /// Shows a text from code, which a later start leaves alone.
    virtual void SetText(std::string_view a_text, std::string_view a_sid);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Show(std::string a_text);

    /// Whether a backslash followed by N stands for a line feed.
    bool checkForNewLine = false;
    std::string m_sid;
    Ref<Label> m_label;
    bool m_initialized = false;

    AUTHORED_FIELDS(LocaleText, Component, checkForNewLine)
};

} // namespace Corvel
