/*
 * Keeps a list of the objects inside the trigger circle, filled and emptied by the physics
 * callbacks, so that a query walks the list and needs no physics call. Unit, tag and layer are
 * stored as they were on entry. An exit is matched by object, and exits that arrive while the
 * collider is disabled are ignored.
 */
#include "game/combat/guns/Perception.h"

#include "framework/core/TeamTag.h"
#include "game/combat/subjects/Subject.h"
#include "platform/physics/Collider.h"

namespace Qelvar {

REGISTER_COMPONENT(Perception)

void Perception::BeginPlay() {
    m_collider = GetComponent<CircleCollider>();
    if (m_collider) m_collider->SetEnabled(true);
}

void Perception::EndPlay() {
    // Disabled before the list is cleared: the exit callback tests this flag, and would otherwise
    // log an error for each object that is no longer listed.
    if (m_collider) m_collider->SetEnabled(false);
    m_objects.clear();
}

std::vector<Object*> Perception::GetObjectsOnLayer(int a_layer) const {
    std::vector<Object*> objects;
    for (const Entry& entry : m_objects)
        if (entry.layer == a_layer && entry.object) objects.push_back(entry.object.Get());
    return objects;
}

std::vector<Subject*> Perception::GetEnemySubjects(const TeamTag* a_tag) const {
    std::vector<Subject*> enemies;
    enemies.reserve(m_objects.size());
    const int layer = EnemyLayer();
    for (const Entry& entry : m_objects)
        if (entry.layer == layer && entry.subject && TeamTagStatics::IsEnemyTeam(a_tag, entry.tag.Get()))
            enemies.push_back(entry.subject.Get());
    return enemies;
}

int Perception::EnemyLayer() const {
    using namespace Constants::Layers::Index;
    // A circle on PERCEPTION_ALLIES looks for SUBJECTS_ENEMIES; one on any other layer looks for
    // SUBJECTS_ALLIES.
    return GetObject().Layer() == PERCEPTION_ALLIES ? SUBJECTS_ENEMIES : SUBJECTS_ALLIES;
}

void Perception::OnTriggerEnter(Collider& a_other) {
    Object& object = a_other.GetObject();
    m_seenLayers.set(object.Layer());
    // A repeated entry is not listed twice, though its event is raised again.
    if (std::ranges::find(m_objects, Ref(&object), &Entry::object) == m_objects.end())
        m_objects.push_back({&object, object.GetComponent<Subject>(), object.GetComponent<TeamTag>(), object.Layer()});
    e_onObjectEnter.Raise(object);
}

void Perception::OnTriggerExit(Collider& a_other) {
    Object& object = a_other.GetObject();
    // These are the exits that follow `EndPlay`.
    if (m_collider && !m_collider->IsEnabled()) return;
    if (!m_seenLayers[object.Layer()]) return Log::Error("ERROR! Object is not triggered! {}", object.Name());
    const auto entry = std::ranges::find(m_objects, Ref(&object), &Entry::object);
    if (entry == m_objects.end())
        return Log::Error("Unable to remove object -> there is no object in set. {}", object.Name());
    // Erasing in place keeps the order of entry for the rest, which the queries promise.
    m_objects.erase(entry);
    e_onObjectExit.Raise(object);
}

} // namespace Qelvar
