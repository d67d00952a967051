#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Qelvar {

/// Views of one template that are reused by index: made on first use, hidden when not needed, and never destroyed.
template <class View>
class ViewList {
public:
    using Prefab = Platform::Asset<Platform::Template>;

    /// The view at that index, activated. Those still missing up to it are made under the parent, and all but the
    /// last left hidden. Null, with an error logged, when the template is missing or has no `View`.
    View* Show(std::size_t a_index, const Prefab& a_prefab, Platform::Object& a_parent) {
        while (m_views.size() <= a_index) {
            if (!a_prefab || !a_prefab->Root().GetComponent<View>()) {
                Platform::Log::Error("{} has no template for its views", a_parent.Path());
                return nullptr;
            }
            Platform::Object* object = a_prefab->Instantiate({.parent = &a_parent});
            if (!object) return nullptr;
            if (m_views.size() < a_index) object->SetActive(false);
            m_views.emplace_back(object->GetComponent<View>());
        }
        View* view = m_views[a_index].Get();
        if (view) view->GetObject().SetActive(true);
        return view;
    }

    /// One more view after the last.
    View* Append(const Prefab& a_prefab, Platform::Object& a_parent) {
        return Show(m_views.size(), a_prefab, a_parent);
    }

    /// Deactivates the views from that index on.
    void HideFrom(std::size_t a_index) const {
        for (std::size_t i = a_index; i < m_views.size(); ++i)
            if (m_views[i]) m_views[i]->GetObject().SetActive(false);
    }
    void HideAll() const { HideFrom(0); }

    /// Every view made so far, in index order.
    std::vector<View*> All() const {
        std::vector<View*> views;
        for (const Platform::Ref<View>& view : m_views)
            if (view) views.push_back(view.Get());
        return views;
    }

    /// Those that are not hidden.
    std::vector<View*> Shown() const {
        std::vector<View*> views = All();
        std::erase_if(views, [](const View* a_view) { return !a_view->GetObject().IsActiveSelf(); });
        return views;
    }

private:
    std::vector<Platform::Ref<View>> m_views;
};

} // namespace Qelvar
