/*
 * Makes a uniquely named folder under the system's temporary path, writes files into it and
 * deletes the whole tree with the object.
 */
#include "platform/core/TempDir.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <fstream>

namespace Platform {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qelvar-XXXXXX").string();
    // `mkdtemp` replaces the X's in the buffer itself, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) Log::Fatal("Cannot make a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempDir::Write(const std::filesystem::path& a_file, std::string_view a_text) const {
    std::filesystem::create_directories((m_path / a_file).parent_path());
    std::ofstream(m_path / a_file, std::ios::binary) << a_text;
}

} // namespace Platform
