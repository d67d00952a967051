/*
 * Turns the indexes of the mounted content folders into one map from key to file, and looks
 * addresses up in that map alone. Mounting walks a source's index and writes each entry over one
 * with the same key, so the order of mounting decides which file wins. Prefixes are taken in
 * during that walk and applied later by `Find`. Other files are read only on demand, through the
 * source kept in their entry.
 */
#include "platform/assets/Catalogue.h"

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Platform {

namespace {

// Only a dot after the last slash counts: "ui/menu.json" gives "ui/menu", while "v1.2/menu" stays
// whole because its last separator is the slash.
std::string_view WithoutExtension(std::string_view a_address) {
    const std::size_t last = a_address.find_last_of("./");
    return last != std::string_view::npos && a_address[last] == '.' ? a_address.substr(0, last) : a_address;
}

std::unique_ptr<FileSource> OpenContent(const std::filesystem::path& a_dir) {
    if (const FileSourceMaker open = Engine::Settings().openContent) return open(a_dir);
    return std::make_unique<FolderSource>(a_dir);
}

} // namespace

std::string_view AssetFile::Id() const {
    return std::string_view(key).substr(key.rfind('/') + 1);
}

// Relies on `name` being the key followed by the extension, as `Mount` makes both from one line of
// the index.
std::string_view AssetFile::Extension() const {
    return std::string_view(name).substr(key.size());
}

std::string AssetFile::ReadText() const {
    if (!source) throw ReadError(fmt::format("{}: has no source", name));
    return source->Read(name);
}

JsonDocument AssetFile::ReadJson() const {
    return {ReadText(), Name(), EJsonSource::Authored};
}

Catalogue::Catalogue() {
    for (const std::filesystem::path& dir : Engine::Settings().contentDirs) Mount(dir);
}

Catalogue::Catalogue(std::vector<std::unique_ptr<FileSource>> a_layers) {
    for (std::unique_ptr<FileSource>& layer : a_layers) Mount(std::move(layer));
}

void Catalogue::Mount(const std::filesystem::path& a_dir) {
    Mount(OpenContent(a_dir));
}

void Catalogue::Mount(std::unique_ptr<FileSource> a_source) {
    // Files already found keep pointing at the source that was mounted first for a root.
    auto same = std::ranges::find(m_sources, a_source->Root(), &FileSource::Root);
    if (same == m_sources.end()) same = m_sources.insert(same, std::move(a_source));
    const FileSource& source = **same;

    std::string index;
    try {
        index = source.Read(ContentIndex::FileName);
    } catch (const ReadError& error) {
        // The source stays mounted without adding files, so mounting the same root again retries
        // the index through it.
        Log::Error(ContentIndex::Lacking(error));
        return;
    }
    for (const std::string_view name : ContentIndex::Lines(index)) {
        if (!ContentIndex::IsInside(name) || name == ContentIndex::FileName) {
            Log::Error("{}/{}: \"{}\" is not a file's place in the content", source.Root(), ContentIndex::FileName,
                       name);
            continue;
        }
        const std::string key(WithoutExtension(name));
        // An entry is overwritten in place, so a pointer that `Find` gave earlier stays valid but
        // now describes the newer file.
        const AssetFile& file = m_files[key] = {key, std::string(name), &source};
        if (key == "catalogue") ReadPrefixes(file);
    }
}

void Catalogue::ReadPrefixes(const AssetFile& a_file) {
    try {
        const JsonDocument document = a_file.ReadJson();
        for (const auto& [prefix, key] : document.Root().Members()) m_prefixes[std::string(prefix)] = key.AsString();
    } catch (const ReadError& error) {
        Assets::ReportBroken(error.what());
    }
}

const AssetFile* Catalogue::Find(std::string_view a_folder, std::string_view a_address) const {
    std::string subAsset;
    if (const std::size_t open = a_address.find('['); open != std::string_view::npos && a_address.ends_with(']')) {
        // In "ui.png[Button]" the bracket is at 6 of 14 characters, so 14 - 6 - 2 = 6 are taken
        // and the suffix is "/Button". The extension of "ui.png" goes later, which makes the key
        // "<folder>/ui/Button".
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
    // Keys are sorted, so those of one folder lie together. The slash in the prefix keeps
    // "soundsets/a" out of "sounds".
    for (auto file = m_files.lower_bound(prefix); file != m_files.end() && file->first.starts_with(prefix); ++file)
        addresses.push_back(file->first.substr(prefix.size()));
    return addresses;
}

} // namespace Platform
