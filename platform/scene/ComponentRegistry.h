#pragma once

#include "platform/scene/Links.h"

#include <memory>
#include <string_view>

namespace Platform {

/// Makes, reads and copies the components of one class.
struct ComponentFactory {
    std::unique_ptr<Component> (*make)();
    /// False when the class has no such field.
    bool (*read)(std::string_view a_field, JsonNode a_value, Component& o_component);
    void (*copy)(const Component& a_from, Component& o_to, const LinkMap& a_links);
};

/// The component classes that content can name. `REGISTER_COMPONENT` fills it before `main`.
namespace ComponentRegistry {

const ComponentFactory* Find(std::string_view a_name);
void Add(ComponentType& o_type, const ComponentFactory& a_factory);

template <class T>
bool Register() {
    static_assert(std::same_as<typename T::FieldsOwner, T>, "The class lacks AUTHORED_FIELDS");
    static constexpr ComponentFactory factory{
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](std::string_view a_field, JsonNode a_value, Component& o_component) {
            return ReadField(a_field, a_value, static_cast<T&>(o_component));
        },
        [](const Component& a_from, Component& o_to, const LinkMap& a_links) {
            ForEachField<T>([&](std::string_view, auto a_member) {
                Rebind(static_cast<T&>(o_to).*a_member = static_cast<const T&>(a_from).*a_member, a_links);
            });
        }};
    Add(T::StaticMeta, factory);
    return true;
}

} // namespace ComponentRegistry

} // namespace Platform
