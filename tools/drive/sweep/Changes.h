#pragma once

#include "tools/drive/sweep/Holdings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Qelvar::Drive {

/// One change to a save, and what the game may do with it.
struct Change {
    /// Damage costs at most its entry, with one warning; what is sound (a record in its plain form, a member of a
    /// later version) costs nothing and is not warned of; something in the way of the game's own files is cleared,
    /// with a warning at most.
    enum class EKind { Damage, Sound, Obstacle };
    enum class EPlace { Save, Backup, Temporary };
    enum class EObstacle { Pipe, Folder, LoopingLink };

    /// One line: what was changed.
    std::string name;
    EKind kind = EKind::Damage;
    /// The files' texts; the save's stands nowhere with an obstacle in its place.
    std::string save;
    std::string backup;
    std::optional<std::pair<EPlace, EObstacle>> obstacle;
    /// The file's member that was changed, and its text as changed: the game may leave what it never read.
    std::string member;
    std::optional<std::string> memberText;
    /// The change is to a record that the game chooses anew before it ever reads it: its own values are no loss.
    bool isChosenAnew = false;

    /// For a value set inside a record: the record, the place, and what stood there.
    std::string record;
    std::string pointer;
    std::optional<nlohmann::ordered_json> value;
    nlohmann::ordered_json was;

    /// The changed entry: keys that it covers may differ from the undamaged run.
    std::vector<std::string> entries;
    /// What the game works out again from the changed entry, which follows it: the achievements that count what it
    /// holds, say.
    std::vector<std::string> consequences;
    /// Keys that begin so may differ too: those of the pieces that a member who is lost hands back.
    std::vector<std::string> prefixes;
    /// Keys that begin so may hold more than before: the outfit that a squad's new leader is handed.
    std::vector<std::string> mayGrow;
    /// Keys that begin so may come to be: a recruit who takes a lost member's place.
    std::vector<std::string> newcomers;
    /// Records whose values may be those of the backup; "*" for all of them.
    std::vector<std::string> fromBackup;
    /// Values that must be held after it, whatever the undamaged run holds.
    Holdings musts;

    bool MayDiffer(std::string_view a_key) const;
    bool MayGrow(std::string_view a_key) const;
    bool MayBeFromBackup(std::string_view a_key) const;
};

/// Every change that the sweep tries on this pair of files, in a fixed order.
std::vector<Change> ListChanges(const std::string& a_save, const std::string& a_backup);

/// The same files unchanged.
Change Unchanged(const std::string& a_save, const std::string& a_backup);

/// Puts the change's files, and whatever stands in their way, into an empty data folder.
void Prepare(const Change& a_change, const std::filesystem::path& a_folder);

} // namespace Qelvar::Drive
