#pragma once

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/scene/Object.h"

#include <span>
#include <string>

/// A scene is a file under "scenes" in the form of a template. Its root object is named after it.
namespace Platform::Scenes {

/// Replaces every loaded scene between this frame and the next; the last request of a frame wins. An unknown scene
/// logs an error and changes nothing.
void Load(std::string a_name);

/// Adds a scene beside the active one in the next frame. The result is its root, or null when it cannot be loaded.
Task<Object*> LoadAdditive(std::string a_name);

/// Empty before the first load.
const std::string& ActiveName();

/// Raised after a new active scene's creation and enable callbacks.
Event<>& ActiveSceneChanged();

/// Owns the tasks that have no natural owner. They end with the active scene.
TaskOwner& Owner();

std::span<Object* const> Roots();

/// The first component of a type, by a walk over every object: not for use in each frame.
template <class T>
T* Find(ESearch a_search = ESearch::Active) {
    for (const Object* root : Roots())
        if (root->IsActive() || (a_search == ESearch::All && !root->IsDestroyed()))
            if (T* found = root->GetComponentInChildren<T>(a_search)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(ESearch a_search = ESearch::Active) {
    std::vector<T*> all;
    for (const Object* root : Roots())
        if (root->IsActive() || (a_search == ESearch::All && !root->IsDestroyed()))
            for (T* found : root->GetComponentsInChildren<T>(a_search)) all.push_back(found);
    return all;
}

} // namespace Platform::Scenes
