#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/UpdateList.h"

#include <memory>
#include <span>
#include <vector>

namespace Platform {

/// Owns every live object and runs the components' callbacks. Game code goes through `Object` and `Scenes`.
class World final : public Tracked {
public:
    World();

    /// A bare object that has had no callback; `BringToLife` follows once its tree is whole.
    Object& Add(std::string a_name, Object* a_parent);
    void BringToLife(Object& a_root);
    void BringToLife(Component& a_component);

    void RefreshActivity(Object& a_top);
    void RefreshActivity(Component& a_component);

    void Destroy(Object& a_top);
    void DestroyImmediate(Object& a_top);
    /// Destroys, and frees, all but the objects that survive scene loads.
    void DestroyScenes() { DestroyRoots(false); }

    std::span<Object* const> Roots() const { return m_roots; }
    int ObjectCount() const { return static_cast<int>(m_objects.size()); }

private:
    friend class Component;
    friend class Object;

    /// Calls `a_visit` for each component that the tree has now, whatever the visits do to the tree.
    template <class Visit>
    void ForEachComponent(Object& a_top, Visit a_visit);
    void ListComponents(Object& a_top);
    static void MarkActivity(Object& a_top);
    static void MarkDestroyed(Object& a_top);

    void Start();
    void Update();
    void LateUpdate();
    void OnFocusChange(bool a_focused);
    void Shutdown() { DestroyRoots(true); }

    void DestroyRoots(bool a_survivorsToo);
    void FinishDestruction();
    void RunDestroyCallbacks(Object& a_top);
    void Bury(Object& a_top);
    void BuryTree(Object& a_top);

    std::vector<std::unique_ptr<Object>> m_objects;
    std::vector<Object*> m_roots;
    std::vector<Ref<Component>> m_toStart;
    UpdateList m_updates;
    UpdateList m_lateUpdates;
    /// The tops of the trees that were destroyed in this frame.
    std::vector<Object*> m_doomed;
    std::vector<std::unique_ptr<Object>> m_buried;
    /// A stack shared by nested `ForEachComponent` calls, so that switching an object on or off allocates nothing.
    std::vector<Component*> m_visiting;
};

} // namespace Platform
