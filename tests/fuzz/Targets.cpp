#include "tests/fuzz/Targets.h"

#include "framework/achievements/UserAchievementsData.h"
#include "framework/attributes/AttributeModifier.h"
#include "framework/core/Texts.h"
#include "framework/persistence/Persistence.h"
#include "framework/persistence/StatsData.h"
#include "framework/persistence/XOREncryption.h"
#include "game/combat/abilities/AbilitiesController.h"
#include "game/combat/abilities/EffectAbilities.h"
#include "game/combat/abilities/SpawnAbilities.h"
#include "game/flow/app/SaveRepair.h"
#include "game/flow/boosts/BoostsController.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/statics/AttributesStatics.h"
#include "game/flow/statics/ItemLists.h"
#include "platform/assets/Template.h"
#include "platform/core/FileSource.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/PreferencesFile.h"
#include "platform/core/TempDir.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

#include <nlohmann/json.hpp>

namespace Tests::Fuzz {

using namespace Qelvar;

namespace {

constexpr std::string_view RecordKey = "RECORD";

void Require(bool a_holds, const char* a_promise) {
    if (!a_holds) throw std::logic_error(a_promise);
}

/// Reads the text as a `T`, as the plain form of a record. A reading writes back what it mended, so each starts from
/// the text alone.
template <class T>
std::shared_ptr<T> ReadAs(std::string_view a_bytes) {
    Preferences::DeleteKey(std::string(RecordKey) + "_cr");
    Preferences::SetString(RecordKey, a_bytes);
    return Persistence::GetEncrypted<std::shared_ptr<T>>(RecordKey);
}

/// Reads the text as a `T`. Whatever is accepted must survive being saved and read again.
template <class T>
std::shared_ptr<T> ReadRecordAs(std::string_view a_bytes) {
    const auto record = ReadAs<T>(a_bytes);
    if (!record) return nullptr;
    Persistence::SaveEncrypted("COPY", record);
    Require(ToJson(Persistence::GetEncrypted<std::shared_ptr<T>>("COPY")) == ToJson(record), "a record reads back");
    return record;
}

template <class T, class... Context>
void ReadAndRepair(std::string_view a_bytes, const Context&... a_context) {
    const std::shared_ptr<T> record = ReadRecordAs<T>(a_bytes);
    if (!record) return;
    SaveRepair::Repair(*record, a_context...);
    Require(!SaveRepair::Repair(*record, a_context...), "one repair is enough");
}

using Json = nlohmann::ordered_json;

/// Where a record keeps its entries: a list, a map, or a map of maps (the store's types and ids).
struct Entries {
    const char* container;
    int depth;
};

/// The record as this version reads and writes it, or nothing when it does not read.
template <class T>
std::optional<Json> Rewritten(const std::string& a_json) {
    const auto record = ReadAs<T>(a_json);
    return record ? std::optional(Json::parse(ToJson(record))) : std::nullopt;
}

/// The places of the entries in the record, as JSON pointers.
std::vector<Json::json_pointer> PlacesOfEntries(const Json& a_record, const Entries& a_entries) {
    const Json::json_pointer container(a_entries.container);
    std::vector<Json::json_pointer> places;
    if (!a_record.contains(container) || !a_record[container].is_structured()) return places;
    for (const auto& [key, entry] : a_record[container].items()) {
        if (a_entries.depth == 1) {
            places.push_back(container / key);
            continue;
        }
        if (!entry.is_object()) continue;
        for (const auto& [id, item] : entry.items()) places.push_back(container / key / id);
    }
    return places;
}

/// The written entries by their places, and the rest of the record apart from them.
std::pair<std::map<std::string, Json>, Json> Split(Json a_written, const Entries& a_entries) {
    std::map<std::string, Json> entries;
    for (const Json::json_pointer& place : PlacesOfEntries(a_written, a_entries))
        entries.emplace(place.to_string(), a_written[place]);
    a_written.erase(Json::json_pointer(a_entries.container).back());
    return {std::move(entries), std::move(a_written)};
}

/// A list that lost or changed at most one of its entries.
bool IsOneEditAway(const Json& a_before, const Json& a_after) {
    if (!a_before.is_array() || !a_after.is_array()) return a_before == a_after;
    if (a_before.size() == a_after.size()) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < a_before.size(); ++i) changed += a_before[i] != a_after[i];
        return changed <= 1;
    }
    if (a_before.size() != a_after.size() + 1) return false;
    std::size_t skipped = 0;
    for (std::size_t i = 0; i < a_after.size(); ++i) {
        if (skipped == 0 && a_before[i] != a_after[i]) skipped = 1;
        if (a_before[i + skipped] != a_after[i]) return false;
    }
    return true;
}

