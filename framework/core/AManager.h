#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// Base of a component of which there is one at a time: `class Audio : public AManager<Audio>`.
/// The first one created is the instance until it is destroyed; a second one destroys its own object.
template <class T>
class AManager : public Component {
public:
    using InitComplete = Event<>;

    /// The instance; when there is none it is made on a new object, never searched for.
    static T& I() {
        if (!Exist()) [[unlikely]]
            Create();
        return *Shared().m_instance;
    }

    static bool Exist() { return static_cast<bool>(Shared().m_instance); }
    /// The instance, or null: it never makes one.
    static T* Find() { return Shared().m_instance.Get(); }

    static void Create() { Shared().m_instance = &Object::Create(std::string(T::StaticMeta.name)).AddComponent<T>(); }

    /// `Exist` is false from here on, even while the object lasts to the end of the frame.
    static void Destroy(bool a_immediate) {
        if (const T* instance = Find()) {
            if (a_immediate)
                instance->GetObject().DestroyImmediate();
            else
                instance->GetObject().Destroy();
        }
        Shared().m_instance = nullptr;
    }

    /// Raised after each initialisation of a `T`.
    static InitComplete& OnInitComplete() { return Shared().e_onInitComplete; }

protected:
    /// Whether the manager's object survives scene loads.
    virtual bool DontDOnLoad() const { return false; }
    /// Also runs for a refused second manager.
    virtual void OnDestroyRoutine() {}
    /// Runs before the manager is the instance: one that needs `I` here calls `RegisterInstance` first.
    virtual void Init() {}

    void RegisterInstance() { Shared().m_instance = static_cast<T*>(this); }

    void OnCreate() override {
        if (!Exist()) {
            if (!m_initialized) InternalInit();
            RegisterInstance();
        } else if (Find() != this) {
            GetObject().Destroy();
            Log::Error("Two singletons at a time!");
        }
    }

    void OnDestroy() override { OnDestroyRoutine(); }

private:
    struct Statics {
        Ref<T> m_instance;
        InitComplete e_onInitComplete;
    };

    static Statics& Shared() { return EngineState<Statics>(); }

    void InternalInit() {
        if (DontDOnLoad()) GetObject().KeepAcrossScenes();
        Init();
        m_initialized = true;
        Shared().e_onInitComplete.Raise();
    }

    bool m_initialized = false;
};

} // namespace Corvel
