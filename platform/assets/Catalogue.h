#pragma once

#include "platform/core/FileSource.h"
#include "platform/core/JsonNode.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// One file of the content. Reading throws `ReadError`.
struct AssetFile {
    /// Its place in the content without the extension: "templates/subjects/enemy".
    std::string key;
    /// Its place with the extension, as its source knows it: "templates/subjects/enemy.json".
    std::string name;
    /// Owned by the catalogue.
    const FileSource* source = nullptr;

    /// The key and the extension, for messages.
    const std::string& Name() const { return name; }
    /// The last part of the key.
    std::string_view Id() const;
    /// ".json", or empty.
    std::string_view Extension() const;
    /// The file's bytes, whatever they are.
    std::string ReadText() const;
    JsonDocument ReadJson() const;
};

/// The files that the content folders hold, as each folder's index names them: nothing is ever listed. An address is
/// only ever looked up here, so none can reach another file.
///
/// Within the folder of its kind, an address is a key ("subjects/enemy") or begins with one of the prefixes that
/// "catalogue.json" maps to keys. Its extension is ignored, and a sub-asset "file[NAME]" is the entry "file/NAME".
class Catalogue {
public:
    /// Mounts the engine's content folders.
    Catalogue();
    /// Mounts these, each over the ones before it.
    explicit Catalogue(std::vector<std::unique_ptr<FileSource>> a_layers);

    /// Adds a folder's files, hiding those with the same keys. The folder is read as the engine reads its content.
    void Mount(const std::filesystem::path& a_dir);
    /// The same for any source. Mounting a root again reads its index again.
    void Mount(std::unique_ptr<FileSource> a_source);

    /// Null when the address names nothing.
    const AssetFile* Find(std::string_view a_folder, std::string_view a_address) const;

    /// The address of everything in a folder and below it, sorted.
    std::vector<std::string> Addresses(std::string_view a_folder) const;

private:
    void ReadPrefixes(const AssetFile& a_file);

    std::vector<std::unique_ptr<FileSource>> m_sources;
    std::map<std::string, AssetFile, std::less<>> m_files;
    /// Descending, so that a longer prefix comes before a shorter one that begins it.
    std::map<std::string, std::string, std::greater<>> m_prefixes;
};

} // namespace Platform
