#pragma once

#include "framework/Framework.h"
#include "platform/core/Random.h"

namespace Corvel::ExtensionMethods {

/// What a look-up gives when there is no element: the type's default, but all-zero for a colour.
template <class T>
T NoElement() {
    if constexpr (std::same_as<T, Color>)
        return Color{0, 0, 0, 0};
    else
        return T{};
}

template <class List>
typename List::value_type GetSafe(const List& a_list, int a_index) {
    return a_index >= 0 && a_index < std::ssize(a_list) ? a_list[a_index] : NoElement<typename List::value_type>();
}

/// Any one element, each as likely as the next.
template <class List>
typename List::value_type Random(const List& a_list) {
    return GetSafe(a_list, Platform::Random::Range(0, static_cast<int>(a_list.size())));
}

template <class List>
void Shuffle(List& a_list) {
    for (int i = static_cast<int>(a_list.size()) - 1; i > 0; --i) {
        std::ranges::swap(a_list[i], a_list[Platform::Random::Range(0, i + 1)]);
    }
}

/// For a list that may be missing.
template <class List>
bool IsNullOrEmpty(const std::optional<List>& a_list) {
    return !a_list || a_list->empty();
}

/// Copies the records behind a list of shared ones. A list of values is copied by assignment.
template <class T>
std::vector<std::shared_ptr<T>> CopyList(const std::vector<std::shared_ptr<T>>& a_list) {
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(a_list.size());
    for (const std::shared_ptr<T>& record : a_list)
        copies.push_back(record ? std::make_shared<T>(*record) : std::make_shared<T>());
    return copies;
}

} // namespace Corvel::ExtensionMethods

namespace Corvel::Utils {

template <class List>
typename List::value_type GetRandomFromList(const List& a_list) {
    return ExtensionMethods::Random(a_list);
}

/// "( a\tb\t )", or nothing for an empty list. Elements have a `ToString` or can be formatted.
template <class List>
std::string ListToString(const List& a_list) {
    if (a_list.empty()) return {};
    std::string text = "( ";
    for (const auto& element : a_list) {
        if constexpr (requires { element->ToString(); }) {
            if (element) text += element->ToString() + '\t';
        } else if constexpr (requires { element.ToString(); }) {
            text += element.ToString() + '\t';
        } else {
            text += fmt::format("{}\t", element);
        }
    }
    return text + " )";
}

} // namespace Corvel::Utils
