#pragma once

#include "framework/Framework.h"
#include "framework/attributes/AttributeModifier.h"

/// The game. It speaks the framework's and the platform's vocabulary without a prefix.
namespace Qelvar {

using namespace Corvel;

using EModifierType = AttributeModifier::EModifierType;
using EPayloadFlags = AttributeModifier::EPayloadFlags;

inline const Quat NoRotation{1, 0, 0, 0};

/// Those of a list that still exist. The result may be walked while the list changes.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& a_refs) {
    std::vector<T*> live;
    live.reserve(a_refs.size());
    for (const Ref<T>& ref : a_refs)
        if (ref) live.push_back(ref.Get());
    return live;
}

} // namespace Qelvar
