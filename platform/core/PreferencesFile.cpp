#include "platform/core/PreferencesFile.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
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

bool Exists(const fs::path& a_path) {
    return access(a_path.c_str(), F_OK) == 0;
}

std::string ReadText(const fs::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    if (!file) Fail("read", a_path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Nothing when the text is anything but one flat object of numbers and texts.
std::optional<PreferenceValues> Parse(std::string_view a_text) {
    const auto json = nlohmann::json::parse(a_text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    PreferenceValues values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number())
            values[key] = value.get<double>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else
            return std::nullopt;
    }
    return values;
}

std::optional<PreferenceValues> Read(const fs::path& a_path, std::string* o_text = nullptr) {
    if (std::error_code error; !fs::is_regular_file(a_path, error)) {
        if (!std::ifstream(a_path)) Fail("read", a_path);
        return std::nullopt;
    }
    std::string text = ReadText(a_path);
    std::optional<PreferenceValues> values = Parse(text);
    if (values && o_text) *o_text = std::move(text);
    return values;
}

std::string ToText(const PreferenceValues& a_values) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : a_values) {
        const double* number = std::get_if<double>(&value);
        if (!number)
            json[key] = std::get<std::string>(value);
        else if (*number == std::trunc(*number) && std::abs(*number) < 1e15)
            json[key] = static_cast<std::int64_t>(*number);
        else
            json[key] = *number;
    }
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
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
    const bool present = Exists(Path());
    std::string text;
    const auto values = present ? Read(Path(), &text) : std::nullopt;
    std::string backupText;
    const auto backup = Exists(Path(Backup)) ? Read(Path(Backup), &backupText) : std::nullopt;
    m_backup = backup.value_or(PreferenceValues{});
    m_loadedText = values ? std::move(text) : std::move(backupText);
    if (values) return *values;
    if (!present) return m_backup;

    const fs::path aside = DamagedPaths().first;
    if (rename(Path().c_str(), aside.c_str()) != 0) Fail("set aside", Path());
    Log::Warning("{} is damaged and was kept as {}; {}", Path().string(), aside.filename().string(),
                 backup ? "using the backup" : "there is no usable backup, starting afresh");
    return m_backup;
}

void PreferencesFile::KeepAsLoaded() const {
    if (m_loadedText.empty()) return;
    const auto [next, newest] = DamagedPaths();
    if (newest) {
        std::error_code error;
        const bool isSame = fs::file_size(*newest, error) == m_loadedText.size() && ReadText(*newest) == m_loadedText;
        if (isSame) return;
    }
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

void PreferencesFile::Save(const PreferenceValues& a_values) const {
    WriteTemporary(ToText(a_values));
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
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.Number() < 0) Fail("write", path);
    while (!a_text.empty()) {
        const ssize_t written = write(file.Number(), a_text.data(), a_text.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) a_text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (!Read(path)) Fail("read back", path, EIO);
    if (fsync(file.Number()) != 0) Fail("write", path);
}

} // namespace Platform
