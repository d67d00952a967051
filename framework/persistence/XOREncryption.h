#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Scrambles a text with a repeating key and writes it as Base64. It deters casual editing and nothing more.
namespace Corvel::XOREncryption {

std::string Encrypt(std::string_view a_value, std::string_view a_key);
/// Nothing when the text is not Base64.
std::optional<std::string> Decrypt(std::string_view a_value, std::string_view a_key);

} // namespace Corvel::XOREncryption
