/*
 * Encrypts by XORing the bytes with the repeated key and then writing them as Base64; decrypting
 * undoes the two steps in reverse order. XOR with the same key is its own inverse, so one function
 * serves both ways. A wrong key is not noticed here: it gives other bytes, not a failure.
 */
#include "framework/persistence/XOREncryption.h"

#include <cstdint>

namespace Corvel::XOREncryption {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Xor(std::string a_bytes, std::string_view a_key) {
    // The remainder below would divide by zero for an empty key.
    if (a_key.empty()) return a_bytes;
    for (std::size_t i = 0; i < a_bytes.size(); ++i) a_bytes[i] ^= a_key[i % a_key.size()];
    return a_bytes;
}

std::string ToBase64(std::string_view a_bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : a_bytes) {
        bits = bits << 8 | byte;
        // Each 8 bits added give out every full 6, and fewer than 6 wait for the next byte. The
        // byte 77 gives 19, `T`, and leaves 2 bits.
        for (count += 8; count >= 6; count -= 6) text += Alphabet[bits >> (count - 6) & 63];
    }
    // Fills the last digit with zero bits: the 2 left of 77 become 16, `Q`, and padding makes
    // `TQ==`.
    if (count > 0) text += Alphabet[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view a_text) {
    if (a_text.size() % 4 != 0) return std::nullopt;
    // At most two signs are padding; any other `=` fails the alphabet lookup below.
    for (int i = 0; i < 2 && a_text.ends_with('='); ++i) a_text.remove_suffix(1);
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char digit : a_text) {
        const std::size_t value = Alphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        // `TQ` gives 12 bits, of which the upper 8 are 77 again; the 4 left over are dropped.
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

} // namespace

std::string Encrypt(std::string_view a_value, std::string_view a_key) {
    return ToBase64(Xor(std::string(a_value), a_key));
}

std::optional<std::string> Decrypt(std::string_view a_value, std::string_view a_key) {
    std::optional<std::string> bytes = FromBase64(a_value);
    if (!bytes) return std::nullopt;
    return Xor(std::move(*bytes), a_key);
}

} // namespace Corvel::XOREncryption
