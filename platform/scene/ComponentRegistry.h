#pragma once

#include "platform/scene/Links.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// Hears of one authored text of a component: the field's name and the text.
using TextVisitor = std::function<void(std::string_view a_field, const std::string& a_text)>;

/// Makes, reads and copies the components of one class.
struct ComponentFactory {
    std::unique_ptr<Component> (*make)();
    /// False when the class has no such field.
    bool (*read)(std::string_view a_field, JsonNode a_value, Component& o_component);
    void (*copy)(const Component& a_from, Component& o_to, const LinkMap& a_links);
    /// Calls the visitor with the name and value of each authored text, once for each entry of a list of texts.
    void (*visitTexts)(const Component& a_component, const TextVisitor& a_visit);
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
        },
        [](const Component& a_component, const TextVisitor& a_visit) {
            ForEachField<T>([&](std::string_view a_field, auto a_member) {
                const auto& value = static_cast<const T&>(a_component).*a_member;
                if constexpr (std::same_as<std::remove_cvref_t<decltype(value)>, std::string>)
                    a_visit(a_field, value);
                else if constexpr (std::same_as<std::remove_cvref_t<decltype(value)>, std::vector<std::string>>)
                    for (const std::string& text : value) a_visit(a_field, text);
            });
        }};
    Add(T::StaticMeta, factory);
    return true;
}

} // namespace ComponentRegistry

} // namespace Platform
