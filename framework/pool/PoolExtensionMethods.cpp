/*
 * Chooses between pool and plain object by whether a `PoolObject` component is present. Missing
 * and destroyed objects are sorted out first, since the later branches call into the object.
 */
#include "framework/pool/PoolExtensionMethods.h"

#include "framework/pool/TheObjectPool.h"

namespace Corvel::PoolExtensionMethods {

void PoolDestroy(Ref<Object> a_object) {
    if (!a_object || a_object->IsDestroyed()) {
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object {0}", a_object ? a_object->Name() : "");
    } else if (PoolObject* pooled = a_object->GetComponent<PoolObject>()) {
        TheObjectPool::PutBack(pooled);
    } else {
        a_object->Destroy();
    }
}

void ADestroy(Ref<Object> a_object) {
    // Destroys even an object that has a `PoolObject`, without telling its pool.
    if (a_object) a_object->Destroy();
}

Object* PoolInstantiate(std::string_view a_tag, Vec3 a_position, Quat a_rotation) {
    // Null when no pool has the tag or its policy gives nothing.
    return TheObjectPool::Get(a_tag, a_position, a_rotation, true);
}

void PoolSetActive(Ref<Object> a_object, bool a_active) {
    if (!a_object || a_object->IsDestroyed()) {
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object");
    } else if (const PoolObject* pooled = a_object->GetComponent<PoolObject>()) {
        // Goes through the pool, which ignores an object that is not handed out.
        TheObjectPool::SetActive(pooled->poolTag, pooled, a_active);
    } else {
        a_object->SetActive(a_active);
    }
}

} // namespace Corvel::PoolExtensionMethods
