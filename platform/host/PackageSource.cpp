#include "platform/host/PackageSource.h"

#include "platform/core/JsonNode.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Platform {

namespace {

struct StreamCloser {
    void operator()(SDL_RWops* a_stream) const { SDL_RWclose(a_stream); }
};

} // namespace

PackageSource::PackageSource(std::filesystem::path a_folder)
    : m_folder(std::move(a_folder)), m_root(m_folder.empty() ? "the package" : m_folder.generic_string()) {}

std::unique_ptr<FileSource> PackageSource::Open(const std::filesystem::path& a_folder) {
    return std::make_unique<PackageSource>(a_folder);
}

std::string PackageSource::Read(std::string_view a_name) const {
    if (!ContentIndex::IsInside(a_name)) throw ReadError(fmt::format("{}: is not a name inside the content", a_name));
    const std::string path = m_folder.empty() ? std::string(a_name) : (m_folder / a_name).generic_string();
    const std::unique_ptr<SDL_RWops, StreamCloser> stream(SDL_RWFromFile(path.c_str(), "rb"));
    if (!stream) throw ReadError(fmt::format("{}: cannot be opened in {} ({})", a_name, m_root, SDL_GetError()));

    // The size is only a hint: a folder opened in the place of a file claims to be as large as can be.
    constexpr Sint64 LargestHint = Sint64{1} << 26;
    std::string text;
    if (const Sint64 size = SDL_RWsize(stream.get()); size > 0 && size <= LargestHint)
        text.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    // Reading nothing means the end or a failure; only a failure leaves an error behind.
    SDL_ClearError();
    while (const std::size_t count = SDL_RWread(stream.get(), buffer, 1, sizeof(buffer))) text.append(buffer, count);
    if (const char* error = SDL_GetError(); *error)
        throw ReadError(fmt::format("{}: cannot be read in {}: {}", a_name, m_root, error));
    return text;
}

} // namespace Platform
