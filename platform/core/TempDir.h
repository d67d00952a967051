#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// A fresh folder that is removed with this.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return m_path; }

    /// Makes the folders that the file needs.
    void Write(const std::filesystem::path& a_file, std::string_view a_text) const;

private:
    std::filesystem::path m_path;
};

} // namespace Platform
