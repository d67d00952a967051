/*
 * Parses JSON text into a tree and hands out light views that check a value's kind before reading
 * it. The `JsonDocument` constructor tests the nesting, parses, and puts the tree, name and kind
 * in one shared `Source`. `Root` and the lookups then give nodes holding two bare pointers, one to
 * that `Source` and one to a value in its tree. A node owns nothing, so some copy of the document
 * must outlive it. A wrong kind ends in `Fail`, which puts name and path before the reason; a
 * mended value goes to `Repaired`, which counts it on the `Source`.
 */
#include "platform/core/JsonNode.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

using Json = nlohmann::ordered_json;

/// Whatever walks a document recurses, so hostile text must not nest without end.
constexpr int MaxDepth = 100;

const Json& Value(const void* a_value) {
    return *static_cast<const Json*>(a_value);
}

// Counts open brackets before the parser sees the text, leaving out those inside strings. The loop
// ends as soon as the depth reaches 101, so 100 nested lists pass and 101 do not. Malformed text
// is left for the parser to report.
bool NestsTooDeep(std::string_view a_text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < a_text.size() && depth <= MaxDepth; ++i) {
        const char letter = a_text[i];
        if (letter == '"') inString = !inString;
        // The character after a backslash is stepped over, so an escaped quote does not end the
        // string.
        if (inString && letter == '\\') ++i;
        if (!inString) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
    return depth > MaxDepth;
}

// Compares addresses, not values, since equal values may stand in many places. An empty string
// means that the target is `a_from` itself, nullopt that it was not found there. In {"a":[5,7]}
// the address of the 7 gives "/a/1".
std::optional<std::string> PathTo(const Json& a_from, const void* a_target) {
    if (&a_from == a_target) return "";
    if (!a_from.is_structured()) return std::nullopt;
    for (const auto& entry : a_from.items())
        if (const auto rest = PathTo(entry.value(), a_target)) return "/" + entry.key() + *rest;
    return std::nullopt;
}

} // namespace

struct JsonNode::Source {
    Json root;
    std::string name;
    EJsonSource kind = EJsonSource::Authored;
    // Mutable because nodes and documents reach the source only as const.
    mutable int repairs = 0;
};

JsonDocument::JsonDocument(std::string_view a_text, std::string a_name, EJsonSource a_kind) {
    if (NestsTooDeep(a_text)) throw ReadError(fmt::format("{}: nested too deeply", a_name));
    auto source = std::make_shared<JsonNode::Source>();
    try {
        source->root = Json::parse(a_text);
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        // The library's message begins with a tag in square brackets and a space, both cut off
        // here. `a_name` is moved only after the parse has succeeded, so it is still intact for
        // this message.
        throw ReadError(fmt::format("{}: {}", a_name, reason.substr(reason.find(']') + 2)));
    }
    source->name = std::move(a_name);
    source->kind = a_kind;
    m_source = std::move(source);
}

JsonNode JsonDocument::Root() const {
    return {*m_source, &m_source->root};
}

int JsonDocument::Repairs() const {
    return m_source->repairs;
}

bool JsonNode::IsNull() const {
    return Value(m_value).is_null();
}
bool JsonNode::IsBool() const {
    return Value(m_value).is_boolean();
}
bool JsonNode::IsNumber() const {
    return Value(m_value).is_number();
}
bool JsonNode::IsString() const {
    return Value(m_value).is_string();
}
bool JsonNode::IsArray() const {
    return Value(m_value).is_array();
}
bool JsonNode::IsObject() const {
    return Value(m_value).is_object();
}
bool JsonNode::IsAuthored() const {
    return m_source->kind == EJsonSource::Authored;
}

bool JsonNode::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return Value(m_value).get<bool>();
}

double JsonNode::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return Value(m_value).get<double>();
}

std::int64_t JsonNode::AsInteger(std::int64_t a_min, std::int64_t a_max) const {
    const double rough = AsDouble();
    const bool isWhole = rough == std::trunc(rough);
    // A floating-point value of 2^63 or more has no defined conversion to a 64-bit integer, so the
    // size is tested before `get`.
    if (isWhole && std::abs(rough) < 0x1p63) {
        const auto value = Value(m_value).get<std::int64_t>();
        if (value >= a_min && value <= a_max) return value;
    }
    // A fraction such as 2.5 fails in both kinds of document; a whole number out of bounds fails
    // here only in authored content.
    if (!isWhole || IsAuthored()) Fail(fmt::format("expected a whole number from {} to {}", a_min, a_max));

    const std::int64_t bound = rough < 0 ? a_min : a_max;
    Repaired(fmt::format("{}: {} is beyond {} to {}, so it reads as {}", Where(), Text(), a_min, a_max, bound));
    return bound;
}

std::string_view JsonNode::AsString() const {
    if (!IsString()) Fail("expected a text");
    return Value(m_value).get_ref<const std::string&>();
}

std::vector<JsonNode> JsonNode::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<JsonNode> items;
    items.reserve(Value(m_value).size());
    for (const Json& item : Value(m_value)) items.push_back({*m_source, &item});
    return items;
}

std::vector<std::pair<std::string_view, JsonNode>> JsonNode::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, JsonNode>> members;
    members.reserve(Value(m_value).size());
    for (const auto& [key, value] : Value(m_value).get_ref<const Json::object_t&>())
        members.emplace_back(key, JsonNode(*m_source, &value));
    return members;
}

std::optional<JsonNode> JsonNode::Find(std::string_view a_key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = Value(m_value).find(a_key);
    // A member whose value is null is still found; nullopt means that the key is absent.
    if (found == Value(m_value).end()) return std::nullopt;
    return JsonNode(*m_source, &*found);
}

JsonNode JsonNode::At(std::string_view a_key) const {
    if (const std::optional<JsonNode> found = Find(a_key)) return *found;
    Fail(fmt::format("\"{}\" is missing", a_key));
}

std::string JsonNode::Text() const {
    return Value(m_value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Fails on the member's node rather than on this one, so the path in the error ends with the
// unknown name.
void JsonNode::AllowOnly(std::initializer_list<std::string_view> a_keys) const {
    for (const auto& [key, value] : Members())
        if (std::ranges::find(a_keys, key) == a_keys.end()) value.Fail("unknown field");
}

void JsonNode::Fail(std::string_view a_reason) const {
    throw ReadError(fmt::format("{}: {}", Where(), a_reason));
}

std::string JsonNode::Path() const {
    const std::string path = PathTo(m_source->root, m_value).value_or("");
    return path.empty() ? "/" : path;
}

std::string JsonNode::Where() const {
    return fmt::format("{}: at {}", m_source->name, Path());
}

int JsonNode::Repairs() const {
    return m_source->repairs;
}

void JsonNode::Repaired(std::string_view a_message) const {
    ++m_source->repairs;
    // A saved key may hold anything, a line break too.
    Log::Warning(OnOneLine(a_message));
}

} // namespace Platform
