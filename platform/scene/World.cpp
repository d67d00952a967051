/*
 * Runs the components' callbacks by engine phase and takes objects from creation to freeing. A
 * tree is added bare and then brought to life, after which changes of activity put its components
 * on the update lists or take them off, with a first start queued for the Start phase. Destroying
 * marks a tree and queues its top; the Destruction phase then runs the destroy callbacks and moves
 * the objects to `m_buried`, which holds their memory until that pass ends. Callbacks may change
 * the trees midway, so the passes here walk lists taken beforehand or go by index.
 */
#include "platform/scene/World.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Platform {

World::World()
    : m_updates(&Component::m_update, &Component::OnUpdate),
      m_lateUpdates(&Component::m_lateUpdate, &Component::OnLateUpdate) {
    Engine::Phase(EPhase::Start).Add(this, &World::Start);
    Engine::Phase(EPhase::Update).Add(this, &World::Update);
    Engine::Phase(EPhase::LateUpdate).Add(this, &World::LateUpdate);
    Engine::Phase(EPhase::Destruction).Add(this, &World::FinishDestruction);
    Engine::Phase(EPhase::Shutdown).Add(this, &World::Shutdown);
    Engine::FocusChanged().Add(this, &World::OnFocusChange);
}

template <class Visit>
void World::ForEachComponent(Object& a_top, Visit a_visit) {
    // Nested calls stack their entries: with 5 left by an outer visit and 3 found here, this call
    // walks indices 5 to 7 and then shrinks the list back to 5. It goes by index because a nested
    // visit may make the vector reallocate.
    const std::size_t first = m_visiting.size();
    ListComponents(a_top);
    for (std::size_t i = first, end = m_visiting.size(); i < end; ++i) a_visit(*m_visiting[i]);
    m_visiting.resize(first);
}

void World::ListComponents(Object& a_top) {
    for (const auto& component : a_top.m_components) m_visiting.push_back(component.get());
    for (Object* child : a_top.m_children) ListComponents(*child);
}

Object& World::Add(std::string a_name, Object* a_parent) {
    Object& object = *m_objects.emplace_back(std::make_unique<Object>(std::move(a_name)));
    object.m_worldIndex = m_objects.size() - 1;
    object.m_parent = a_parent;
    object.Siblings().push_back(&object);
    return object;
}

void World::BringToLife(Object& a_root) {
    // Settles only the objects' flags. Components come into play in the second pass, so no
    // `OnEnable` runs before the whole tree has had its `OnCreate`.
    MarkActivity(a_root);
    const std::size_t first = m_visiting.size();
    ListComponents(a_root);
    const std::size_t end = m_visiting.size();
    // One list serves both passes, since a creation callback may move part of the tree elsewhere.
    for (std::size_t i = first; i < end; ++i) {
        Component& component = *m_visiting[i];
        // An earlier `OnCreate` may have destroyed this component. It then stays uncreated and
        // gets no `OnDestroy` either.
        component.m_created = !component.IsDestroyed();
        if (component.m_created) component.OnCreate();
    }
    for (std::size_t i = first; i < end; ++i) {
        m_visiting[i]->m_ready = true;
        RefreshActivity(*m_visiting[i]);
    }
    m_visiting.resize(first);
}

void World::BringToLife(Component& a_component) {
    if (a_component.IsDestroyed()) return a_component.CloseToTasks();
    a_component.m_created = true;
    a_component.OnCreate();
    a_component.m_ready = true;
    RefreshActivity(a_component);
}

void World::MarkActivity(Object& a_top) {
    // Reads the parent's settled flag, so the walk must go from the top down.
    const bool active = a_top.m_activeSelf && !a_top.m_destroyed && (!a_top.m_parent || a_top.m_parent->m_active);
    // Children depend on this object only through `m_active`, so an unchanged flag ends the walk
    // here.
    if (std::exchange(a_top.m_active, active) == active) return;
    if (!active)
        for (const auto& component : a_top.m_components) component->StopRoutines();
    for (Object* child : a_top.m_children) MarkActivity(*child);
}

void World::RefreshActivity(Object& a_top) {
    const bool wasActive = a_top.m_active;
    MarkActivity(a_top);
    if (a_top.m_active != wasActive)
        ForEachComponent(a_top, [this](Component& a_component) { RefreshActivity(a_component); });
}

void World::RefreshActivity(Component& a_component) {
    const bool inPlay = a_component.m_ready && a_component.m_enabled && a_component.m_object->m_active;
    // The new state is stored before any callback, so a callback that switches activity again
    // compares against the current state.
    if (std::exchange(a_component.m_inPlay, inPlay) == inPlay) return;
    if (!inPlay) {
        m_updates.Remove(a_component);
        m_lateUpdates.Remove(a_component);
        a_component.OnDisable();
        return;
    }
    // Listing comes before `OnEnable`. If that callback switches the component off, the nested
    // call takes it off the lists again; adding it afterwards would leave it updating while out of
    // play.
    if (a_component.m_started) {
        m_updates.Add(a_component);
        m_lateUpdates.Add(a_component);
    } else {
        m_toStart.emplace_back(&a_component);
    }
    a_component.OnEnable();
}

