/*
 * Gathers once, in the constructor, what content checks need to look things up: the configuration,
 * texts by language, items of enemies, sprite names, scenes and sound ids. The methods after it
 * only read that. The Require methods log an error for what is missing and return normally, so one
 * pass can report many faults. A configuration that did not load leaves m_configs null, and
 * whatever uses it tests for that first.
 */
#include "tools/drive/check/CheckedContent.h"

#include "framework/audio/Audio.h"
#include "framework/audio/SceneAudio.h"
#include "framework/core/Constants.h"
#include "framework/locale/LocaleData.h"
#include "game/combat/subjects/Subject.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/statics/ItemKinds.h"
#include "game/flow/statics/Presentation.h"
#include "platform/assets/TemplateReader.h"
#include "platform/text/Sprite.h"

namespace Qelvar::Drive::Check {

namespace {

// Visits the parent before its children and passes the same file name all the way down.
void VisitTree(std::string_view a_file, const Object& a_object,
               const std::function<void(std::string_view, const Object&)>& a_visit) {
    a_visit(a_file, a_object);
    for (const Object* child : a_object.Children()) VisitTree(a_file, *child, a_visit);
}

std::string_view FileName(std::string_view a_address) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole address is returned.
    // The result is a view into the argument and must not outlive it.
    return a_address.substr(a_address.rfind('/') + 1);
}

} // namespace

CheckedContent::CheckedContent() {
    if (const Asset<Template> root = Assets::Get<Template>(Constants::Path::CONFIG_PREFAB))
        m_configs = root->Root().GetComponent<QelvarConfigs>();
    if (!m_configs) Log::Error("{}: there is no configuration root", Constants::Path::CONFIG_PREFAB);
    // What the game refuses to start without.
    if (const std::optional<std::string> lacks = m_configs ? m_configs->Lacking() : std::nullopt)
        Log::Error("{}: the configuration has {}", Constants::Path::CONFIG_PREFAB, *lacks);

    // English goes first because HasText looks in m_locales.front(). The loop below skips it so
    // that it does not get a second table.
    std::vector<Corvel::Constants::ELang> languages{Corvel::Constants::ELang::EN};
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Corvel::Constants::ELang>>([&](auto a_entry) {
        if (a_entry.value != Corvel::Constants::ELang::NONE && a_entry.value != Corvel::Constants::ELang::EN)
            languages.push_back(a_entry.value);
    });
    for (const Corvel::Constants::ELang language : languages) {
        const std::optional<LocaleData> file = LocaleData::Read(EnumName(language));
        // The table is added before the file is tested, so a language that cannot be read has an
        // empty one. Otherwise, if English failed, another language would move to the front and be
        // taken for it. The reference holds only until the next emplace_back.
        LocaleTable& table = m_locales.emplace_back(LocaleTable{std::string(EnumName(language)), {}});
        if (!file) continue;
        for (const std::optional<LocaleEntry>& entry : file->data) {
            if (!entry || entry->sid.empty()) continue;
            // try_emplace keeps the first text of an id and reports false for a later one, which
            // is how a repeat is noticed.
            if (!table.texts.try_emplace(entry->sid, entry->localeString).second)
                Log::Error("{}: the text id {} comes twice", file->GetFileName(true), entry->sid);
        }
    }

    if (m_configs && m_configs->subjects) {
        for (const SubjectData& subject : m_configs->subjects->allData) {
            // Left out so that the set holds only what the other subjects start with;
            // IsEnemyWeapon would otherwise say yes to the player's own first weapons.
            if (subject.id == Constants::Subject::PLAYER || subject.id == Constants::Subject::ALLY) continue;
            for (const Item& item : subject.GetInitialItems()) m_enemyWeapons.emplace(item.TypeIDPair());
        }
    }
    for (const std::string& address : Assets::Files().Addresses(Sprite::Folder))
        m_inlineSprites.emplace(FileName(address));

    for (const std::string& address : Assets::Files().Addresses("scenes")) {
        try {
            // A scene that cannot be read is left out of m_scenes, so ForEachObject passes over
            // it, while the other scenes still load.
            m_scenes.emplace_back(address, ReadTemplate(*Assets::Files().Find("scenes", address)));
        } catch (const ReadError&) {
            // The rule that loads every file has named it already.
        }
    }
    // Must come after the scenes are read, because ForEachObject goes through m_scenes as well as
    // the templates.
    ForEachObject([this](std::string_view, const Object& a_object) {
        if (const auto* audio = a_object.GetComponent<SceneAudio>())
            for (const Asset<AudioClip>& clip : audio->allClips)
                if (clip && !Audio::ClipId(clip->Name()).empty()) m_soundIds.emplace(Audio::ClipId(clip->Name()));
    });
}

