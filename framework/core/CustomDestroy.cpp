/*
 * Chooses between returning an object to its pool and destroying it.
 */
#include "framework/core/CustomDestroy.h"

#include "framework/pool/PoolExtensionMethods.h"
#include "framework/pool/PoolObject.h"

namespace Corvel::ExtensionMethods {

void CustomDestroy(Ref<Object> a_object) {
    if (!a_object || a_object->IsDestroyed()) return;

    const PoolObject* pooled = a_object->GetComponent<PoolObject>();
    // The component alone is not enough: without a pool id of 0 or more and a tag, the object is
    // destroyed.
    if (pooled && pooled->poolId >= 0 && !pooled->poolTag.empty()) {
        PoolExtensionMethods::PoolDestroy(a_object);
    } else {
        PoolExtensionMethods::ADestroy(a_object);
    }
}

} // namespace Corvel::ExtensionMethods
