#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Why a file or a record could not be read, with the place. It is caught where the reading began.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class EJsonSource {
    /// Content: an unknown field is an error.
    Authored,
    /// A saved record: an unknown field is skipped.
    Saved
};

/// A value in a `JsonDocument`, good while the document lives. Asking for the wrong kind throws `ReadError`.
class JsonNode {
public:
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    bool IsAuthored() const;

    bool AsBool() const;
    double AsDouble() const;
    /// Must be whole and within the bounds. In a saved record, a whole number beyond them reads as the nearest one,
    /// with one warning.
    std::int64_t AsInteger(std::int64_t a_min, std::int64_t a_max) const;
    std::string_view AsString() const;
    std::vector<JsonNode> Items() const;
    std::vector<std::pair<std::string_view, JsonNode>> Members() const;
    std::optional<JsonNode> Find(std::string_view a_key) const;
    JsonNode At(std::string_view a_key) const;
    /// The value as compact JSON.
    std::string Text() const;

    /// Any type that Json.h can read.
    template <class T>
    T As() const;
    /// The member of that name, or `a_default` when there is none.
    template <class T>
    T Get(std::string_view a_key, T a_default) const {
        const std::optional<JsonNode> member = Find(a_key);
        return member ? member->As<T>() : std::move(a_default);
    }
    /// Fails on a member that has none of these names.
    void AllowOnly(std::initializer_list<std::string_view> a_keys) const;

    /// Throws a `ReadError` that names the document and this place in it.
    [[noreturn]] void Fail(std::string_view a_reason) const;
    /// This place in the document, as a JSON pointer ("/" for the root).
    std::string Path() const;
    /// The document's name and this place in it, as errors begin.
    std::string Where() const;
    /// Logs one warning about what a reader of a saved record mended or dropped here, and counts it on the document.
    void Repaired(std::string_view a_message) const;
    /// How many times readers have mended or dropped a part of the document so far.
    int Repairs() const;

private:
    friend class JsonDocument;
    struct Source;

    JsonNode(const Source& a_source, const void* a_value) : m_source(&a_source), m_value(a_value) {}

    const Source* m_source;
    const void* m_value;
};

/// Parsed JSON. Copies share the text.
class JsonDocument {
public:
    /// Throws `ReadError`. The name is what errors call the document.
    JsonDocument(std::string_view a_text, std::string a_name, EJsonSource a_kind);

    JsonNode Root() const;
    /// How many times readers mended or dropped a part of the document.
    int Repairs() const;

private:
    std::shared_ptr<const JsonNode::Source> m_source;
};

} // namespace Platform
