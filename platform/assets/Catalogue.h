#pragma once

#include "platform/core/JsonNode.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// One file of the content. Reading throws `ReadError`.
struct AssetFile {
    /// Its place in the content without the extension: "templates/subjects/enemy".
    std::string key;
    std::filesystem::path path;

    /// The key and the extension, for messages.
    std::string Name() const;
    /// The last part of the key.
    std::string_view Id() const;
    std::string ReadText() const;
    JsonDocument ReadJson() const;
};

/// The files that the content folders hold. An address is only ever looked up here, so none can reach another file.
///
/// Within the folder of its kind, an address is a key ("subjects/enemy") or begins with one of the prefixes that
/// "catalogue.json" maps to keys. Its extension is ignored, and a sub-asset "file[NAME]" is the entry "file/NAME".
class Catalogue {
public:
    /// Mounts the engine's content folders.
    Catalogue();

    /// Adds a folder's files, hiding those with the same keys.
    void Mount(const std::filesystem::path& a_dir);

    /// Null when the address names nothing.
    const AssetFile* Find(std::string_view a_folder, std::string_view a_address) const;

    /// The address of everything in a folder and below it, sorted.
    std::vector<std::string> Addresses(std::string_view a_folder) const;

private:
    void ReadPrefixes(const AssetFile& a_file);

    std::map<std::string, AssetFile, std::less<>> m_files;
    /// Descending, so that a longer prefix comes before a shorter one that begins it.
    std::map<std::string, std::string, std::greater<>> m_prefixes;
};

} // namespace Platform
