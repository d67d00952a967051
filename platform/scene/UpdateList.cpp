#include "platform/scene/UpdateList.h"

#include "platform/core/Prefetch.h"
#include "platform/scene/Object.h"

namespace Platform {

void UpdateList::Add(Component& a_component) {
    auto& listing = a_component.*m_listing;
    if (!listing.wanted || listing.index >= 0) return;
    listing.index = static_cast<std::int32_t>(m_components.size());
    m_components.push_back(&a_component);
}

void UpdateList::Remove(Component& a_component) {
    const std::int32_t index = std::exchange((a_component.*m_listing).index, -1);
    if (index < 0) return;
    m_components[index] = nullptr;
    ++m_gapCount;
}

void UpdateList::RemoveForGood(Component& a_component) {
    Remove(a_component);
    (a_component.*m_listing).wanted = false;
}

void UpdateList::Run(float a_deltaTime) {
    // Closing the gaps touches every component, so it waits until there are many.
    if (m_gapCount * 4 > m_components.size()) CloseGaps();
    for (std::size_t i = 0, count = m_components.size(); i < count; ++i) {
        // The components lie all over the heap; a gap, or one removed meanwhile, is a null or stale hint.
        if (i + PrefetchDistance < count) Prefetch(m_components[i + PrefetchDistance]);
        if (Component* component = m_components[i]) (component->*m_callback)(a_deltaTime);
    }
}

void UpdateList::CloseGaps() {
    std::erase(m_components, nullptr);
    m_gapCount = 0;
    for (std::int32_t index = 0; Component * component : m_components) (component->*m_listing).index = index++;
}

} // namespace Platform