/// A change inside one entry, or to the whole of it, leaves every other entry and the rest of the record as the
/// record was read without it.
template <class T>
void DamageStaysInItsEntry(std::string_view a_bytes, const Entries& a_entries, bool a_isList) {
    if (!Rewritten<T>(std::string(a_bytes))) return;
    const Json saved = Json::parse(a_bytes, nullptr, false);
    if (!saved.is_object()) return;
    const std::optional<Json> undamaged = Rewritten<T>(saved.dump());
    if (!undamaged) return;
    const auto [entriesBefore, restBefore] = Split(*undamaged, a_entries);

    constexpr std::size_t mostEntries = 4;
    constexpr std::size_t mostFields = 6;
    const std::vector<Json::json_pointer> places = PlacesOfEntries(saved, a_entries);
    for (const Json::json_pointer& place : places | std::views::take(mostEntries)) {
        // Each field in turn, as a value of another kind: a field that the reader takes from elsewhere (a store's
        // `type` from its key) changes nothing, so only all of them together reach what the entry holds.
        std::vector<Json> damages;
        if (saved[place].is_object()) {
            for (const auto& [field, value] : saved[place].items() | std::views::take(mostFields)) {
                Json& inside = damages.emplace_back(saved);
                inside[place][field] = value.is_string() ? Json(5) : Json("\u0001");
            }
        } else {
            damages.push_back(saved);
            damages.back()[place] = Json::array({Json::array()});
        }
        damages.push_back(saved);
        damages.back()[place] = 5;
        for (const Json& damaged : damages) {
            const std::optional<Json> read = Rewritten<T>(damaged.dump());
            Require(read.has_value(), "a damaged entry costs at most itself");
            const auto [entriesAfter, restAfter] = Split(*read, a_entries);
            Require(restAfter == restBefore, "a damaged entry leaves the rest of the record");
            if (a_isList) {
                const Json::json_pointer list(a_entries.container);
                Require(IsOneEditAway(undamaged->value(list, Json()), read->value(list, Json())),
                        "a damaged entry leaves every other entry");
                continue;
            }
            for (const auto& [key, entry] : entriesBefore)
                if (key != place.to_string())
                    Require(entriesAfter.contains(key) && entriesAfter.at(key) == entry,
                            "a damaged entry leaves every other entry");
            for (const auto& [key, entry] : entriesAfter)
                Require(key == place.to_string() || entriesBefore.contains(key), "a damaged entry adds no other");
        }
    }
}

template <class... Ability>
void ReadAsAbilityPayload(std::string_view a_payload) {
    AbilitiesController controller;
    const auto data = std::make_shared<AbilityData>(AbilityData{.payload = std::string(a_payload)});
    (Ability(controller, data), ...);
}

} // namespace

std::unique_ptr<Engine> StartEngine() {
    auto engine = std::make_unique<Engine>(EngineSettings{.contentDirs = {"content"}});
    Require(Instantiate(Qelvar::Constants::Path::CONFIG_PREFAB) && QelvarConfigs::I(), "the configuration loads");
    return engine;
}

void PreferencesText(std::string_view a_bytes) {
    const TempDir folder;
    folder.Write("preferences.json", a_bytes);
    PreferencesFile file(folder.Path());
    const PreferenceValues values = file.Load();
    file.Save(values);
    Require(file.Load() == values, "what was loaded can be saved and loaded again");
}

