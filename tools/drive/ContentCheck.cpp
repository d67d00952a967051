#include "tools/drive/ContentCheck.h"

#include "framework/core/Constants.h"
#include "framework/gacha/GachaConfigSO.h"
#include "framework/locale/LocaleData.h"
#include "game/combat/population/SubjectsController_EnemiesAroundTheSquad.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/config/SubjectsConfig.h"
#include "platform/assets/Assets.h"
#include "platform/core/Containers.h"
#include "platform/core/Log.h"
#include "platform/text/ShapedText.h"
#include "platform/text/Sprite.h"

#include <regex>

namespace Qelvar::Drive {

using namespace Platform;

namespace {

/// A rule logs an error for each problem that it finds.
using Rule = void (*)();

constexpr std::string_view ReferenceLanguage = "EN";

void EveryFileLoads() {
    if (Assets::LoadEverything() == 0) Log::Error("The content is empty");
}

/// Every language the game offers, read afresh; one that cannot be read has logged why.
std::vector<LocaleData> Languages() {
    std::vector<LocaleData> languages;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Corvel::Constants::ELang>>([&](auto a_entry) {
        if (a_entry.value == Corvel::Constants::ELang::NONE) return;
        if (std::optional<LocaleData> file = LocaleData::Read(EnumName(a_entry.value))) {
            if (file->langCode == ReferenceLanguage)
                languages.insert(languages.begin(), std::move(*file));
            else
                languages.push_back(std::move(*file));
        }
    });
    return languages;
}

StringMap<std::string> TextsOf(const LocaleData& a_language) {
    StringMap<std::string> texts;
    for (const std::optional<LocaleEntry>& entry : a_language.data)
        if (entry) texts.emplace(entry->sid, entry->localeString);
    return texts;
}

/// Each language has a text for every id of the reference language, and no other.
void EveryLanguageHasEveryText() {
    const std::vector<LocaleData> languages = Languages();
    if (languages.empty() || languages.front().langCode != ReferenceLanguage)
        return Log::Error("{}: the reference language cannot be read", ReferenceLanguage);
    const StringMap<std::string> reference = TextsOf(languages.front());
    for (const LocaleData& language : languages | std::views::drop(1)) {
        const StringMap<std::string> texts = TextsOf(language);
        for (const auto& [id, text] : reference)
            if (!texts.contains(id)) Log::Error("{}: no text for {}", language.GetFileName(true), id);
        for (const auto& [id, text] : texts)
            if (!reference.contains(id)) Log::Error("{}: {} is in no other language", language.GetFileName(true), id);
    }
}

/// Every character of every text has a glyph in the fonts of its language, and every inline sprite exists.
void EveryTextCanBeDrawn() {
    for (const LocaleData& language : Languages()) {
        std::string code = language.langCode;
        for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        for (const std::optional<LocaleEntry>& entry : language.data) {
            if (!entry) continue;
            const ShapedText shaped(RichText::Parse(entry->localeString), code);
            if (!shaped.missing.empty())
                Log::Error("{}: no font draws U+{:04X} of {}", language.GetFileName(true),
                           static_cast<std::uint32_t>(shaped.missing.front()), entry->sid);
            for (const TextStyle& style : shaped.text.styles)
                if (!style.sprite.empty() && !FindInlineSprite(style.sprite))
                    Log::Error("{}: {} shows the unknown sprite {}", language.GetFileName(true), entry->sid,
                               style.sprite);
        }
    }
}

/// A text id that a template or scene writes is one that the reference language has.
void EveryTextIdIsKnown() {
    std::optional<LocaleData> reference = LocaleData::Read(ReferenceLanguage);
    if (!reference) return;
    const StringMap<std::string> texts = TextsOf(*reference);
    static const std::regex Id(R"re("(SID_[A-Z0-9_]+)")re");
    for (const std::string_view folder : {"templates", "scenes"}) {
        for (const std::string& address : Assets::Files().Addresses(folder)) {
            const AssetFile* file = Assets::Files().Find(folder, address);
            const std::string text = file ? file->ReadText() : std::string();
            for (auto match = std::sregex_iterator(text.begin(), text.end(), Id); match != std::sregex_iterator();
                 ++match)
                if (!texts.contains((*match)[1].str()))
                    Log::Error("{}: no text for {}", file->Name(), (*match)[1].str());
        }
    }
}

/// Each level has the box its spawner starts from, and every box holds enemies that can be spawned.
void EveryLevelHasItsEnemies() {
    using Spawner = SubjectsController_EnemiesAroundTheSquad;
    const Asset<LevelsConfig> levels = Assets::Get<LevelsConfig>("levels");
    const Asset<GachaConfigSO> boxes = Assets::Get<GachaConfigSO>("enemy_boxes");
    const Asset<SubjectsConfig> subjects = Assets::Get<SubjectsConfig>("subjects");
    if (!levels || !boxes || !subjects) return;
    for (const ActionLevelData& level : levels->data) {
        const std::string first = Spawner::BoxId(level.index, Spawner::EDifficulty::EASY);
        if (!boxes->Get(first)) Log::Error("enemy_boxes.json: no box {} for level {}", first, level.index);
    }
    for (const BoxData& box : boxes->boxes) {
        if (box.rewards.empty()) Log::Error("enemy_boxes.json: {} is empty", box.id);
        for (const GachaItem& reward : box.rewards) {
            const SubjectDataPtr record = subjects->Get(reward.item.id, false);
            if (!record || record->GetAttributeValue(EAttributes::HEALTH) <= 0 ||
                record->GetAttributeValue(EAttributes::SPEED) <= 0 || reward.weight <= 0)
                Log::Error("enemy_boxes.json: {} holds {}, which cannot be spawned", box.id, reward.item.id);
        }
    }
}

constexpr Rule Rules[] = {
    EveryFileLoads, EveryLanguageHasEveryText, EveryTextCanBeDrawn, EveryTextIdIsKnown, EveryLevelHasItsEnemies,
};

} // namespace

std::vector<std::string> CheckContent() {
    std::optional<Log::Capture> log(std::in_place);
    for (const Rule rule : Rules) rule();
    const std::vector<std::string> errors = log->Take(Log::ELevel::Error);
    const std::vector<std::string> warnings = log->Take(Log::ELevel::Warning);
    log.reset();

    for (const std::string& warning : warnings) Log::Warning(warning);
    const OrderedSet<std::string> problems(errors.begin(), errors.end());
    return {problems.begin(), problems.end()};
}

} // namespace Qelvar::Drive
