#include "platform/core/Engine.h"
#include "platform/core/FileSource.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "tools/drive/check/Rules.h"

#include <fnmatch.h>

#include <set>

namespace Qelvar::Drive::Check {

using namespace Platform;

namespace {

/// The patterns of scripts/not-content.txt, which the build passes on with a '/' between each two. A name is one part
/// of a place, so it holds no '/'.
bool IsLeftOut(const std::filesystem::path& a_name) {
    for (const std::string_view pattern : Split(QELVAR_NOT_CONTENT, '/'))
        if (!pattern.empty() && fnmatch(std::string(pattern).c_str(), a_name.c_str(), 0) == 0) return true;
    return false;
}

/// What the folder holds besides its index, by the rules that scripts/index-content follows. Only the check lists a
/// folder; the game reads the index.
std::set<std::string, std::less<>> ListFiles(const std::filesystem::path& a_root) {
    std::set<std::string, std::less<>> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(a_root, error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsLeftOut(entry->path().filename())) {
            entry.disable_recursion_pending();
            continue;
        }
        // A link is not followed, and a link to a file is no file.
        if (std::error_code ignored; entry->is_symlink(ignored) || !entry->is_regular_file(ignored)) continue;
        std::string name = entry->path().lexically_relative(a_root).generic_string();
        if (name != ContentIndex::FileName) files.insert(std::move(name));
    }
    if (error) Log::Error("{}: the folder cannot be listed: {}", a_root.generic_string(), error.message());
    return files;
}

} // namespace

void EachFolderMatchesItsIndex(const CheckedContent&) {
    for (const std::filesystem::path& named : Engine::Settings().contentDirs) {
        // No folder is the package's own assets, which on a desktop are the working folder's files.
        const std::filesystem::path root = named.empty() ? "." : named;
        const std::string where = named.empty() ? "the working folder" : root.generic_string();
        std::string index;
        try {
            index = FolderSource(root).Read(ContentIndex::FileName);
        } catch (const ReadError& error) {
            Log::Error(ContentIndex::Lacking(error));
            continue;
        }
        const std::set<std::string, std::less<>> files = ListFiles(root);
        std::set<std::string, std::less<>> indexed;
        for (const std::string_view name : ContentIndex::Lines(index)) indexed.emplace(name);
        for (const std::string& name : files)
            if (!indexed.contains(name))
                Log::Error("{}: {} is missing from {}; make it again with {}", where, name, ContentIndex::FileName,
                           ContentIndex::Script);
        for (const std::string& name : indexed)
            if (!files.contains(name))
                Log::Error("{}: {} names {}, which is not in the folder; make it again with {}", where,
                           ContentIndex::FileName, name, ContentIndex::Script);
    }
}

} // namespace Qelvar::Drive::Check