void SavedRecord(std::string_view a_bytes) {
    const std::string key = Persistence::CryptoKey();
    Require(XOREncryption::Decrypt(XOREncryption::Encrypt(a_bytes, key), key) == a_bytes, "scrambling is undone");
    XOREncryption::Decrypt(a_bytes, key);

    const QelvarConfigs& configs = *QelvarConfigs::I();
    ReadAndRepair<ItemStore>(a_bytes, RecordKey, configs);
    ReadAndRepair<SquadData>(a_bytes, configs);
    ReadAndRepair<UserAchievementsData>(a_bytes, *configs.achievements);
    ReadRecordAs<BoostSaveData>(a_bytes);
    ReadRecordAs<StatsData>(a_bytes);
    ReadRecordAs<Persistence::VisitedTimesWrapper>(a_bytes);
    ReadRecordAs<int>(a_bytes);
    Persistence::GetTimeFromPersist(a_bytes, false);
    Persistence::GetTimeFromPersist(a_bytes, true);

    DamageStaysInItsEntry<ItemStore>(a_bytes, {"/Data", 2}, false);
    DamageStaysInItsEntry<SquadData>(a_bytes, {"/subjects", 1}, true);
    DamageStaysInItsEntry<UserAchievementsData>(a_bytes, {"/dataTable", 1}, false);
}

void PayloadText(std::string_view a_bytes) {
    std::vector<Item> items;
    QelvarStatics::TryParseItemsList(a_bytes, items);
    for (const Attribute& attribute : AttributesStatics::ListFromString(a_bytes))
        Require(std::isfinite(attribute.currentValue), "an attribute is a finite number");
    if (const std::optional<AttributeModifier> modifier = AttributeModifier::Parse(a_bytes))
        Require(std::isfinite(modifier->value), "a modifier is a finite number");
    for (const std::string& part : ExtensionMethods::AsList(a_bytes)) Require(!part.empty(), "no part is empty");
    AttributesStatics::ToAttributeList(items);
    SubjectData::ParsePayloadKeyPairValues(a_bytes);
    ParseColor(a_bytes);
    ReadAsAbilityPayload<AbilityEffectsApplier, AbilityOnAttributeChangeEffectsApplier,
                         AbilityOnSomeEventEffectsApplier, AbilitySpawnOnEnemyDead, AbilitySpawnOnSomeEvent>(a_bytes);
}

void RichTextLayout(std::string_view a_bytes) {
    const RichText text = RichText::Parse(a_bytes);
    Require(text.styleOf.size() == text.characters.size(), "every character has a style");
    for (const std::size_t style : text.styleOf) Require(style < text.styles.size(), "every style exists");

    const auto layout = LayOutText(a_bytes, {.size = 48, .minSize = 20}, {300, 120});
    Require(std::isfinite(layout->size.x + layout->size.y), "the block has a size");
    for (const PlacedGlyph& glyph : layout->glyphs)
        Require(glyph.font && std::isfinite(glyph.pen.x + glyph.pen.y + glyph.size), "every glyph has a place");
}

namespace {

/// The input as the one file of a source of its own, "templates/input.json"; a template that it extends or nests comes
/// from the game's content.
class InputSource final : public FileSource {
public:
    static constexpr std::string_view Name = "templates/input.json";

    explicit InputSource(std::string_view a_bytes) : m_bytes(a_bytes) {}

    const std::string& Root() const override { return m_root; }

    std::string Read(std::string_view a_name) const override {
        if (a_name != Name) throw ReadError(fmt::format("{}: no such file", a_name));
        return std::string(m_bytes);
    }

private:
    std::string_view m_bytes;
    std::string m_root = "input";
};

/// Whether the template loads; an error must name the file in which it lies.
bool LoadTemplate(std::string_view a_bytes) {
    const InputSource source(a_bytes);
    try {
        Template::Load({.key = "templates/input", .name = std::string(InputSource::Name), .source = &source});
        return true;
    } catch (const ReadError& error) {
        Require(std::string_view(error.what()).find(".json") != std::string_view::npos, "an error names a file");
        Log::Error(error.what());
        return false;
    }
}

} // namespace

