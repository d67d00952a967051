#pragma once

#include "framework/Framework.h"

namespace Corvel::PoolExtensionMethods {

/// An object with a `PoolObject` goes back to its pool; any other is destroyed.
void PoolDestroy(Ref<Object> a_object);
/// Destroys an object that was instantiated by address; nothing for a missing one.
void ADestroy(Ref<Object> a_object);
Object* PoolInstantiate(std::string_view a_tag, Vec3 a_position, Quat a_rotation);
/// A pooled object that is switched off stays handed out.
void PoolSetActive(Ref<Object> a_object, bool a_active);

} // namespace Corvel::PoolExtensionMethods
