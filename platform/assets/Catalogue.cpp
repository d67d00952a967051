#include "platform/assets/Catalogue.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <fstream>
#include <iterator>

namespace Platform {

namespace {

std::string_view WithoutExtension(std::string_view a_address) {
    const std::size_t last = a_address.find_last_of("./");
    return last != std::string_view::npos && a_address[last] == '.' ? a_address.substr(0, last) : a_address;
}

} // namespace

std::string AssetFile::Name() const {
    return key + path.extension().string();
}

std::string_view AssetFile::Id() const {
    return std::string_view(key).substr(key.rfind('/') + 1);
}

std::string AssetFile::ReadText() const {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw ReadError(fmt::format("{}: cannot be opened", Name()));
    return {std::istreambuf_iterator<char>(stream), {}};
}

JsonDocument AssetFile::ReadJson() const {
    return {ReadText(), Name(), EJsonSource::Authored};
}

Catalogue::Catalogue() {
    for (const std::filesystem::path& dir : Engine::Settings().contentDirs) Mount(dir);
}

void Catalogue::Mount(const std::filesystem::path& a_dir) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(a_dir, error), end; !error && entry != end;
         entry.increment(error)) {
        if (std::error_code ignored; !entry->is_regular_file(ignored)) continue;
        const std::string key = entry->path().lexically_relative(a_dir).replace_extension().generic_string();
        const AssetFile& file = m_files[key] = {key, entry->path()};
        if (key == "catalogue") ReadPrefixes(file);
    }
    if (error) Log::Error("Cannot read the content folder {}: {}", a_dir.string(), error.message());
}

void Catalogue::ReadPrefixes(const AssetFile& a_file) {
    try {
        const JsonDocument document = a_file.ReadJson();
        for (const auto& [prefix, key] : document.Root().Members()) m_prefixes[std::string(prefix)] = key.AsString();
    } catch (const ReadError& error) {
        Log::Error(error.what());
    }
}

const AssetFile* Catalogue::Find(std::string_view a_folder, std::string_view a_address) const {
    std::string subAsset;
    if (const std::size_t open = a_address.find('['); open != std::string_view::npos && a_address.ends_with(']')) {
        subAsset = fmt::format("/{}", a_address.substr(open + 1, a_address.size() - open - 2));
        a_address = a_address.substr(0, open);
    }
    std::string mapped(a_address);
    for (const auto& [prefix, key] : m_prefixes) {
        if (!a_address.starts_with(prefix)) continue;
        mapped.replace(0, prefix.size(), key);
        break;
    }
    const auto found = m_files.find(fmt::format("{}/{}{}", a_folder, WithoutExtension(mapped), subAsset));
    return found == m_files.end() ? nullptr : &found->second;
}

std::vector<std::string> Catalogue::Addresses(std::string_view a_folder) const {
    const std::string prefix = fmt::format("{}/", a_folder);
    std::vector<std::string> addresses;
    for (auto file = m_files.lower_bound(prefix); file != m_files.end() && file->first.starts_with(prefix); ++file)
        addresses.push_back(file->first.substr(prefix.size()));
    return addresses;
}

} // namespace Platform