void World::Start() {
    // A start may create more components; they start in this same pass.
    for (std::size_t i = 0; i < m_toStart.size(); ++i) {
        Component* component = m_toStart[i].Get();
        // A component switched off and on before its start is queued twice, and `m_started` lets
        // only one entry through. One that is out of play now keeps the flag false, so it is
        // queued again when it returns.
        if (!component || !component->m_inPlay || std::exchange(component->m_started, true)) continue;
        m_updates.Add(*component);
        m_lateUpdates.Add(*component);
        component->OnStart();
    }
    m_toStart.clear();
}

void World::Update() {
    m_updates.Run(Time::Delta());
}

void World::LateUpdate() {
    m_lateUpdates.Run(Time::Delta());
}

void World::OnFocusChange(bool a_focused) {
    for (Object* root : std::vector(m_roots)) {
        ForEachComponent(*root, [a_focused](Component& a_component) {
            if (a_component.m_inPlay) a_component.OnFocus(a_focused);
        });
    }
}

void World::MarkDestroyed(Object& a_top) {
    a_top.m_destroyed = true;
    a_top.CloseToTasks();
    for (const auto& component : a_top.m_components) component->CloseToTasks();
    for (Object* child : a_top.m_children) MarkDestroyed(*child);
}

void World::Destroy(Object& a_top) {
    if (a_top.m_destroyed) return;
    // The marks must come first, since they are what makes the refresh see the tree as inactive.
    // `OnDisable` therefore runs at once, while `OnDestroy` waits.
    MarkDestroyed(a_top);
    m_doomed.push_back(&a_top);
    RefreshActivity(a_top);
}

void World::DestroyImmediate(Object& a_top) {
    if (a_top.m_retired) return;
    // Does nothing if the tree is already marked; its callbacks and burial still follow here. The
    // top stays in `m_doomed`, and `m_buried` keeps it valid until `FinishDestruction` comes past
    // it.
    Destroy(a_top);
    Engine::Phase(EPhase::BeforeDestruction).Raise();
    RunDestroyCallbacks(a_top);
    Bury(a_top);
}

void World::DestroyRoots(bool a_survivorsToo) {
    const auto mustGo = [a_survivorsToo](const Object* a_root) { return a_survivorsToo || !a_root->m_survivesLoads; };
    // A destroy callback may create objects, and those belong to the old scene too.
    do {
        for (Object* root : std::vector(m_roots))
            if (mustGo(root)) Destroy(*root);
        FinishDestruction();
    } while (std::ranges::any_of(m_roots, mustGo));
}

void World::FinishDestruction() {
    for (std::size_t done = 0; done < m_doomed.size();) {
        // Callbacks may doom more trees. If 2 are queued and one of them dooms a third, this round
        // handles 0 and 1, and the next raises the phase again for 2.
        const std::size_t end = m_doomed.size();
        Engine::Phase(EPhase::BeforeDestruction).Raise();
        for (; done < end; ++done) RunDestroyCallbacks(*m_doomed[done]);
    }
    // Burial waits for the last callback, so callbacks can still reach other doomed objects.
    for (Object* top : m_doomed) Bury(*top);
    m_doomed.clear();
    m_buried.clear();
}

void World::RunDestroyCallbacks(Object& a_top) {
    ForEachComponent(a_top, [](Component& a_component) {
        // Clearing the flag gives `OnDestroy` at most once, and only after an `OnCreate`.
        if (std::exchange(a_component.m_created, false)) a_component.OnDestroy();
    });
}

void World::Bury(Object& a_top) {
    if (a_top.m_retired) return;
    std::vector<Object*>& siblings = a_top.Siblings();
    siblings.erase(std::ranges::find(siblings, &a_top));
    BuryTree(a_top);
}

void World::BuryTree(Object& a_top) {
    a_top.RetireParts();
    const std::size_t index = a_top.m_worldIndex;
    // Fills the hole with the last object, so removal needs no search or shift: with 10 objects
    // and index 3, the object at 9 moves to 3 and takes that index. The removed one lives on in
    // `m_buried`, so its children can still be read below.
    m_objects.back()->m_worldIndex = index;
    std::swap(m_objects[index], m_objects.back());
    m_buried.push_back(std::move(m_objects.back()));
    m_objects.pop_back();
    for (Object* child : a_top.m_children) BuryTree(*child);
}

} // namespace Platform
