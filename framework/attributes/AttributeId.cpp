#include "framework/attributes/AttributeId.h"

#include "platform/core/Json.h"

namespace Corvel {

namespace {

// Like the component types, the names belong to the program and not to one run of the engine.
std::vector<AttributeId::NameSource>& NameSources() {
    static std::vector<AttributeId::NameSource> sources;
    return sources;
}

} // namespace

std::optional<AttributeId> AttributeId::Parse(std::string_view a_text) {
    if (const std::optional<int> number = ParseInt(a_text)) return *number;
    for (const NameSource source : NameSources()) {
        if (const std::optional<AttributeId> id = source(Trim(a_text))) return id;
    }
    return std::nullopt;
}

void AttributeId::ReadJson(JsonNode a_node) {
    const std::optional<AttributeId> id = a_node.IsString() ? Parse(a_node.AsString()) : AttributeId(a_node.As<int>());
    if (!id) a_node.Fail(fmt::format("unknown attribute \"{}\"", a_node.AsString()));
    *this = *id;
}

void AttributeId::WriteJson(JsonWriter& a_writer) const {
    a_writer.Integer(value);
}

void AttributeId::AddNameSource(NameSource a_source) {
    NameSources().push_back(a_source);
}

} // namespace Corvel
