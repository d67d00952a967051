#pragma once

#include "game/Game.h"
#include "platform/scene/Layers.h"

#include <bitset>

namespace Platform {
class CircleCollider;
} // namespace Platform

namespace Corvel {
class TeamTag;
} // namespace Corvel

namespace Qelvar {

class Subject;

/// Knows what is inside the trigger circle of its object.
class Perception final : public Component {
public:
    Event<Object&> e_onObjectEnter;
    Event<Object&> e_onObjectExit;

    /// Neither is needed for a circle that its template enables.
    void BeginPlay();
    void EndPlay();

    /// Both list in the order of entry.
    std::vector<Object*> GetObjectsOnLayer(int a_layer) const;
    /// The units of the other side's layer that the tag is hostile to, dead or alive.
    std::vector<Subject*> GetEnemySubjects(const TeamTag* a_tag) const;
    /// Whether anything of the other side's layer has ever entered.
    bool HasSeenEnemyLayer() const { return m_seenLayers[EnemyLayer()]; }

private:
    /// What a gun asks of each of hundreds of enemies four times a second is looked up once, when it enters.
    struct Entry {
        Ref<Object> object;
        Ref<Subject> subject;
        Ref<TeamTag> tag;
        int layer;
    };

    void OnTriggerEnter(Collider& a_other) override;
    void OnTriggerExit(Collider& a_other) override;
    int EnemyLayer() const;

    Ref<CircleCollider> m_collider;
    std::vector<Entry> m_objects;
    std::bitset<Layers::Count> m_seenLayers;

    AUTHORED_FIELDS(Perception, Component)
};

} // namespace Qelvar
