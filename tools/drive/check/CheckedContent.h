#pragma once

#include "framework/items/Item.h"
#include "game/flow/config/QelvarConfigs.h"
#include "platform/core/Containers.h"
#include "platform/core/Reflection.h"

#include <functional>
#include <memory>

namespace Platform {
class Object;
}

namespace Qelvar {
struct SubjectData;
}

namespace Qelvar::Drive::Check {

using namespace Platform;

/// One language's texts by id.
struct LocaleTable {
    std::string code;
    StringMap<std::string> texts;
};

/// What the rules read: the game's configuration as the game loads it, and the names that the content defines. The
/// rules log an error for each problem, naming the file or record and the id.
class CheckedContent {
public:
    /// Loads what is needed; what cannot be loaded is logged and left empty.
    CheckedContent();
    CheckedContent(const CheckedContent&) = delete;
    CheckedContent& operator=(const CheckedContent&) = delete;
    ~CheckedContent();

    /// Null when the root cannot be loaded; every rule that needs it then finds nothing more to say.
    const QelvarConfigs* Configs() const { return m_configs; }
    /// English first, then the other languages in the order of `Constants::ELang`.
    const std::vector<LocaleTable>& Locales() const { return m_locales; }
    bool HasText(std::string_view a_id) const;
    /// Logs a problem unless English has the id. The other languages are held to English's ids by their own rule.
    void RequireText(std::string_view a_where, std::string_view a_id) const;
    /// Logs a problem unless the address names a sprite.
    void RequireSprite(std::string_view a_where, std::string_view a_address) const;
    /// The same for the name that `<sprite name=...>` shows.
    void RequireInlineSprite(std::string_view a_where, std::string_view a_name) const;
    bool HasSound(std::string_view a_id) const { return m_soundIds.contains(a_id); }

    /// Null for an unknown id.
    const SubjectData* Subject(std::string_view a_id) const;
    /// The root of a subject's object template; null when it has none.
    const Object* SubjectTemplate(const SubjectData& a_data) const;
    bool IsBoss(const SubjectData& a_data) const;
    /// Carried by a unit outside the squad: never shown on a unit, and never owned.
    bool IsEnemyWeapon(const EquipmentData& a_data) const;

    /// Checks an item that can reach the player's store or screens: its record, its icon and its title.
    void RequireShownItem(std::string_view a_where, const Item& a_item) const;

    /// Visits every object of every template and scene, with the address of the file that holds it.
    void ForEachObject(const std::function<void(std::string_view a_file, const Object& a_object)>& a_visit) const;

private:
    const QelvarConfigs* m_configs = nullptr;
    std::vector<LocaleTable> m_locales;
    OrderedSet<std::string> m_inlineSprites;
    OrderedSet<std::string> m_soundIds;
    /// "EQUIP_GUN_MELEE_EW_BITE" and so on.
    OrderedSet<std::string> m_enemyWeapons;
    /// Scenes are not templates, so their objects are read here and kept.
    std::vector<std::pair<std::string, std::vector<std::unique_ptr<Object>>>> m_scenes;
};

/// A field that a record or component keeps to itself, read through its list of authored fields.
template <class Value, class Record>
const Value* AuthoredField(const Record& a_record, std::string_view a_name) {
    const Value* found = nullptr;
    ForEachField<Record>([&](std::string_view a_field, auto a_member) {
        if constexpr (std::same_as<std::remove_cvref_t<decltype(a_record.*a_member)>, Value>)
            if (a_field == a_name) found = &(a_record.*a_member);
    });
    return found;
}

} // namespace Qelvar::Drive::Check
