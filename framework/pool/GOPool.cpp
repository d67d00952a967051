/*
 * Moves instances between a queue of waiting objects and a table of slots for those handed out. An
 * instance's `poolId` is its index in the table, and its slot is filled only while it is in use.
 * `Get` takes from the front of the queue and fills the slot; `PutBack` empties the slot and
 * appends to the queue. When the queue runs dry, the resize policy decides whether `Get` takes
 * back the newest object, makes another or gives null.
 */
#include "framework/pool/GOPool.h"

namespace Corvel {

GOPool::GOPool(const Pool& a_pool, Object& a_parent)
    : m_prefabs(a_pool.prefabs), m_tag(a_pool.tag), m_resize(a_pool.resize) {
    // Leaves `m_poolTransform` null, by which `Get` knows that there is nothing to hand out.
    if (m_prefabs.empty() || a_pool.size <= 0 || m_tag.empty()) return;

    m_poolTransform = &Object::Create(m_tag, &a_parent);
    for (int i = 0; i < a_pool.size; ++i) AddInstance();
}

Object* GOPool::Get(Vec3 a_position, Quat a_rotation, bool a_setPosAndRot) {
    if (!m_poolTransform || m_poolTransform->IsDestroyed()) return nullptr;

    // Waiting objects may have been destroyed from outside; they must go before the queue is
    // judged empty, or the policy would not step in.
    std::erase_if(m_availableObjects,
                  [](const Ref<PoolObject>& a_object) { return !a_object || a_object->IsDestroyed(); });
    if (!HasAvailableObjects() && m_resize == Pool::EResizePolicy::REUSE) ReuseNewest();
    if (!HasAvailableObjects() && m_resize == Pool::EResizePolicy::GROW) AddInstance();
    // Still empty under `LIMIT`, or when reusing or growing yielded nothing.
    if (!HasAvailableObjects()) return nullptr;

    PoolObject& pooled = *m_availableObjects.front();
    m_availableObjects.erase(m_availableObjects.begin());
    m_objectsInUse[pooled.poolId] = &pooled;

    Object& object = pooled.GetObject();
    if (a_setPosAndRot) {
        object.GetTransform().SetPosition(a_position);
        object.GetTransform().SetRotation(a_rotation);
    }
    // Active before the listener is told, so `PoolBeginPlay` runs on an object that is already
    // switched on and placed.
    object.SetActive(true);
    if (IPoolObject* listener = object.GetComponent<IPoolObject>()) listener->PoolBeginPlay();
    return &object;
}

void GOPool::PutBack(const PoolObject& a_object) {
    PoolObject* pooled = RemoveObjectFromUse(a_object.poolId);
    // The slot of an object that already waits is empty, so a second return ends here and cannot
    // queue it twice.
    if (!pooled) return;
    Shelve(*pooled);
    // Brings back an object that its user attached elsewhere, which also makes `Count` include it
    // again.
    if (pooled->GetObject().Parent() != m_poolTransform.Get())
        pooled->GetObject().SetParent(m_poolTransform.Get(), false);
}

void GOPool::SetActive(const PoolObject& a_object, bool a_on) const {
    // A waiting object has an empty slot, so it cannot be switched on behind the queue's back.
    if (HasSlot(a_object.poolId) && m_objectsInUse[a_object.poolId])
        m_objectsInUse[a_object.poolId]->GetObject().SetActive(a_on);
}

void GOPool::Clear() {
    m_availableObjects.insert(m_availableObjects.end(), m_objectsInUse.begin(), m_objectsInUse.end());
    m_objectsInUse.clear();
    m_poolTransform = nullptr;
    // Slots, container and queue are all emptied before the first `Destroy`, so the loop runs over
    // a list of its own.
    for (const Ref<PoolObject>& pooled : std::exchange(m_availableObjects, {})) {
        if (pooled) pooled->GetObject().Destroy();
    }
}

int GOPool::Count() const {
    return m_poolTransform ? static_cast<int>(m_poolTransform->Children().size()) : 0;
}

void GOPool::AddInstance() {
    const int poolId = static_cast<int>(m_objectsInUse.size());
    // The slot is added even if the steps below fail, which keeps every later id equal to its
    // index.
    m_objectsInUse.emplace_back();

    // With two templates, successive instances use 0, 1, 0, 1; the index runs on when the pool
    // grows.
    const Asset<Template>& prefab = m_prefabs[m_lastInstantiatedPrefabIndex++ % m_prefabs.size()];
    Object* object = prefab ? prefab->Instantiate() : nullptr;
    if (!object) {
        Log::Error("[ERROR] Error while adding objects to the pool!");
        return;
    }

    PoolObject* pooled = object->GetComponent<PoolObject>();
    if (!pooled) return;
    pooled->poolTag = m_tag;
    pooled->poolId = poolId;
    object->SetActive(false);
    object->SetParent(m_poolTransform.Get());
    m_availableObjects.emplace_back(pooled);
}

void GOPool::ReuseNewest() {
    const PoolObject* newest = nullptr;
    for (const Ref<PoolObject>& slot : m_objectsInUse) {
        // The latest `activationTime` wins; on a tie the lower slot is kept.
        if (slot && !slot->IsDestroyed() && (!newest || slot->activationTime > newest->activationTime))
            newest = slot.Get();
    }

    if (!newest) {
        Log::Error("[ERROR] RemoveObjectFromUse:( {0} {1}", m_tag, -1);
    } else if (PoolObject* pooled = RemoveObjectFromUse(newest->poolId)) {
        // The queue was empty, so `Get` hands out this very object next. Its listener hears
        // `PoolEndPlay` and then `PoolBeginPlay`.
        Shelve(*pooled);
    }
}

void GOPool::Shelve(PoolObject& a_object) {
    // Told while the object is still active, before it is switched off and queued.
    if (IPoolObject* listener = a_object.GetComponent<IPoolObject>()) listener->PoolEndPlay();
    a_object.GetObject().SetActive(false);
    m_availableObjects.emplace_back(&a_object);
}

PoolObject* GOPool::RemoveObjectFromUse(int a_poolId) {
    if (!HasSlot(a_poolId)) {
        Log::Error("[ERROR] ObjectsInUse Capacity is nit proper! PoolID: {0} Capacity: {1}", a_poolId,
                   m_objectsInUse.size());
        return nullptr;
    }
    // Empties the slot even when its object turns out to be destroyed.
    PoolObject* pooled = std::exchange(m_objectsInUse[a_poolId], nullptr).Get();
    return pooled && !pooled->IsDestroyed() ? pooled : nullptr;
}

} // namespace Corvel