void TemplateFile(std::string_view a_bytes) {
    LoadTemplate(a_bytes);
}

namespace {

/// Whether the reader read with nothing logged meanwhile, at any level: a number brought within bounds is told only as
/// information, and it is a repair all the same.
/// What was logged goes on to the log when the answer is no, for the replay to say why.
template <class Read>
bool Quietly(const Read& a_read) {
    std::vector<std::pair<Log::ELevel, std::string>> logged;
    bool read = false;
    {
        Log::Capture lines;
        read = a_read();
        for (const auto level : {Log::ELevel::Info, Log::ELevel::Warning, Log::ELevel::Error})
            for (std::string& line : lines.Take(level)) logged.emplace_back(level, std::move(line));
    }
    if (read && logged.empty()) return true;
    for (const auto& [level, line] : logged) Log::Write(level, line);
    return false;
}

/// Whether a record's every member is one of the fields of `T`. The readers keep what they do not know, so that a
/// record of another kind reads as one of `T` that holds nothing but unknown fields, and a field of another record as
/// one more.
template <class T>
bool HoldsOnlyFieldsOf(std::string_view a_bytes) {
    if constexpr (HasFields<T>) {
        const Json record = Json::parse(a_bytes, nullptr, false);
        if (!record.is_object()) return false;
        for (const auto& [member, value] : record.items()) {
            bool isField = false;
            ForEachField<T>([&](std::string_view a_field, auto) { isField = isField || a_field == member; });
            if (!isField) return false;
        }
    }
    return true;
}

/// A record of that kind, and only of that kind, reads, holds more than a new one, and needs no repair.
template <class T, class... Context>
bool RecordReadsWholeAs(std::string_view a_bytes, const Context&... a_context) {
    if (!HoldsOnlyFieldsOf<T>(a_bytes)) return false;
    return Quietly([&] {
        const auto record = ReadAs<T>(a_bytes);
        if (!record || ToJson(record) == ToJson(std::make_shared<T>())) return false;
        if constexpr (sizeof...(Context) == 0)
            return true;
        else
            return !SaveRepair::Repair(*record, a_context...);
    });
}

} // namespace

bool PreferencesTextReadsWhole(std::string_view a_bytes) {
    return Quietly([a_bytes] {
        PreferencesText(a_bytes);
        return true;
    });
}

bool SavedRecordReadsWhole(std::string_view a_bytes) {
    const QelvarConfigs& configs = *QelvarConfigs::I();
    return RecordReadsWholeAs<ItemStore>(a_bytes, RecordKey, configs) ||
           RecordReadsWholeAs<SquadData>(a_bytes, configs) ||
           RecordReadsWholeAs<UserAchievementsData>(a_bytes, *configs.achievements) ||
           RecordReadsWholeAs<BoostSaveData>(a_bytes) || RecordReadsWholeAs<StatsData>(a_bytes) ||
           RecordReadsWholeAs<Persistence::VisitedTimesWrapper>(a_bytes) || RecordReadsWholeAs<int>(a_bytes);
}

/// An items list, a modifier or a colour. An attribute list and some abilities take any text without a word, so that
/// they count for nothing here.
bool PayloadTextReadsWhole(std::string_view a_bytes) {
    std::vector<Item> items;
    return Quietly([&] { return QelvarStatics::TryParseItemsList(a_bytes, items); }) ||
           Quietly([a_bytes] { return AttributeModifier::Parse(a_bytes).has_value(); }) ||
           Quietly([a_bytes] { return ParseColor(a_bytes).has_value(); });
}

/// Every character of the text can be drawn.
bool RichTextLayoutReadsWhole(std::string_view a_bytes) {
    return Quietly([a_bytes] { return LayOutText(a_bytes, {.size = 48, .minSize = 20}, {300, 120})->missing.empty(); });
}

bool TemplateFileReadsWhole(std::string_view a_bytes) {
    return Quietly([a_bytes] { return LoadTemplate(a_bytes); });
}

} // namespace Tests::Fuzz
