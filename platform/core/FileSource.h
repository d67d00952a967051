#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Where the content's files come from: a folder on a desktop, or a phone's package, which can be read by name but not
/// listed. A file is named by its place in the content, parts separated by '/': "templates/subjects/enemy.json".
class FileSource {
public:
    virtual ~FileSource() = default;

    /// Where the files lie, for messages; two sources with the same root read the same files.
    virtual const std::string& Root() const = 0;
    /// The whole file. Throws `ReadError` naming the file when it is missing or cannot be read.
    virtual std::string Read(std::string_view a_name) const = 0;
};

/// Opens the files of a folder by name, and never lists it.
class FolderSource final : public FileSource {
public:
    explicit FolderSource(std::filesystem::path a_folder);

    const std::string& Root() const override { return m_root; }
    std::string Read(std::string_view a_name) const override;

private:
    std::filesystem::path m_folder;
    std::string m_root;
};

/// Makes the source that reads a content folder.
using FileSourceMaker = std::unique_ptr<FileSource> (*)(const std::filesystem::path& a_folder);

namespace ContentIndex {

/// The file at the root of each content folder that names every other file in it, one a line, sorted.
inline constexpr std::string_view FileName = "index.txt";
/// What makes the index again; errors about a stale index name it.
inline constexpr std::string_view Script = "scripts/index-content";

/// The one line that says a folder has no index, with why it could not be read.
std::string Lacking(const std::exception& a_readError);

/// Whether a name stays inside the content: relative, '/'-separated, and without empty, "." or ".." parts.
bool IsInside(std::string_view a_name);

/// The names of an index's lines, blank ones left out.
std::vector<std::string_view> Lines(std::string_view a_text);

} // namespace ContentIndex

} // namespace Platform
