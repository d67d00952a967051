#pragma once

#include "platform/core/FileSource.h"
#include "platform/core/TempDir.h"

#include <set>
#include <string>

namespace Tests {

/// A fresh content folder whose index names every file written into it.
class ContentDir {
public:
    ContentDir() { m_folder.Write(Platform::ContentIndex::FileName, ""); }

    const std::filesystem::path& Path() const { return m_folder.Path(); }

    /// Adds or replaces a file: "templates/door.json".
    void Write(const std::filesystem::path& a_file, std::string_view a_text) {
        m_folder.Write(a_file, a_text);
        m_names.insert(a_file.generic_string());
        std::string index;
        for (const std::string& name : m_names) index += name + '\n';
        m_folder.Write(Platform::ContentIndex::FileName, index);
    }

private:
    Platform::TempDir m_folder;
    std::set<std::string> m_names;
};

} // namespace Tests
