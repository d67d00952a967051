/*
 * Checks the game's texts in four passes over the loaded content: that the ids asked for have a
 * text, that the languages hold the same ids, that sprites named inside texts exist, and that the
 * fonts cover the characters. The passes do not depend on one another and take what they need from
 * CheckedContent. Faults go out through its Require calls or straight to the error log, and no
 * pass stops at the first one. The last pass switches the text language while it works, and sets
 * it to EN when it is done.
 */
#include "framework/achievements/AchievementsConfig.h"
#include "framework/locale/LocaleText.h"
#include "framework/quests/QuestsConfig.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/abilities/AbilitiesTreeConfig.h"
#include "game/flow/config/LevelsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "platform/core/Strings.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Label.h"
#include "tools/drive/check/CheckedContent.h"
#include "tools/drive/check/Rules.h"

#include <ranges>

namespace Qelvar::Drive::Check {

namespace {

namespace SID = Constants::SID;

/// The ids that code asks for by name.
constexpr std::string_view FixedIds[] = {SID::UI_SQUAD_ENTRY_UNLOCK_HINT,
                                         SID::SQUAD_UNIT_DEAD_POPUP,
                                         SID::LEVEL,
                                         SID::GET,
                                         SID::NOT_ENOUGH_RESOURCES,
                                         SID::CLAIM,
                                         SID::GO,
                                         SID::NO_ADS_AVAILABLE,
                                         SID::UNLOCKS_IN_FUTURE_UPDATES,
                                         SID::COMPLETE_PREV_LEVELS,
                                         SID::Notification::HOURS_8_TITLE,
                                         SID::Notification::HOURS_8_DESC,
                                         SID::Notification::DAY_1_TITLE,
                                         SID::Notification::DAY_1_DESC,
                                         SID::Notification::DAY_2_TITLE,
                                         SID::Notification::DAY_2_DESC,
                                         SID::Notification::DAY_3_TITLE,
                                         SID::Notification::DAY_3_DESC,
                                         SID::Notification::DAY_7_TITLE,
                                         SID::Notification::DAY_7_DESC,
                                         SID::Quest::QUEST_BOMB_COMPLETE,
                                         SID::Quest::QUEST_RESCUE_COMPLETE,
                                         SID::Quest::QUEST_COLLECT_COMPLETE,
                                         "SID_TIME_FORMAT"};

// Pads to at least four hex digits: 0x41 gives U+0041, while 0x1F600 keeps its five as U+1F600.
std::string CodePoint(char32_t a_character) {
    return fmt::format("U+{:04X}", static_cast<std::uint32_t>(a_character));
}

} // namespace

// Most ids are put together from config data, so a new ability, level or quest needs its texts
// under the patterns below. Without configs the fixed ids and the labels are still checked.
void EveryTextIdExists(const CheckedContent& a_content) {
    for (const std::string_view id : FixedIds) a_content.RequireText("the game", id);
    const QelvarConfigs* configs = a_content.Configs();
    if (configs) {
        for (const AbilityDataPtr& ability : configs->abilities->data) {
            const std::string where = fmt::format("ability {}", ability->id);
            a_content.RequireText(where, std::string(SID::ABILITY_TITLE_PREFIX) + ability->id);
            a_content.RequireText(where, std::string(SID::ABILITY_DESC_PREFIX) + ability->id);
        }
        for (const AbilityTree& tree : configs->abilityTrees->data)
            a_content.RequireText(fmt::format("ability tree {}", tree.id),
                                  std::string(SID::ABILITY_TREE_NAME_PREFIX) + tree.id);
        // The index goes in without padding: index 3 asks for SID_LEVEL_3_TITLE.
        for (const ActionLevelData& level : configs->levels->data)
            a_content.RequireText(fmt::format("level {}", level.index), fmt::format("SID_LEVEL_{}_TITLE", level.index));
        for (const std::string& id : configs->achievements->GetAllAchievementsIds()) {
            const std::string where = fmt::format("achievement {}", id);
            a_content.RequireText(where, std::string(SID::ACHIEVEMENT_TITLE_PREFIX) + id);
            a_content.RequireText(where, std::string(SID::ACHIEVEMENT_DESC_PREFIX) + id);
        }
        // The quest's id stands in the middle, so an id DAILY asks for SID_DAILY_DESC. No title is
        // asked for.
        for (const QuestData& quest : configs->quests->quests)
            a_content.RequireText(fmt::format("quest {}", quest.id), fmt::format("SID_{}_DESC", quest.id));
        for (const EquipmentDataPtr& data : configs->equipment->data) {
            if (a_content.IsEnemyWeapon(*data)) continue;
            const std::string where = fmt::format("equipment {} {}", EnumName(data->type), data->id);
            a_content.RequireText(where, fmt::format("SID_{}_{}", EquipmentData::ItemType(data->type), data->id));
            // Only a body with a payload goes on to the effect texts: the payload SHIELD asks for
            // SID_BODY_EFFECT_SHIELD_TITLE and SID_BODY_EFFECT_SHIELD_DESC.
            if (data->type != EquipmentData::EType::BODY || data->payload.empty()) continue;
            a_content.RequireText(where, fmt::format("SID_BODY_EFFECT_{}_TITLE", data->payload));
            a_content.RequireText(where, fmt::format("SID_BODY_EFFECT_{}_DESC", data->payload));
        }
    }
    // The file and the object's path go into the message, since the id alone would not tell which
    // label holds it.
    a_content.ForEachObject([&](std::string_view a_file, const Object& a_object) {
        const Label* label = a_object.GetComponent<Label>();
        // An empty label is filled by code; one that holds an id is translated, by its LocaleText or by code.
        if (label && !label->Text().empty() &&
            (a_object.GetComponent<LocaleText>() || label->Text().starts_with("SID_")))
            a_content.RequireText(fmt::format("{} {}", a_file, a_object.Path()), label->Text());
    });
}

void EveryLanguageHasEnglishsIds(const CheckedContent& a_content) {
    const std::vector<LocaleTable>& locales = a_content.Locales();
    if (locales.empty()) return;
    // The first table is taken for English without a look at its code, so the order of the locales
    // matters.
    const LocaleTable& english = locales.front();
    // English takes part here too, because an empty text or a wrong time format can be its own
    // fault. The second loop compares with English, and so leaves it out.
    for (const LocaleTable& locale : locales) {
        const std::string file = fmt::format("Locale_{}", locale.code);
        // Trim makes a text of nothing but blanks count as empty.
        for (const auto& [id, text] : locale.texts)
            if (Trim(text).empty()) Log::Error("{}: the text of {} is empty", file, id);
        // Days, hours, minutes and seconds; with fewer parts the clock keeps English's letters.
        if (const auto postfixes = locale.texts.find("SID_TIME_FORMAT");
            postfixes != locale.texts.end() && Split(postfixes->second, ',').size() != 4)
            Log::Error("{}: SID_TIME_FORMAT has no four parts", file);
    }
    // Compared both ways: with A and B in English and B and C here, A is reported as missing and C
    // as unknown.
    for (const LocaleTable& locale : locales | std::views::drop(1)) {
        const std::string file = fmt::format("Locale_{}", locale.code);
        for (const auto& [id, text] : english.texts)
            if (!locale.texts.contains(id)) Log::Error("{}: the text id {} is missing", file, id);
        for (const auto& [id, text] : locale.texts)
            if (!english.texts.contains(id)) Log::Error("{}: the text id {} is not in Locale_EN", file, id);
    }
}

void EveryTextsSpritesExist(const CheckedContent& a_content) {
    const auto requireSprites = [&](std::string_view a_where, std::string_view a_text) {
        // Texts without the tag's opening are passed over before the parser is called.
        if (a_text.find("<sprite") == std::string_view::npos) return;
        // One text can have several styles, and those without a sprite name have nothing to look
        // up.
        for (const TextStyle& style : RichText::Parse(a_text).styles)
            if (!style.sprite.empty()) a_content.RequireInlineSprite(a_where, style.sprite);
    };
    for (const LocaleTable& locale : a_content.Locales())
        for (const auto& [id, text] : locale.texts) requireSprites(fmt::format("Locale_{} {}", locale.code, id), text);
    a_content.ForEachObject([&](std::string_view a_file, const Object& a_object) {
        if (const Label* label = a_object.GetComponent<Label>())
            requireSprites(fmt::format("{} {}", a_file, a_object.Path()), label->Text());
    });
}

// Works in two steps for each language: one layout tells which characters have no glyph, and only
// for those are the single texts searched to name the place. With nothing missing, no text is
// parsed on its own.
void EveryCharacterHasAGlyph(const CheckedContent& a_content) {
    // A label without a LocaleText shows its own text in every language.
    std::vector<std::pair<std::string, std::string>> literals;
    a_content.ForEachObject([&](std::string_view a_file, const Object& a_object) {
        const Label* label = a_object.GetComponent<Label>();
        if (label && !label->Text().empty() && !a_object.GetComponent<LocaleText>())
            literals.emplace_back(fmt::format("{} {}", a_file, a_object.Path()), label->Text());
    });
    for (const LocaleTable& locale : a_content.Locales()) {
        // One layout of all the texts is much quicker than one for each, and the fonts fall back alike.
        std::string all;
        // The line break keeps the end of one text from running into the start of the next.
        for (const auto& [id, text] : locale.texts) all.append(text).push_back('\n');
        for (const auto& [where, text] : literals) all.append(text).push_back('\n');
        // Has to come before the layout, because the result is meant for this language's fonts.
        SetTextLanguage(locale.code);
        const std::u32string missing = LayOutText(all, {})->missing;
        // Looks in the parsed characters and not in the raw text, so a letter that stands only
        // inside a tag is not counted as shown.
        const auto has = [](std::string_view a_text, char32_t a_character) {
            return RichText::Parse(a_text).characters.find(a_character) != std::u32string::npos;
        };
        // A line is logged for each text that holds the character, so one character missing from
        // five texts gives five errors. A literal is looked at again for each language, and can be
        // reported once for each.
        for (const char32_t character : missing) {
            for (const auto& [id, text] : locale.texts)
                if (has(text, character))
                    Log::Error("Locale_{} {}: no font has the character {}", locale.code, id, CodePoint(character));
            for (const auto& [where, text] : literals)
                if (has(text, character))
                    Log::Error("{}: no font of {} has the character {}", where, locale.code, CodePoint(character));
        }
    }
    // The language outlives this function, so without this line the last table's would stay set
    // for whatever lays out text next.
    SetTextLanguage("EN");
}

} // namespace Qelvar::Drive::Check
