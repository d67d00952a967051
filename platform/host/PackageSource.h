#pragma once

#include "platform/core/FileSource.h"

namespace Platform {

/// Reads the content through SDL's file streams, which open a phone package's assets by the same relative names as a
/// folder's files on a desktop. It can open but not list, which is all the catalogue asks.
class PackageSource final : public FileSource {
public:
    /// Empty reads the package's own assets.
    explicit PackageSource(std::filesystem::path a_folder);

    static std::unique_ptr<FileSource> Open(const std::filesystem::path& a_folder);

    const std::string& Root() const override { return m_root; }
    std::string Read(std::string_view a_name) const override;

private:
    std::filesystem::path m_folder;
    std::string m_root;
};

} // namespace Platform
