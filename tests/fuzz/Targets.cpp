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

namespace Tests::Fuzz {

using namespace Qelvar;

namespace {

constexpr std::string_view RecordKey = "RECORD";

void Require(bool a_holds, const char* a_promise) {
    if (!a_holds) throw std::logic_error(a_promise);
}

/// Reads the stored text as a `T`. Whatever is accepted must survive being saved and read again.
template <class T>
std::shared_ptr<T> ReadRecordAs() {
    const auto record = Persistence::GetEncrypted<std::shared_ptr<T>>(RecordKey);
    if (!record) return nullptr;
    Persistence::SaveEncrypted("COPY", record);
    Require(ToJson(Persistence::GetEncrypted<std::shared_ptr<T>>("COPY")) == ToJson(record), "a record reads back");
    return record;
}

template <class T, class... Context>
void ReadAndRepair(const Context&... a_context) {
    const std::shared_ptr<T> record = ReadRecordAs<T>();
    if (!record) return;
    SaveRepair::Repair(*record, a_context...);
    Require(!SaveRepair::Repair(*record, a_context...), "one repair is enough");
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
    const PreferencesFile file(folder.Path());
    const PreferenceValues values = file.Load();
    file.Save(values);
    Require(file.Load() == values, "what was loaded can be saved and loaded again");
}

void SavedRecord(std::string_view a_bytes) {
    const std::string key = Persistence::CryptoKey();
    Require(XOREncryption::Decrypt(XOREncryption::Encrypt(a_bytes, key), key) == a_bytes, "scrambling is undone");
    XOREncryption::Decrypt(a_bytes, key);

    Preferences::SetString(RecordKey, a_bytes);
    const QelvarConfigs& configs = *QelvarConfigs::I();
    ReadAndRepair<ItemStore>(RecordKey, configs);
    ReadAndRepair<SquadData>(configs);
    ReadAndRepair<UserAchievementsData>(*configs.achievements);
    ReadRecordAs<BoostSaveData>();
    ReadRecordAs<StatsData>();
    ReadRecordAs<Persistence::VisitedTimesWrapper>();
    ReadRecordAs<int>();
    Persistence::GetTimeFromPersist(a_bytes, false);
    Persistence::GetTimeFromPersist(a_bytes, true);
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

/// Whether the reader read, with no warning or error logged meanwhile.
template <class Read>
bool Quietly(const Read& a_read) {
    Log::Capture lines;
    const bool read = a_read();
    return read && lines.Take(Log::ELevel::Warning).empty() && lines.Take(Log::ELevel::Error).empty();
}

/// A record of that kind reads, holds more than a new one, and needs no repair. The readers skip what they do not know,
/// so that a record of another kind often reads as an empty one.
template <class T, class... Context>
bool RecordReadsWholeAs(const Context&... a_context) {
    return Quietly([&] {
        const auto record = Persistence::GetEncrypted<std::shared_ptr<T>>(RecordKey);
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
    Preferences::SetString(RecordKey, a_bytes);
    const QelvarConfigs& configs = *QelvarConfigs::I();
    return RecordReadsWholeAs<ItemStore>(RecordKey, configs) || RecordReadsWholeAs<SquadData>(configs) ||
           RecordReadsWholeAs<UserAchievementsData>(*configs.achievements) || RecordReadsWholeAs<BoostSaveData>() ||
           RecordReadsWholeAs<StatsData>() || RecordReadsWholeAs<Persistence::VisitedTimesWrapper>() ||
           RecordReadsWholeAs<int>();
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
