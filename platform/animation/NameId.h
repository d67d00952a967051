#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// The hashed name of a bone or an animator parameter. Keep one where a name is used every frame.
class NameId {
public:
    constexpr NameId() = default;
    constexpr NameId(std::string_view a_name) : m_hash(2166136261U) {
        for (const char letter : a_name) m_hash = (m_hash ^ static_cast<uint8_t>(letter)) * 16777619U;
    }
    constexpr NameId(const char* a_name) : NameId(std::string_view(a_name)) {}
    NameId(const std::string& a_name) : NameId(std::string_view(a_name)) {}

    bool operator==(const NameId&) const = default;

private:
    uint32_t m_hash = 0;
};

} // namespace Platform
