#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace Platform {

using PreferenceValue = std::variant<double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// `preferences.json` and its backup in a data folder, which this object keeps locked. Whenever the process dies, the
/// folder loads as the state before a save or as the state after it.
class PreferencesFile {
public:
    /// Says what went wrong in words for the player.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Creates the folder when needed. Throws `Failure` when it is unwritable or another game holds it.
    explicit PreferencesFile(std::filesystem::path a_folder);

    /// Sets a damaged file aside and falls back on the backup. Throws `Failure` for a file that cannot be opened.
    PreferenceValues Load();
    /// Throws `Failure`, with the old file left whole.
    void Save(const PreferenceValues& a_values) const;

    /// The backup as it was at the last `Load`: empty when there was none, or it was damaged too.
    const PreferenceValues& LoadedBackup() const { return m_backup; }
    /// Keeps the file as the last `Load` read it beside the save, under a name that no earlier copy has, unless the
    /// newest copy holds the same. A failure is logged.
    void KeepAsLoaded() const;

private:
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

    std::filesystem::path Path(std::string_view a_suffix = {}) const;
    /// Where the next damaged file goes, and the newest one kept before, if any.
    std::pair<std::filesystem::path, std::optional<std::filesystem::path>> DamagedPaths() const;
    void WriteTemporary(std::string_view a_text) const;

    std::filesystem::path m_folder;
    Descriptor m_lock;
    std::string m_loadedText;
    PreferenceValues m_backup;
};

} // namespace Platform
