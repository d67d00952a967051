/*
 * Builds JSON text by appending to one string, with a single flag that tells whether the next
 * token needs a comma before it. Values, keys and opening brackets pass through `Token`, which
 * writes that comma; `Key` and `Open` then clear the flag, and `Close` sets it. The caller must
 * pair the brackets and follow each key with one value.
 */
#include "platform/core/JsonWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Platform {

namespace {

template <class Real>
std::string NumberText(Real a_value) {
    // Formatted in its own type, so 0.1F gives "0.1" and not the longer digits of its double; 3
    // becomes "3.0".
    const std::string text = fmt::to_string(std::isfinite(a_value) ? a_value : Real{0});
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

} // namespace

void JsonWriter::Key(std::string_view a_key) {
    String(a_key);
    m_text += ':';
    m_needsComma = false;
}

void JsonWriter::Integer(std::int64_t a_value) {
    Token(fmt::to_string(a_value));
}
void JsonWriter::Number(float a_value) {
    Token(NumberText(a_value));
}
void JsonWriter::Number(double a_value) {
    Token(NumberText(a_value));
}

void JsonWriter::String(std::string_view a_value) {
    Token(nlohmann::json(a_value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Token(std::string_view a_token) {
    if (m_needsComma) m_text += ',';
    m_text += a_token;
    m_needsComma = true;
}

void JsonWriter::Open(char a_bracket) {
    Token({&a_bracket, 1});
    m_needsComma = false;
}

void JsonWriter::Close(char a_bracket) {
    m_text += a_bracket;
    m_needsComma = true;
}

} // namespace Platform
