#pragma once

#include "platform/scene/ComponentBase.h"

#include <vector>

namespace Platform {

/// The components that get one kind of update, in the order in which they came into play.
class UpdateList {
public:
    using Listing = Component::Listing Component::*;
    using Callback = void (Component::*)(float);

    UpdateList(Listing a_listing, Callback a_callback) : m_listing(a_listing), m_callback(a_callback) {}

    void Add(Component& a_component);
    void Remove(Component& a_component);
    void RemoveForGood(Component& a_component);

    /// A component that is added meanwhile waits for the next run.
    void Run(float a_deltaTime);

private:
    void CloseGaps();

    Listing m_listing;
    Callback m_callback;
    /// Null where one was removed.
    std::vector<Component*> m_components;
    std::size_t m_gapCount = 0;
};

} // namespace Platform
