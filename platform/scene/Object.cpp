/*
 * Keeps the object tree consistent as objects are created, moved, switched and searched. The tree
 * is stored as parent pointers and child lists, with the list of roots in World, which also
 * carries out creation, activity changes and destruction. A move updates the lists first, then the
 * transform, then activity, and tells the components last, so their callbacks see the finished
 * tree.
 */
#include "platform/scene/Object.h"

#include "platform/core/EngineState.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <climits>

namespace Platform {

Object::Object(std::string a_name) : m_transform(*this), m_name(std::move(a_name)) {}

Object::~Object() = default;

Object& Object::Create(std::string a_name, Object* a_parent) {
    auto& world = EngineState<World>();
    // It comes to life as a root and only then moves below its parent. As the world pose is not
    // kept, its local pose stays at the defaults. Under a destroyed parent the returned object is
    // already destroyed.
    Object& object = world.Add(std::move(a_name), nullptr);
    world.BringToLife(object);
    object.SetParent(a_parent, false);
    return object;
}

std::string Object::Path() const {
    return m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

void Object::SetActive(bool a_active) {
    if (std::exchange(m_activeSelf, a_active) != a_active) EngineState<World>().RefreshActivity(*this);
}

void Object::Destroy() {
    EngineState<World>().Destroy(*this);
}

void Object::DestroyImmediate() {
    EngineState<World>().DestroyImmediate(*this);
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    m_survivesLoads = true;
}

// Moving an object below itself would make a cycle, and the recursive walks up the parents would
// not end.
void Object::SetParent(Object* a_parent, bool a_keepWorldPose) {
    if (m_destroyed || a_parent == m_parent) return;
    if (a_parent && a_parent->IsWithin(*this)) return Log::Error("{} cannot be put below itself", Path());
    if (a_parent && a_parent->m_destroyed) return Destroy();

    // A copy, taken while the old parent still applies; SetWorld turns it into local values under
    // the new one.
    const Transform::Pose pose = m_transform.World();
    // Siblings() follows m_parent, so this call gives the old list and the one after the
    // assignment gives the new.
    std::erase(Siblings(), this);
    m_parent = a_parent;
    Siblings().push_back(this);
    m_transform.Invalidate();
    if (a_keepWorldPose) m_transform.SetWorld(pose);
    EngineState<World>().RefreshActivity(*this);
    SendHierarchyChanged();
}

bool Object::IsWithin(const Object& a_ancestor) const {
    return this == &a_ancestor || (m_parent && m_parent->IsWithin(a_ancestor));
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int a_index) {
    if (m_destroyed) return;
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The object is already out of the list, so the clamp allows its end: of three siblings two
    // remain, and INT_MAX becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(a_index, 0, static_cast<int>(siblings.size())), this);
    SendHierarchyChanged();
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(INT_MAX);
}

// Matches from the end upwards: for "Shop/Close", Close strips its own name and the slash, then
// asks its parent about "Shop". "XClose" leaves "X", which does not end in a slash, so part of a
// name is no match.
bool Object::HasPathTail(std::string_view a_tail) const {
    if (!a_tail.ends_with(m_name)) return false;
    a_tail.remove_suffix(m_name.size());
    if (a_tail.empty()) return true;
    return a_tail.back() == '/' && m_parent && m_parent->HasPathTail(a_tail.substr(0, a_tail.size() - 1));
}

Object* Object::FindChild(std::string_view a_tail) const {
    std::vector<const Object*> queue{this};
    // Breadth first, by index because the queue grows during the loop.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Object* child : queue[i]->m_children) {
            if (!Searches(*child, ESearch::All)) continue;
            if (child->HasPathTail(a_tail)) return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

void Object::SendTriggerEnter(Collider& a_other) {
    // Size and destroyed flag are read again at each step, since a callback may add components or
    // destroy the object.
    for (std::size_t i = 0; i < m_components.size() && !m_destroyed; ++i) m_components[i]->OnTriggerEnter(a_other);
}

void Object::SendTriggerExit(Collider& a_other) {
    for (std::size_t i = 0; i < m_components.size() && !m_destroyed; ++i) m_components[i]->OnTriggerExit(a_other);
}

Component& Object::Attach(std::unique_ptr<Component> a_component) {
    // The owner is set before anything can run on the component, as GetObject dereferences it
    // unchecked.
    a_component->m_object = this;
    return *m_components.emplace_back(std::move(a_component));
}

Component& Object::Adopt(std::unique_ptr<Component> a_component) {
    Component& component = Attach(std::move(a_component));
    EngineState<World>().BringToLife(component);
    return component;
}

void Object::CopySettings(const Object& a_source) {
    // Written without Invalidate: a new transform starts stale, so its first read computes the
    // world pose.
    m_transform.m_local = a_source.m_transform.m_local;
    m_layer = a_source.m_layer;
    m_activeSelf = a_source.m_activeSelf;
    m_components.reserve(a_source.m_components.size());
    m_children.reserve(a_source.m_children.size());
}

std::vector<Object*>& Object::Siblings() const {
    return m_parent ? m_parent->m_children : EngineState<World>().m_roots;
}

void Object::SendHierarchyChanged() {
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->OnHierarchyChanged();
}

void Object::RetireParts() {
    m_retired = true;
    // Object, transform and components are tracked separately, so each must be retired for Refs to
    // it to turn absent. Children are not covered here.
    Retire();
    m_transform.Retire();
    for (const auto& component : m_components) component->Retire();
}

} // namespace Platform
