#pragma once

#include "platform/core/Reflection.h"

#include <string_view>

/// The framework's vocabulary.
namespace Corvel::Constants {

/// Stored as a number. The names are the language codes of the locale files.
enum class ELang { NONE, EN, RU, TR, ES, PT, ID, FR, JA, IT, DE, HI, ZH, KO };
ENUM_NAMES(ELang, NONE, EN, RU, TR, ES, PT, ID, FR, JA, IT, DE, HI, ZH, KO)

namespace SaveKeys {
inline constexpr std::string_view USER_KEY = "AM350XSUB";
inline constexpr std::string_view QUESTS = "QUESTS";
} // namespace SaveKeys

} // namespace Corvel::Constants
