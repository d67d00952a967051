#pragma once

#include "framework/pool/PoolObject.h"

namespace Corvel {

/// How one pool is stocked.
struct Pool {
    /// When every instance is in use: hand out nothing, take back the newest one, or make one more.
    enum class EResizePolicy { LIMIT, REUSE, GROW };
    NESTED_ENUM_NAMES(EResizePolicy, LIMIT, REUSE, GROW)

    std::string tag;
    /// Variants, used in turn. Each carries a `PoolObject`.
    std::vector<Asset<Template>> prefabs;
    int size = 0;
    EResizePolicy resize = EResizePolicy::LIMIT;

    RECORD_FIELDS(Pool, tag, prefabs, size, resize)
};

/// The instances of one tag: each either waits, inactive, or is handed out. Only growing allocates.
class GOPool {
public:
    /// Makes the instances, in a container under `a_parent`. Without a tag, templates or a size it stays empty.
    GOPool(const Pool& a_pool, Object& a_parent);

    /// Null when the policy has nothing to give.
    Object* Get(Vec3 a_position, Quat a_rotation, bool a_setPosAndRot);
    /// An object that is not handed out is left alone.
    void PutBack(const PoolObject& a_object);
    void SetActive(const PoolObject& a_object, bool a_on) const;
    /// Destroys every instance; the pool hands out nothing afterwards.
    void Clear();

    /// The container's children: the waiting objects, and those handed out that nobody moved elsewhere.
    int Count() const;
    bool HasAvailableObjects() const { return !m_availableObjects.empty(); }

private:
    void AddInstance();
    void ReuseNewest();
    void Shelve(PoolObject& a_object);
    PoolObject* RemoveObjectFromUse(int a_poolId);
    bool HasSlot(int a_poolId) const { return a_poolId >= 0 && a_poolId < std::ssize(m_objectsInUse); }

    std::vector<Asset<Template>> m_prefabs;
    std::size_t m_lastInstantiatedPrefabIndex = 0;
    std::string m_tag;
    /// First in, first out.
    std::vector<Ref<PoolObject>> m_availableObjects;
    /// By pool id; absent while the object waits.
    std::vector<Ref<PoolObject>> m_objectsInUse;
    Pool::EResizePolicy m_resize;
    Ref<Object> m_poolTransform;
};

} // namespace Corvel
