/*
 * Reads content files by name and handles the names themselves. `Read` accepts only what
 * `IsInside` allows, and reports each failure as a `ReadError` that begins with the name.
 */
#include "platform/core/FileSource.h"

#include "platform/core/JsonNode.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Platform {

namespace {

struct FileCloser {
    void operator()(std::FILE* a_file) const { std::fclose(a_file); }
};

} // namespace

FolderSource::FolderSource(std::filesystem::path a_folder)
    : m_folder(std::move(a_folder)), m_root(m_folder.generic_string()) {}

std::string FolderSource::Read(std::string_view a_name) const {
    // Must precede the join below: a path that starts at the root would replace the folder instead
    // of extending it.
    if (!ContentIndex::IsInside(a_name)) throw ReadError(fmt::format("{}: is not a name inside the content", a_name));
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen((m_folder / a_name).c_str(), "rb"));
    if (!file) throw ReadError(fmt::format("{}: cannot be opened in {}: {}", a_name, m_root, std::strerror(errno)));
    std::string text;
    char buffer[1 << 16];
    while (const std::size_t count = std::fread(buffer, 1, sizeof(buffer), file.get())) text.append(buffer, count);
    // `fread` gives 0 both at the end of the file and on an error, so only this tells a whole file
    // from a cut one.
    if (std::ferror(file.get())) throw ReadError(fmt::format("{}: cannot be read in {}", a_name, m_root));
    return text;
}

std::string ContentIndex::Lacking(const std::exception& a_readError) {
    return fmt::format("{}; every content folder needs an index of its files, made with {}", a_readError.what(),
                       Script);
}

// "a/b.json" passes, "a/../b.json" does not. A null character is refused because it would end the
// name early in `fopen`.
bool ContentIndex::IsInside(std::string_view a_name) {
    if (a_name.empty() || a_name.find('\\') != std::string_view::npos || a_name.find('\0') != std::string_view::npos)
        return false;
    for (const std::string_view part : Split(a_name, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// The names are views into `a_text`, which must outlive them.
std::vector<std::string_view> ContentIndex::Lines(std::string_view a_text) {
    std::vector<std::string_view> lines;
    for (const std::string_view line : Split(a_text, '\n'))
        if (const std::string_view name = Trim(line); !name.empty()) lines.push_back(name);
    return lines;
}

} // namespace Platform
