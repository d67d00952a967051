#pragma once

#include "platform/core/Json.h"
#include "platform/core/Ref.h"
#include "platform/scene/Object.h"

#include <unordered_map>
#include <vector>

namespace Platform {

/// While one lives, authored `Ref` fields are read as links from its object. A link is "." (the object itself), ".."
/// (its parent), or a name or the tail of a path: the nearest object that has it and what the field asks for, looked
/// for below the object first and then below each ancestor in turn.
class LinkScope {
public:
    explicit LinkScope(Object& a_from);
    LinkScope(const LinkScope&) = delete;
    LinkScope& operator=(const LinkScope&) = delete;
    ~LinkScope();

    /// `a_pick` gives the wanted part of an object, or null. Throws `ReadError` when nothing fits.
    static Tracked& Resolve(JsonNode a_link, Tracked* (*a_pick)(Object&));

private:
    Object* m_outer;
};

template <class T>
struct JsonReader<Ref<T>> {
    static Tracked* Pick(Object& a_object) {
        if constexpr (std::same_as<T, Object>)
            return &a_object;
        else if constexpr (std::same_as<T, Transform>)
            return &a_object.GetTransform();
        else
            return a_object.GetComponent<T>();
    }

    static void Read(JsonNode a_node, Ref<T>& o_link) {
        o_link = a_node.IsNull() ? nullptr : &static_cast<T&>(LinkScope::Resolve(a_node, &Pick));
    }
};

/// Takes the parts of a template to their copies in one instance.
struct LinkMap {
    const std::unordered_map<const Tracked*, std::size_t>& indices;
    std::vector<Tracked*> copies;
};

/// Makes a value that was copied from a template the instance's own: links go to the instance's parts, and shared
/// records that can be changed are copied.
template <class T>
void Rebind(T& o_value, const LinkMap& a_links) {
    if constexpr (requires { JsonReader<T>::Pick; }) {
        if (o_value) o_value = static_cast<decltype(o_value.Get())>(a_links.copies[a_links.indices.at(o_value.Get())]);
    } else if constexpr (Detail::JsonShared<T>) {
        using Record = typename T::element_type;
        if constexpr (!std::is_const_v<Record>) {
            if (o_value) Rebind(*(o_value = std::make_shared<Record>(*o_value)), a_links);
        }
    } else if constexpr (HasFields<T>) {
        ForEachField<T>([&](std::string_view, auto a_member) { Rebind(o_value.*a_member, a_links); });
    } else if constexpr (Detail::JsonOptional<T>) {
        if (o_value) Rebind(*o_value, a_links);
    } else if constexpr (Detail::JsonMap<T>) {
        for (const auto& entry : o_value) Rebind(o_value.at(entry.first), a_links);
    } else if constexpr (requires {
                             o_value.data();
                             o_value.front() = o_value.front();
                         }) {
        for (auto& item : o_value) Rebind(item, a_links);
    }
}

} // namespace Platform
