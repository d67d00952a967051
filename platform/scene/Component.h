#pragma once

// All that a component needs of the platform's core.

#include "platform/assets/Template.h"
#include "platform/core/Containers.h"
#include "platform/core/EngineState.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Waits.h"
#include "platform/scene/ComponentBase.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Object.h"

/// Last in a component class: names it and lists the fields that content may set, after those of its base.
#define AUTHORED_FIELDS(Class, Base, ...)                                                                              \
public:                                                                                                                \
    static inline constinit ::Platform::ComponentType StaticMeta{#Class, &Base::StaticMeta};                           \
    const ::Platform::ComponentType& Meta() const override {                                                           \
        return StaticMeta;                                                                                             \
    }                                                                                                                  \
    DERIVED_RECORD_FIELDS(Class, Base, __VA_ARGS__)

/// In a component's .cpp, where the types that it links to are complete: lets content name it.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool g_registered##Class = ::Platform::ComponentRegistry::Register<Class>();
