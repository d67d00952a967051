#pragma once

#include "framework/Framework.h"

/// All of these give null for a missing transform.
namespace Corvel::ExtensionMethods {

/// The first direct child of that name, or else the transform itself.
Transform* GetTransformInChildByName(Transform* a_transform, std::string_view a_name);
/// Depth first, beginning with the transform itself; null when nothing has that name.
Transform* FindTransformByName(Transform* a_transform, std::string_view a_name);

template <class T>
T* FindTransformByNameAndGetComponent(Transform* a_transform, std::string_view a_name) {
    const Transform* found = FindTransformByName(a_transform, a_name);
    return found ? found->GetObject().GetComponent<T>() : nullptr;
}

} // namespace Corvel::ExtensionMethods

namespace Corvel::Utils {

/// Appends the first `T` of each object of the tree, active or not, parents first.
template <class T>
void FindAllComponents(const Transform* a_transform, std::vector<Ref<T>>& o_found) {
    if (!a_transform) return;
    const Object& object = a_transform->GetObject();
    if (T* component = object.GetComponent<T>()) o_found.emplace_back(component);
    for (const Object* child : object.Children()) FindAllComponents(&child->GetTransform(), o_found);
}

} // namespace Corvel::Utils
