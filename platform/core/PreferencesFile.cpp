#include "platform/core/PreferencesFile.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Temporary = ".tmp";
constexpr std::string_view Backup = ".bak";
constexpr std::string_view Damaged = ".damaged";
/// Each damage is kept under a new name: ".damaged", ".damaged.2" and so on.

[[noreturn]] void Fail(std::string_view a_action, const fs::path& a_path, int a_error = errno) {
    throw PreferencesFile::Failure(fmt::format("Cannot {} {}: {}", a_action, a_path.string(), std::strerror(a_error)));
}

int OpenFolder(const fs::path& a_folder) {
    std::error_code error;
    fs::create_directories(a_folder, error);
    if (error) Fail("create the data folder", a_folder, error.value());
    if (access(a_folder.c_str(), W_OK | X_OK) != 0) Fail("write to the data folder", a_folder);
    const int descriptor = open(a_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Fail("open the data folder", a_folder);
    return descriptor;
}

/// Also a link, whether or not it leads anywhere.
bool Exists(const fs::path& a_path) {
    struct stat info{};
    return lstat(a_path.c_str(), &info) == 0;
}

/// What stands at a path, read without ever waiting on it.
struct Contents {
    enum class EKind {
        Absent,
        File,
        /// A folder, a pipe, a device, a link that leads nowhere or loops: nothing that the game writes.
        NotAFile,
        /// A file that the system refuses to read.
        Unreadable
    };

    EKind kind = EKind::Absent;
    std::string text;
    int error = 0;
};

/// What stands at the path, with nothing opened.
Contents Look(const fs::path& a_path) {
    using enum Contents::EKind;
    struct stat info{};
    if (lstat(a_path.c_str(), &info) != 0) return {.kind = errno == ENOENT ? Absent : Unreadable, .error = errno};
    if (stat(a_path.c_str(), &info) != 0) return {.kind = errno == EACCES ? Unreadable : NotAFile, .error = errno};
    return {.kind = S_ISREG(info.st_mode) ? File : NotAFile};
}

Contents ReadContents(const fs::path& a_path) {
    using enum Contents::EKind;
    // Looked at before opening, for a pipe or a device never to be opened at all.
    if (Contents look = Look(a_path); look.kind != File) return look;
    const PreferencesFile::Descriptor file(open(a_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Number() < 0) return {.kind = Unreadable, .error = errno};
    // It may have been swapped since.
    if (struct stat info{}; fstat(file.Number(), &info) != 0 || !S_ISREG(info.st_mode)) return {.kind = NotAFile};
    Contents contents{.kind = File};
    char buffer[1 << 14];
    for (;;) {
        const ssize_t count = read(file.Number(), buffer, sizeof buffer);
        if (count == 0) return contents;
        if (count > 0) contents.text.append(buffer, static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) return {.kind = Unreadable, .error = errno};
    }
}

std::string_view Describe(const Contents& a_contents) {
    return a_contents.kind == Contents::EKind::NotAFile ? "not a file" : "damaged";
}

bool IsSpace(char a_letter) {
    return a_letter == ' ' || a_letter == '\t' || a_letter == '\r' || a_letter == '\n';
}

std::size_t SkipSpace(std::string_view a_text, std::size_t a_at) {
    while (a_at < a_text.size() && IsSpace(a_text[a_at])) ++a_at;
    return a_at;
}

/// The end of the string that begins at `a_at`.
std::size_t SkipString(std::string_view a_text, std::size_t a_at) {
    for (++a_at; a_at < a_text.size() && a_text[a_at] != '"'; ++a_at)
        if (a_text[a_at] == '\\') ++a_at;
    return a_at + 1;
}

/// The end of the value that begins at `a_at`.
std::size_t SkipValue(std::string_view a_text, std::size_t a_at) {
    if (a_text[a_at] == '"') return SkipString(a_text, a_at);
    int depth = 0;
    for (; a_at < a_text.size(); ++a_at) {
        const char letter = a_text[a_at];
        if (letter == '"') {
            a_at = SkipString(a_text, a_at) - 1;
        } else if (letter == '{' || letter == '[') {
            ++depth;
        } else if (letter == '}' || letter == ']') {
            if (depth == 0) break;
            if (--depth == 0) return a_at + 1;
        } else if (depth == 0 && (letter == ',' || IsSpace(letter))) {
            break;
        }
    }
    return a_at;
}

/// The text of each top-level member of an object that has been read as JSON already, the last one of a name winning
/// as it does when the object is read.
std::map<std::string, std::string_view, std::less<>> MemberTexts(std::string_view a_object) {
    std::map<std::string, std::string_view, std::less<>> members;
    std::size_t at = SkipSpace(a_object, a_object.find('{') + 1);
    while (at < a_object.size() && a_object[at] == '"') {
        const std::size_t keyEnd = SkipString(a_object, at);
        std::string key = nlohmann::json::parse(a_object.substr(at, keyEnd - at)).get<std::string>();
        const std::size_t begin = SkipSpace(a_object, SkipSpace(a_object, keyEnd) + 1);
        const std::size_t end = SkipValue(a_object, begin);
        members[std::move(key)] = a_object.substr(begin, end - begin);
        at = SkipSpace(a_object, end);
        if (at < a_object.size() && a_object[at] == ',') at = SkipSpace(a_object, at + 1);
    }
    return members;
}

/// Nothing when the text is not one JSON object. Members of another kind than numbers and texts are kept as they stand.
std::optional<PreferenceValues> Parse(std::string_view a_text) {
    const auto json = nlohmann::json::parse(a_text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    PreferenceValues values;
    std::optional<std::map<std::string, std::string_view, std::less<>>> texts;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number()) {
            values[key] = value.get<double>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            if (!texts) texts = MemberTexts(a_text);
            values[key] = ForeignJson{std::string(texts->at(key))};
        }
    }
    return values;
}

std::string ToText(const PreferenceValues& a_values) {
    constexpr auto Quote = [](const std::string& a_text) {
        return nlohmann::json(a_text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    if (a_values.empty()) return "{}\n";
    std::string text = "{";
    for (const auto& [key, value] : a_values) {
        text += fmt::format("{}\n  {}: ", text.size() == 1 ? "" : ",", Quote(key));
        if (const auto* foreign = std::get_if<ForeignJson>(&value))
            text += foreign->text;
        else if (const auto* string = std::get_if<std::string>(&value))
            text += Quote(*string);
        else if (const double number = std::get<double>(value); number == std::trunc(number) && std::abs(number) < 1e15)
            text += std::to_string(static_cast<std::int64_t>(number));
        else
            text += nlohmann::json(number).dump();
    }
    return text + "\n}\n";
}

} // namespace

PreferencesFile::Descriptor::~Descriptor() {
    if (m_number >= 0) close(m_number);
}

PreferencesFile::PreferencesFile(fs::path a_folder) : m_folder(std::move(a_folder)), m_lock(OpenFolder(m_folder)) {
    // A file system that has no locks is no reason to refuse the player.
    if (flock(m_lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw Failure(fmt::format("Another copy of the game is already running on {}", m_folder.string()));
}

PreferenceValues PreferencesFile::Load() {
    using enum Contents::EKind;
    const Contents save = ReadContents(Path());
    const Contents backup = ReadContents(Path(Backup));
    if (save.kind == Unreadable) Fail("read", Path(), save.error);
    const std::optional<PreferenceValues> values = save.kind == File ? Parse(save.text) : std::nullopt;
    // In place of a save that does not read, the backup may hold everything.
    if (!values && backup.kind == Unreadable) Fail("read", Path(Backup), backup.error);
    const std::optional<PreferenceValues> backupValues = backup.kind == File ? Parse(backup.text) : std::nullopt;
    m_backup = backupValues.value_or(PreferenceValues{});
    m_loadedText = values ? save.text : backupValues ? backup.text : std::string();

    if (values) {
        if (backup.kind == Unreadable)
            Log::Warning("{} is left out, as it cannot be read: {}", Path(Backup).string(),
                         std::strerror(backup.error));
        if (backup.kind == NotAFile)
            Log::Warning("{} is not a file and was set aside as {}", Path(Backup).string(),
                         SetAside(Path(Backup)).filename().string());
        return *values;
    }
    const bool isBackupDamaged = !backupValues && backup.kind != Absent;
    if (save.kind == Absent) {
        if (isBackupDamaged)
            Log::Warning("{} is {} and was kept as {}; there is no save, starting afresh", Path(Backup).string(),
                         Describe(backup), SetAside(Path(Backup)).filename().string());
        return m_backup;
    }

    const fs::path aside = SetAside(Path());
    std::string rest = backupValues ? "using the backup" : "there is no usable backup, starting afresh";
    if (isBackupDamaged)
        rest = fmt::format("its backup is {} too and was kept as {}; there is no usable backup, starting afresh",
                           Describe(backup), SetAside(Path(Backup)).filename().string());
    Log::Warning("{} is {} and was kept as {}; {}", Path().string(), Describe(save), aside.filename().string(), rest);
    return m_backup;
}

void PreferencesFile::KeepAsLoaded() const {
    if (m_loadedText.empty()) return;
    const auto [next, newest] = DamagedPaths();
    if (newest && ReadContents(*newest).text == m_loadedText) return;
    const Descriptor file(open(next.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    std::string_view text = m_loadedText;
    bool isWritten = file.Number() >= 0;
    while (isWritten && !text.empty()) {
        const ssize_t written = write(file.Number(), text.data(), text.size());
        if (written < 0 && errno != EINTR) isWritten = false;
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (isWritten && fsync(file.Number()) == 0)
        return Log::Info("The save as it was read is kept as {}", next.filename().string());
    Log::Warning("Cannot keep a copy of {} as {}: {}", Path().string(), next.filename().string(), std::strerror(errno));
}

std::pair<fs::path, std::optional<fs::path>> PreferencesFile::DamagedPaths() const {
    std::optional<fs::path> newest;
    for (int copy = 1;; ++copy) {
        fs::path path = Path(copy == 1 ? std::string(Damaged) : fmt::format("{}.{}", Damaged, copy));
        if (!Exists(path)) return {std::move(path), std::move(newest)};
        newest = std::move(path);
    }
}

fs::path PreferencesFile::SetAside(const fs::path& a_path) const {
    fs::path aside = DamagedPaths().first;
    if (rename(a_path.c_str(), aside.c_str()) != 0) Fail("set aside", a_path);
    return aside;
}

void PreferencesFile::ClearForRename(const fs::path& a_path) const {
    if (Look(a_path).kind != Contents::EKind::NotAFile) return;
    Log::Warning("{} is not a file and was set aside as {}", a_path.string(), SetAside(a_path).filename().string());
}

void PreferencesFile::Save(const PreferenceValues& a_values) const {
    WriteTemporary(ToText(a_values));
    // A folder in either place would stop every rename; anything else that is not a file is no copy of the save.
    ClearForRename(Path());
    ClearForRename(Path(Backup));
    // Between the two renames there is only the backup, which `Load` takes: it holds the old state.
    const bool replacing = rename(Path().c_str(), Path(Backup).c_str()) == 0;
    if (!replacing && errno != ENOENT) Fail("write", Path(Backup));
    if (rename(Path(Temporary).c_str(), Path().c_str()) != 0) {
        const int error = errno;
        if (replacing) rename(Path(Backup).c_str(), Path().c_str());
        Fail("write", Path(), error);
    }
    fsync(m_lock.Number());
}

fs::path PreferencesFile::Path(std::string_view a_suffix) const {
    return m_folder / fmt::format("preferences.json{}", a_suffix);
}

void PreferencesFile::WriteTemporary(std::string_view a_text) const {
    const fs::path path = Path(Temporary);
    // The temporary file is the game's own: whatever else stands there is cleared, a folder that holds anything set
    // aside.
    if (struct stat info{}; lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if ((S_ISDIR(info.st_mode) ? rmdir(path.c_str()) : unlink(path.c_str())) == 0)
            Log::Warning("{} was not a file and was removed", path.string());
        else
            Log::Warning("{} is not a file and was set aside as {}", path.string(), SetAside(path).filename().string());
    }
    const Descriptor file(
        open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    if (file.Number() < 0) Fail("write", path);
    while (!a_text.empty()) {
        const ssize_t written = write(file.Number(), a_text.data(), a_text.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) a_text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (const Contents written = ReadContents(path); written.kind != Contents::EKind::File || !Parse(written.text))
        Fail("read back", path, EIO);
    if (fsync(file.Number()) != 0) Fail("write", path);
}

} // namespace Platform
