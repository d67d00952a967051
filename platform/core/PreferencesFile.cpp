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

/// Nothing when the file is anything but one flat object of numbers and texts.
std::optional<PreferenceValues> Read(const fs::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    if (!file) Fail("read", a_path);
    if (std::error_code error; !fs::is_regular_file(a_path, error)) return std::nullopt;
    const auto json = nlohmann::json::parse(file, nullptr, false);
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

PreferenceValues PreferencesFile::Load() const {
    const bool present = Exists(Path());
    if (present) {
        if (auto values = Read(Path())) return *values;
        if (rename(Path().c_str(), Path(Damaged).c_str()) != 0) Fail("set aside", Path());
    }
    const auto backup = Exists(Path(Backup)) ? Read(Path(Backup)) : std::nullopt;
    if (present)
        Log::Warning("{} is damaged and was kept as {}; {}", Path().string(), Path(Damaged).filename().string(),
                     backup ? "using the backup" : "there is no usable backup, starting afresh");
    return backup.value_or(PreferenceValues{});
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
