#pragma once

#include "platform/core/Reflection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel {

/// A string id and its text.
struct LocaleEntry {
    std::string sid;
    std::string localeString;

    RECORD_FIELDS(LocaleEntry, sid, localeString)
};

/// One language file.
struct LocaleData {
    static constexpr std::string_view Folder = "locales";

    /// The name of an `ELang` value.
    std::string langCode;
    std::vector<std::optional<LocaleEntry>> data;

    /// Absent, with an error logged, when the file is missing, does not parse or is in no known language.
    static std::optional<LocaleData> Read(std::string_view a_langCode);

    std::string GetFileName(bool a_json) const;

    RECORD_FIELDS(LocaleData, langCode, data)
};

} // namespace Corvel
