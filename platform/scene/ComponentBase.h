#pragma once

// The class alone, as Object.h needs it. Everything else includes Component.h.

#include "platform/core/TaskOwner.h"

#include <concepts>
#include <cstdint>
#include <string_view>

namespace Platform {

class Collider;
class Object;
class Transform;
struct ComponentFactory;

/// A component class as content and searches know it.
struct ComponentType {
    std::string_view name;
    const ComponentType* base = nullptr;
    /// Null until the class is registered.
    const ComponentFactory* factory = nullptr;

    bool IsA(const ComponentType& a_other) const {
        for (const ComponentType* type = this; type; type = type->base)
            if (type == &a_other) return true;
        return false;
    }
};

/// A behaviour on an object, which owns it. Its constructor only sets defaults: templates hold dormant instances.
class Component : public TaskOwner {
public:
    using FieldsOwner = Component;
    static inline constinit ComponentType StaticMeta{"Component"};
    virtual const ComponentType& Meta() const { return StaticMeta; }

    Object& GetObject() const { return *m_object; }
    inline Transform& GetTransform() const;
    inline bool IsDestroyed() const;

    /// A component of the same object.
    template <class T>
    T* GetComponent() const;

    /// This as a `T`, or null.
    template <class T>
    T* As() {
        if constexpr (requires {
                          requires std::same_as<typename T::FieldsOwner, T>;
                          T::StaticMeta;
                      })
            return Meta().IsA(T::StaticMeta) ? static_cast<T*>(this) : nullptr;
        else
            return dynamic_cast<T*>(this);
    }

    bool IsEnabled() const { return m_enabled; }
    /// Disabling stops its updates; its routines go on.
    void SetEnabled(bool a_enabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return m_inPlay; }

    /// Like a task, but it also ends when the object is deactivated. On an inactive object nothing starts.
    template <class T>
    TaskHandle StartRoutine(Task<T> a_task) {
        return CanRunRoutines() ? LaunchRoutine(std::move(a_task)) : TaskHandle();
    }
    void StopRoutines() { StopFibers(true); }

protected:
    /// Once, active or not, when every field and link of the new tree is set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before its first update or trigger step.
    virtual void OnStart() {}
    /// Also at once when the object is destroyed.
    virtual void OnDisable() {}
    /// At the end of the frame of its destruction, while everything destroyed with it can still be read.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*a_focused*/) {}
    /// Its object got another parent or another place among its siblings.
    virtual void OnHierarchyChanged() {}
    /// A collider of its object and another began or ceased to overlap. Disabled components are told too.
    virtual void OnTriggerEnter(Collider& /*a_other*/) {}
    virtual void OnTriggerExit(Collider& /*a_other*/) {}

private:
    friend class Object;
    friend class Template;
    friend class TemplateReader;
    friend class UpdateList;
    friend class World;

    /// Its place in one `UpdateList`.
    struct Listing {
        std::int32_t index = -1;
        bool wanted = true;
    };

    // A component that does not override one of these leaves its list at the first call, for good. They are private so
    // that no override calls them by mistake. The delta is scaled, and 0 while the game is paused.
    virtual void OnUpdate(float a_deltaTime);
    virtual void OnLateUpdate(float a_deltaTime);

    bool CanRunRoutines() const;

    Object* m_object = nullptr;
    Listing m_update;
    Listing m_lateUpdate;
    bool m_enabled = true;
    bool m_created = false;
    bool m_ready = false;
    bool m_inPlay = false;
    bool m_started = false;
};

} // namespace Platform
