/*
 * Finds a language's file by name, parses it and accepts it only if its own code names a language.
 * Broken files are reported with their cause, and then end in the same logged error and empty
 * result as missing ones.
 */
#include "framework/locale/LocaleData.h"

#include "framework/core/Constants.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace Corvel {
using namespace Platform;

REGISTER_ASSET(LocaleData)

std::optional<LocaleData> LocaleData::Read(std::string_view a_langCode) {
    // A temporary record with just the code builds the name: "EN" gives "Locale_EN.json".
    const std::string fileName = LocaleData{std::string(a_langCode)}.GetFileName(true);
    if (const AssetFile* file = Assets::Files().Find(Folder, fileName)) {
        try {
            auto locale = file->ReadJson().Root().As<LocaleData>();
            if (ParseEnum<Constants::ELang>(locale.langCode)) return locale;
            Assets::ReportBroken(fmt::format("{}: its langCode \"{}\" is no language", file->Name(), locale.langCode));
        } catch (const ReadError& error) {
            Assets::ReportBroken(error.what());
        }
    }
    Log::Error("[ERROR] Can't load Language Data with Lang = {}", a_langCode);
    return std::nullopt;
}

std::string LocaleData::GetFileName(bool a_json) const {
    return "Locale_" + langCode + (a_json ? ".json" : ".bytes");
}

} // namespace Corvel
