#pragma once

#include "platform/core/Tracked.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/PhysicsSettings.h"

namespace Platform {

class RigidBody;

/// The colliders and bodies in play. Each frame it moves the bodies and then finds what overlaps.
class PhysicsWorld final : public Tracked {
public:
    PhysicsWorld();

    const PhysicsSettings& Settings() const { return m_settings; }

    void Add(Collider& a_collider);
    void Remove(Collider& a_collider);
    void Add(RigidBody& a_body) { m_bodies.push_back(&a_body); }
    void Remove(RigidBody& a_body) { std::erase(m_bodies, &a_body); }

    template <class Visit>
    void ForEachCollider(LayerMask a_layers, Visit&& a_visit) const {
        for (int layer = 0; layer < Layers::Count; ++layer) {
            if (!a_layers.Has(layer)) continue;
            for (const Entry& entry : m_layers[layer].entries) a_visit(*entry.collider);
        }
    }

private:
    struct Entry {
        Collider* collider;
        Contacts::Id id;
        /// On a swept layer: where its centre was when the last step ended.
        std::optional<Vec2> sweepStart;
    };

    struct Layer {
        std::vector<Entry> entries;
        ShapeGroup shapes;
    };

    void BeginSweeps();
    void Step();
    void GatherShapes(int a_layer);
    bool IsIgnored(const Overlap& a_pair) const;
    void EndContactsOfLeavers() { m_contacts.EndThoseOfLeavers(); }

    PhysicsSettings m_settings;
    std::array<Layer, Layers::Count> m_layers;
    std::vector<RigidBody*> m_bodies;
    bool m_hasNewSwept = false;
    /// The colliders of this step that ignore some other, by their ids.
    boost::unordered_flat_map<Contacts::Id, const Collider*> m_ignoring;
    std::vector<Overlap> m_overlaps;
    Contacts m_contacts;
};

} // namespace Platform
