#pragma once

#include "platform/core/EngineState.h"

#include <concepts>
#include <memory>

namespace Platform {

/// The base of a service's interface. The engine has one implementation of each: the one that was provided, or else
/// the one that `Interface::MakeLocal` gives.
template <class Interface>
class Service {
public:
    static Interface& Get() {
        std::unique_ptr<Interface>& current = EngineState<Slot>().current;
        if (!current) current = Interface::MakeLocal();
        return *current;
    }

    /// Replaces the implementation until the engine ends.
    template <std::derived_from<Interface> Implementation>
    static Implementation& Provide() {
        std::unique_ptr<Interface>& current = EngineState<Slot>().current;
        current = std::make_unique<Implementation>();
        return static_cast<Implementation&>(*current);
    }

private:
    struct Slot {
        std::unique_ptr<Interface> current;
    };
};

} // namespace Platform
