/*
 * Finds the pool for a tag and passes requests on to it. `Init` builds a `GOPool` for each listed
 * entry, indexes the scene objects by name and looks up the camera that `PlayVFX` depends on. The
 * static calls test `Exist()` first and give null, false or nothing without it. Getting and
 * returning objects go through `RequirePool`, which logs an unknown tag, while `Has` and
 * `SetActive` use the silent `FindPool`.
 */
#include "framework/pool/TheObjectPool.h"

#include "framework/core/Lists.h"
#include "framework/core/ScreenSpace.h"
#include "platform/camera/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Scenes.h"

namespace Corvel {

namespace {

// A camera of the pool's own scene is not enabled yet while the pool is created.
Camera* FindMainCamera() {
    // Without a main camera, the first enabled one whose `Picture()` is empty is taken.
    if (Camera* main = Camera::Main()) return main;
    for (Camera* camera : Scenes::FindAll<Camera>()) {
        if (camera->IsEnabled() && camera->Picture().empty()) return camera;
    }
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(TheObjectPool)

Object* TheObjectPool::Get(std::string_view a_tag, Vec3 a_position, Quat a_rotation, bool a_setPosAndRot) {
    // An empty tag gives null without an error in the log; an unknown one is logged.
    GOPool* pool = Exist() && !a_tag.empty() ? I().RequirePool(a_tag) : nullptr;
    return pool ? pool->Get(a_position, a_rotation, a_setPosAndRot) : nullptr;
}

Object* TheObjectPool::Get(std::string_view a_tag, bool a_setPosAndRot) {
    return Get(a_tag, Vec3(0), glm::identity<Quat>(), a_setPosAndRot);
}

Object* TheObjectPool::PlayVFX(std::string_view a_id, Vec3 a_position, Quat a_rotation) {
    // A position off the screen takes nothing from the pool, so callers must expect null even for
    // a known tag.
    if (!Exist() || !I().m_cam || !ExtensionMethods::IsOnScreen(*I().m_cam, a_position)) return nullptr;
    return Get(a_id, a_position, a_rotation, true);
}

void TheObjectPool::PutBack(const PoolObject* a_object) {
    if (!Exist()) {
        Log::Error("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists.");
    } else if (!a_object) {
        Log::Error("[ERROR] Trying to return NULL Object to the pool!");
    } else if (GOPool* pool = I().RequirePool(a_object->poolTag)) {
        // The object's own `poolTag` picks the pool, so it must stay as `GOPool::AddInstance` set
        // it.
        pool->PutBack(*a_object);
    }
}

void TheObjectPool::SetActive(std::string_view a_tag, const PoolObject* a_object, bool a_on) {
    const GOPool* pool = FindPool(a_tag);
    if (pool && a_object) pool->SetActive(*a_object, a_on);
}

bool TheObjectPool::Has(std::string_view a_tag) {
    return FindPool(a_tag) != nullptr;
}

Asset<Material> TheObjectPool::GetMaterial(int a_index) {
    return Exist() ? ExtensionMethods::GetSafe(I().m_materials, a_index) : nullptr;
}

Object* TheObjectPool::GetSceneObject(std::string_view a_tag) {
    if (!Exist() || a_tag.empty()) return nullptr;
    const auto found = I().m_scenObjTable.find(a_tag);
    return found == I().m_scenObjTable.end() ? nullptr : found->second.Get();
}

Transform* TheObjectPool::GetTransform() {
    return Exist() ? &I().GetObject().GetTransform() : nullptr;
}

void TheObjectPool::Add(const Asset<Template>& a_prefab, int a_amount, Pool::EResizePolicy a_resize) {
    // The template's name becomes the tag, and a tag already listed keeps its first entry. This
    // only extends the list; the instances are made when `Init` goes through it.
    if (a_prefab && std::ranges::find(m_pools, a_prefab->Name(), &Pool::tag) == m_pools.end()) {
        m_pools.push_back({a_prefab->Name(), {a_prefab}, a_amount, a_resize});
    }
}

void TheObjectPool::RuntimeAdd(const Asset<Template>& a_prefab, int a_amount, Pool::EResizePolicy a_resize) {
    // Builds the pool at once and leaves `m_pools` as it is. For a tag that already has a pool,
    // the new amount and policy are not applied.
    if (a_prefab) InitSinglePool({a_prefab->Name(), {a_prefab}, a_amount, a_resize});
}

void TheObjectPool::Init() {
    for (const Ref<Object>& object : m_sceneObjects) {
        // Of several objects with the same name, the first in the list is the one found.
        if (object) m_scenObjTable.try_emplace(object->Name(), object);
    }
    for (const Pool& pool : m_pools) InitSinglePool(pool);

    // Looked up once, here; while `m_cam` is null, `PlayVFX` shows nothing, though `Get` still
    // works.
    m_cam = FindMainCamera();
    if (!m_cam) Log::Error("Unable to find main Camera on the scene!");
}

void TheObjectPool::InitSinglePool(const Pool& a_pool) {
    // Only the first template is judged, here and in the next test; `GOPool::AddInstance` meets
    // the other variants.
    if (a_pool.prefabs.empty() || !a_pool.prefabs.front()) {
        Log::Error("[ERROR] Pool has no templates! {}", a_pool.tag);
    } else if (!a_pool.prefabs.front()->Root().GetComponent<PoolObject>()) {
        Log::Error("[ERROR] Missing PoolObject component! {}", a_pool.tag);
    } else {
        // An existing tag keeps its pool, with the objects it has handed out. The instances'
        // container is placed under this component's object.
        m_poolsTable.try_emplace(a_pool.tag, a_pool, GetObject());
    }
}

GOPool* TheObjectPool::FindPool(std::string_view a_tag) {
    if (!Exist() || a_tag.empty()) return nullptr;
    const auto found = I().m_poolsTable.find(a_tag);
    return found == I().m_poolsTable.end() ? nullptr : &found->second;
}

GOPool* TheObjectPool::RequirePool(std::string_view a_tag) const {
    GOPool* pool = FindPool(a_tag);
    // An empty tag also ends up here, as `FindPool` gives null for it.
    if (!pool) Log::Error("{0} [ERROR] Unable to Find Pool with TAG: {1}", GetObject().Name(), a_tag);
    return pool;
}

} // namespace Corvel
