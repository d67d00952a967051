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
#include "platform/core/EngineState.h"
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
    PreferencesFile file(folder.Path());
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

void TemplateFile(std::string_view a_bytes) {
    const TempDir& folder = EngineState<TempDir>();
    folder.Write("input.json", a_bytes);
    try {
        Template::Load({"templates/input", folder.Path() / "input.json"});
    } catch (const ReadError& error) {
        Require(std::string_view(error.what()).find(".json") != std::string_view::npos, "an error names a file");
    }
}

} // namespace Tests::Fuzz
