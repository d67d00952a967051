/*
 * Looks up transforms by object name, one search covering direct children and the other the whole
 * tree.
 */
#include "framework/core/Hierarchy.h"

namespace Corvel::ExtensionMethods {

Transform* GetTransformInChildByName(Transform* a_transform, std::string_view a_name) {
    if (!a_transform) return nullptr;
    for (const Object* child : a_transform->GetObject().Children()) {
        if (child->Name() == a_name) return &child->GetTransform();
    }
    // A result equal to the argument can therefore mean that no child matched.
    return a_transform;
}

Transform* FindTransformByName(Transform* a_transform, std::string_view a_name) {
    if (!a_transform || a_name.empty()) return nullptr;
    if (a_transform->GetObject().Name() == a_name) return a_transform;
    for (const Object* child : a_transform->GetObject().Children()) {
        // A match deep under the first child wins over a second child of that name.
        if (Transform* found = FindTransformByName(&child->GetTransform(), a_name)) return found;
    }
    return nullptr;
}

} // namespace Corvel::ExtensionMethods
