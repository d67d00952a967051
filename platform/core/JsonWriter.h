#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// Writes compact JSON, keys in the order given.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view a_key);

    void Null() { Token("null"); }
    void Bool(bool a_value) { Token(a_value ? "true" : "false"); }
    void Integer(std::int64_t a_value);
    /// The shortest text that reads back the same, always with a point or an exponent. Not finite: 0.0.
    void Number(float a_value);
    void Number(double a_value);
    /// Bytes that are not UTF-8 become U+FFFD, so that the result can always be read back.
    void String(std::string_view a_value);
    /// A value that is JSON text already, such as `JsonNode::Text` gives, as it is.
    void Verbatim(std::string_view a_json) { Token(a_json); }

    /// A key and any value that Json.h can write.
    template <class T>
    void Member(std::string_view a_key, const T& a_value);

    const std::string& Text() const { return m_text; }

private:
    void Token(std::string_view a_token);
    void Open(char a_bracket);
    void Close(char a_bracket);

    std::string m_text;
    bool m_needsComma = false;
};

} // namespace Platform
