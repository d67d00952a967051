#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace Platform {

/// A top-level member of a kind that this version never writes (true, null, a list, an object), kept as its JSON text
/// stood in the file so that it is written back unchanged.
struct ForeignJson {
    std::string text;

    bool operator==(const ForeignJson&) const = default;
};

using PreferenceValue = std::variant<double, std::string, ForeignJson>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// `preferences.json` and its backup in a data folder, which this object keeps locked. Whenever the process dies, the
/// folder loads as the state before a save or as the state after it. Only regular files are opened; whatever else
/// stands where its files go is set aside as a damaged file would be, or, for the temporary file, cleared.
class PreferencesFile {
public:
    /// Says what went wrong in words for the player.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Closes a file descriptor.
    class Descriptor {
    public:
        explicit Descriptor(int a_number) : m_number(a_number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        int Number() const { return m_number; }

    private:
        int m_number;
    };

    /// Creates the folder when needed. Throws `Failure` when it is unwritable or another game holds it.
    explicit PreferencesFile(std::filesystem::path a_folder);

    /// Sets a damaged file aside and falls back on the backup; with both damaged, both are kept. A backup that cannot
    /// be read is left out while the file reads. Throws `Failure` when what may hold the player's progress cannot be
    /// read: the file, or the backup in place of a file that does not read.
    PreferenceValues Load();
    /// Throws `Failure`, with the old file left whole.
    void Save(const PreferenceValues& a_values) const;

    /// The backup as it was at the last `Load`: empty when there was none, or it was damaged too.
    const PreferenceValues& LoadedBackup() const { return m_backup; }
    /// Keeps the file as the last `Load` read it beside the save, under a name that no earlier copy has, unless the
    /// newest copy holds the same. A failure is logged.
    void KeepAsLoaded() const;

private:
    std::filesystem::path Path(std::string_view a_suffix = {}) const;
    /// Where the next damaged file goes, and the newest one kept before, if any.
    std::pair<std::filesystem::path, std::optional<std::filesystem::path>> DamagedPaths() const;
    /// Moves what stands at the path to where the next damaged file goes, and says where that is.
    std::filesystem::path SetAside(const std::filesystem::path& a_path) const;
    /// Sets aside whatever stands at the path that is not a file, with a warning.
    void ClearForRename(const std::filesystem::path& a_path) const;
    void WriteTemporary(std::string_view a_text) const;

    std::filesystem::path m_folder;
    Descriptor m_lock;
    std::string m_loadedText;
    PreferenceValues m_backup;
};

} // namespace Platform
