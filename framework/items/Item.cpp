/*
 * Converts items between their text form, JSON and memory, and does their arithmetic within the
 * limits of int. JSON may hold an item as null, as authored text or as an object, and is always
 * written back as an object.
 */
#include "framework/items/Item.h"

#include "framework/core/Saturating.h"
#include "platform/core/Json.h"

namespace Corvel {

std::optional<Item> Item::Parse(std::string_view a_text) {
    const std::vector<std::string_view> fields = Split(a_text, ':');
    // With fewer than three fields there is no amount, and so no item. A fourth field that is no
    // number gives a max of 0 here.
    const std::optional<int> amount = fields.size() < 3 ? std::nullopt : ParseInt(fields[2]);
    if (!amount) return std::nullopt;
    return Item(fields[0], fields[1], *amount, fields.size() == 4 ? ParseInt(fields[3]).value_or(0) : 0);
}

std::string Item::ToString() const {
    return fmt::format("Item: {0}/{1} [{2}/{3}]", type, id, amount, max);
}

Item Item::operator+(const Item& a_other) const {
    return {type, id, SaturatingAdd(amount, a_other.amount), SaturatingAdd(max, a_other.max)};
}

Item Item::operator-(const Item& a_other) const {
    return {type, id, SaturatingSubtract(amount, a_other.amount), SaturatingSubtract(max, a_other.max)};
}

void Item::ReadJson(JsonNode a_node) {
    if (a_node.IsNull()) {
        *this = {};
    } else if (a_node.IsString() && a_node.IsAuthored()) {
        const std::vector<std::string_view> fields = Split(a_node.AsString(), ':');
        const std::optional<Item> item = Parse(a_node.AsString());
        // Stricter than Parse, which lets a fifth field or a bad max through. With three fields
        // the last is the amount, which Parse has already accepted.
        if (!item || fields.size() > 4 || !ParseInt(fields.back())) a_node.Fail("expected TYPE:ID:AMOUNT[:MAX]");
        *this = *item;
    } else {
        ReadFields(a_node, *this);
        // WriteJson derives this member from type and id, so it must not linger among the unknown
        // fields.
        unknownFields.Forget("TypeIDPair");
    }
}

void Item::WriteJson(JsonWriter& a_writer) const {
    a_writer.BeginObject();
    WriteFields(a_writer, *this,
                {.writeOwn = [&](JsonWriter& o_writer) { o_writer.Member("TypeIDPair", TypeIDPair()); }});
    a_writer.EndObject();
}

} // namespace Corvel