CheckedContent::~CheckedContent() = default;

bool CheckedContent::HasText(std::string_view a_id) const {
    // Only English counts: a text that exists in another language alone is missing here.
    return !m_locales.empty() && m_locales.front().texts.contains(a_id);
}

void CheckedContent::RequireText(std::string_view a_where, std::string_view a_id) const {
    if (!HasText(a_id)) Log::Error("{}: the text id {} is missing from Locale_EN", a_where, a_id);
}

void CheckedContent::RequireSprite(std::string_view a_where, std::string_view a_address) const {
    if (!Assets::Has<Sprite>(a_address)) Log::Error("{}: the sprite \"{}\" does not exist", a_where, a_address);
}

void CheckedContent::RequireInlineSprite(std::string_view a_where, std::string_view a_name) const {
    if (!m_inlineSprites.contains(a_name)) Log::Error("{}: no sprite file is named {}", a_where, a_name);
}

const SubjectData* CheckedContent::Subject(std::string_view a_id) const {
    // Can be null, at the least when the configuration or its subjects did not load, so callers
    // must test the result.
    return m_configs && m_configs->subjects ? m_configs->subjects->Get(a_id, false).get() : nullptr;
}

const Object* CheckedContent::SubjectTemplate(const SubjectData& a_data) const {
    const std::string address = a_data.TemplateAddress();
    // Has is asked first, so an address without a template gives null here and never reaches Get.
    if (!Assets::Has<Template>(address)) return nullptr;
    const Asset<Template> found = Assets::Get<Template>(address);
    return found ? &found->Root() : nullptr;
}

bool CheckedContent::IsBoss(const SubjectData& a_data) const {
    const Object* root = SubjectTemplate(a_data);
    // The namespace is spelled out because plain Subject would name this class's own method here.
    // A subject without a template or without this component is taken not to be a boss.
    const Qelvar::Subject* subject = root ? root->GetComponent<Qelvar::Subject>() : nullptr;
    return subject && subject->Type() == Qelvar::Subject::EType::ENEMY_BOSS;
}

bool CheckedContent::IsEnemyWeapon(const EquipmentData& a_data) const {
    // The key must have the same form as TypeIDPair, type and id joined by an underscore, since
    // the set was filled with that.
    return m_enemyWeapons.contains(fmt::format("{}_{}", EquipmentData::ItemType(a_data.type), a_data.id));
}

void CheckedContent::RequireShownItem(std::string_view a_where, const Item& a_item) const {
    // The item is added to the place, so each message below tells which of several items at one
    // place is meant.
    const std::string where = fmt::format("{} ({})", a_where, a_item.ToString());
    if (QelvarStatics::IsEquipment(a_item)) {
        const EquipmentData::EType type = EquipmentDataStatics::EquipmentType(a_item);
        const EquipmentDataPtr data =
            m_configs && m_configs->equipment ? m_configs->equipment->Get(type, a_item.id, false) : nullptr;
        // Stops here because the icon's address is worked out from the record.
        if (!data) return Log::Error("{}: there is no such equipment", where);
        RequireSprite(where, QelvarStatics::EquipmentIconAddress(*data));
        RequireText(where, "SID_" + a_item.TypeIDPair());
    } else if (QelvarStatics::IsBadge(a_item)) {
        RequireSprite(where, QelvarStatics::BadgeIconAddress(a_item.id));
        RequireText(where, std::string(Constants::SID::BADGE_DESC_PREFIX) + a_item.id);
    } else {
        // Whatever is neither equipment nor a badge needs an inline sprite. A currency needs an
        // icon in the items atlas too, and no text is asked for in this branch.
        RequireInlineSprite(where, a_item.TypeIDPair());
        if (QelvarStatics::IsCurrency(a_item))
            RequireSprite(where, Constants::Path::SubAsset(Constants::Path::ITEMS_ICONS_ATLAS, a_item.TypeIDPair()));
    }
}

void CheckedContent::ForEachObject(const std::function<void(std::string_view, const Object&)>& a_visit) const {
    for (const std::string& address : Assets::Files().Addresses(Template::Folder)) {
        const std::string file = fmt::format("templates/{}", address);
        // A template that does not load is passed over without a message here.
        if (const Asset<Template> found = Assets::Get<Template>(address)) VisitTree(file, found->Root(), a_visit);
    }
    for (const auto& [address, objects] : m_scenes) {
        const std::string file = fmt::format("scenes/{}", address);
        // Each object in the scene's list is visited as it stands, without the descent into
        // children that VisitTree makes for a template. The file name is a view of a local string,
        // so a visitor must copy it to keep it.
        for (const std::unique_ptr<Object>& object : objects) a_visit(file, *object);
    }
}

} // namespace Qelvar::Drive::Check
