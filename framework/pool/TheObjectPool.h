#pragma once

#include "framework/core/AManager.h"
#include "framework/pool/GOPool.h"

namespace Platform {
class Camera;
struct Material;
} // namespace Platform

namespace Corvel {

/// The scene's pools of short-lived objects by tag, with its named objects and shared materials.
/// Without a manager in the scene the static operations give null or false.
class TheObjectPool final : public AManager<TheObjectPool> {
public:
    using Pool = Corvel::Pool;
    using GOPool = Corvel::GOPool;
    using IPoolObject = Corvel::IPoolObject;

    /// An active instance, or null when the pool has none to give. An unknown tag is an error.
    static Object* Get(std::string_view a_tag, Vec3 a_position, Quat a_rotation, bool a_setPosAndRot);
    /// At the origin.
    static Object* Get(std::string_view a_tag, bool a_setPosAndRot);
    /// Like `Get`, but an effect off screen is not spawned.
    static Object* PlayVFX(std::string_view a_id, Vec3 a_position, Quat a_rotation);
    static void PutBack(const PoolObject* a_object);
    static void SetActive(std::string_view a_tag, const PoolObject* a_object, bool a_on);
    static bool Has(std::string_view a_tag);

    /// Null for an index outside the list.
    static Asset<Material> GetMaterial(int a_index);
    static Object* GetSceneObject(std::string_view a_tag);
    /// The manager's own transform.
    static Transform* GetTransform();

    /// Lists a pool tagged with the template's name; this counts only before initialisation.
    void Add(const Asset<Template>& a_prefab, int a_amount, Pool::EResizePolicy a_resize);
    /// Builds such a pool at once.
    void RuntimeAdd(const Asset<Template>& a_prefab, int a_amount, Pool::EResizePolicy a_resize);

private:
    void Init() override;
    void InitSinglePool(const Pool& a_pool);

    static GOPool* FindPool(std::string_view a_tag);
    GOPool* RequirePool(std::string_view a_tag) const;

    Ref<Camera> m_cam;
    std::vector<Pool> m_pools;
    StringMap<GOPool> m_poolsTable;
    std::vector<Ref<Object>> m_sceneObjects;
    StringMap<Ref<Object>> m_scenObjTable;
    std::vector<Asset<Material>> m_materials;

    AUTHORED_FIELDS(TheObjectPool, AManager<TheObjectPool>, m_pools, m_sceneObjects, m_materials)
};

} // namespace Corvel
