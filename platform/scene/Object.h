#pragma once

#include "platform/core/TaskOwner.h"
#include "platform/scene/ComponentBase.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Whether a search also looks at inactive objects.
enum class ESearch { Active, All };

/// A node of the scene: a transform, components and children. The scene owns it.
class Object final : public TaskOwner {
public:
    /// A dormant object, as a template holds them. `Create` makes one in the scene.
    explicit Object(std::string a_name);
    ~Object() override;

    static Object& Create(std::string a_name, Object* a_parent = nullptr);

    const std::string& Name() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    int Layer() const { return m_layer; }
    Transform& GetTransform() const { return m_transform; }

    /// Part of a screen, whose tweens run in real time by default.
    bool IsInterface() const { return m_isInterface; }
    void SetInterface(bool a_isInterface) { m_isInterface = a_isInterface; }

    bool IsActiveSelf() const { return m_activeSelf; }
    /// It and all above it are active, and it is not destroyed.
    bool IsActive() const { return m_active; }
    /// Deactivation ends the routines of everything below; tasks, tweens and subscriptions stay.
    void SetActive(bool a_active);

    /// Takes it and all below out of play at once. Destroy callbacks run, and Refs turn absent, at the frame's end.
    void Destroy();
    /// The same with the callbacks and the Refs at once. The memory still lasts to the frame's end.
    void DestroyImmediate();
    bool IsDestroyed() const { return m_destroyed; }
    /// Makes it a root that no scene load destroys.
    void KeepAcrossScenes();

    Object* Parent() const { return m_parent; }
    /// Destroyed children stay listed to the frame's end. Adding, moving or reparenting a child spoils the span.
    std::span<Object* const> Children() const { return m_children; }
    /// Null makes it a root. Under a destroyed parent it is destroyed too.
    void SetParent(Object* a_parent, bool a_keepWorldPose = true);
    /// True also of the object itself.
    bool IsWithin(const Object& a_ancestor) const;
    int SiblingIndex() const;
    /// Kept within the siblings.
    void SetSiblingIndex(int a_index);
    void SetAsLastSibling();

    /// Whether its path ends with these whole names: "Close" or "Shop/Close".
    bool HasPathTail(std::string_view a_tail) const;
    /// The shallowest object below this one, active or not, whose path has that tail.
    Object* FindChild(std::string_view a_tail) const;

    /// Its creation and enable callbacks run at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... a_args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(a_args)...)));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components)
            if (T* match = component->As<T>()) return match;
        return nullptr;
    }

    /// Searches this object and then below it, depth first. Destroyed children are passed over.
    template <class T>
    T* GetComponentInChildren(ESearch a_search = ESearch::Active) const {
        if (T* own = GetComponent<T>()) return own;
        for (const Object* child : m_children)
            if (T* found = Searches(*child, a_search) ? child->GetComponentInChildren<T>(a_search) : nullptr)
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(ESearch a_search = ESearch::Active) const {
        std::vector<T*> found;
        CollectComponents(a_search, found);
        return found;
    }

    /// Searches this object and then upwards, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* object = this; object; object = object->m_parent)
            if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    /// Runs a trigger callback of every component, unless the object is destroyed. For the physics step.
    void SendTriggerEnter(Collider& a_other);
    void SendTriggerExit(Collider& a_other);

private:
    friend class Template;
    friend class TemplateReader;
    friend class World;

    template <class T>
    void CollectComponents(ESearch a_search, std::vector<T*>& o_found) const {
        for (const auto& component : m_components)
            if (T* match = component->As<T>()) o_found.push_back(match);
        for (const Object* child : m_children)
            if (Searches(*child, a_search)) child->CollectComponents(a_search, o_found);
    }

    bool Searches(const Object& a_child, ESearch a_search) const {
        return (a_search == ESearch::All || a_child.m_activeSelf) && a_child.m_destroyed == m_destroyed;
    }

    Component& Attach(std::unique_ptr<Component> a_component);
    Component& Adopt(std::unique_ptr<Component> a_component);
    void CopySettings(const Object& a_source);
    std::vector<Object*>& Siblings() const;
    void SendHierarchyChanged();
    void RetireParts();

    Object* m_parent = nullptr;
    std::vector<Object*> m_children;
    mutable Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_destroyed = false;
    bool m_retired = false;
    bool m_survivesLoads = false;
    bool m_isInterface = false;
    std::size_t m_worldIndex = 0;
    std::string m_name;
};

inline Transform& Component::GetTransform() const {
    return m_object->GetTransform();
}

inline bool Component::IsDestroyed() const {
    return m_object->IsDestroyed();
}

template <class T>
T* Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

} // namespace Platform
