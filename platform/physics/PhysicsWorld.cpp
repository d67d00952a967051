/*
 * Keeps the colliders in play in one list per layer. In the physics phase it moves the bodies,
 * gathers shapes, finds overlaps between layers that meet and hands them to `Contacts`, which runs
 * the callbacks. A collider's `m_indexOnLayer` mirrors its place in its list. Removal only marks a
 * collider's contacts; their exits follow in a later phase or at the next step.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/Prefetch.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Platform {

PhysicsWorld::PhysicsWorld() {
    // When no settings are found, the masks stay empty: no layers meet, and none is solid or
    // swept.
    if (const Asset<PhysicsSettings> settings = Assets::Get<PhysicsSettings>("physics")) m_settings = *settings;
    Engine::Phase(EPhase::Start).Add(this, &PhysicsWorld::BeginSweeps);
    Engine::Phase(EPhase::Physics).Add(this, &PhysicsWorld::Step);
    Engine::Phase(EPhase::BeforeDestruction).Add(this, &PhysicsWorld::EndContactsOfLeavers);
    Engine::Phase(EPhase::Presentation).Add(this, &PhysicsWorld::EndContactsOfLeavers);
}

void PhysicsWorld::Add(Collider& a_collider) {
    const int layer = a_collider.GetObject().Layer();
    std::vector<Entry>& entries = m_layers[layer].entries;
    a_collider.m_indexOnLayer = entries.size();
    entries.push_back({&a_collider, m_contacts.Join(a_collider), std::nullopt});
    m_hasNewSwept |= m_settings.swept.Has(layer);
}

void PhysicsWorld::Remove(Collider& a_collider) {
    // The list is found by the object's present layer, so that must still be the one it had in
    // `Add`.
    std::vector<Entry>& entries = m_layers[a_collider.GetObject().Layer()].entries;
    Entry& entry = entries[a_collider.m_indexOnLayer];
    m_contacts.Leave(entry.id);
    // The last entry fills the gap and learns its new index, so removal is quick but the order
    // changes. It also works when the entry is itself the last.
    entry = entries.back();
    entry.collider->m_indexOnLayer = a_collider.m_indexOnLayer;
    entries.pop_back();
}

// A sweep begins where the spawner has put the object, not where it was when its collider came into play.
void PhysicsWorld::BeginSweeps() {
    if (!std::exchange(m_hasNewSwept, false)) return;
    for (int layer = 0; layer < Layers::Count; ++layer) {
        if (!m_settings.swept.Has(layer)) continue;
        for (Entry& entry : m_layers[layer].entries)
            if (!entry.sweepStart) entry.sweepStart = entry.collider->WorldShape().center;
    }
}

void PhysicsWorld::Step() {
    // Comes before the early return, so ids are freed even while time stands still.
    m_contacts.Recycle();
    if (Time::Delta() <= 0) return;

    for (RigidBody* body : m_bodies) body->Advance(Time::Delta());

    LayerMask inUse;
    for (int layer = 0; layer < Layers::Count; ++layer)
        if (!m_layers[layer].entries.empty()) inUse.Add(layer);

    m_ignoring.clear();
    m_overlaps.clear();
    for (int layer = 0; layer < Layers::Count; ++layer) {
        const LayerMask partners{m_settings.meets.rows[layer].bits & inUse.bits};
        m_layers[layer].shapes.Clear();
        // A swept layer without partners is gathered too, or its next sweep would begin at an
        // outdated place.
        if (partners.bits != 0 || m_settings.swept.Has(layer)) GatherShapes(layer);
        // Partners up to the layer itself were gathered in this or an earlier round, and each pair
        // of layers is tested once: 2 and 5 meet in round 5.
        for (int partner = 0; partner <= layer; ++partner)
            if (partners.Has(partner)) m_layers[layer].shapes.FindOverlaps(m_layers[partner].shapes, m_overlaps);
    }
    if (!m_ignoring.empty()) std::erase_if(m_overlaps, [this](const Overlap& a_pair) { return IsIgnored(a_pair); });
    // Comes last, since callbacks may add and remove colliders, which changes the lists walked
    // above.
    m_contacts.Update(m_overlaps);
}

void PhysicsWorld::GatherShapes(int a_layer) {
    Layer& layer = m_layers[a_layer];
    const bool isSwept = m_settings.swept.Has(a_layer);
    const std::size_t count = layer.entries.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The colliders and their objects lie all over the heap: the loop waits on memory, not on arithmetic.
        if (index + PrefetchDistance < count) Prefetch(layer.entries[index + PrefetchDistance].collider);
        if (index + PrefetchDistance / 2 < count)
            Prefetch(&layer.entries[index + PrefetchDistance / 2].collider->GetTransform());
        Entry& entry = layer.entries[index];
        const Shape shape = entry.collider->WorldShape();
        // Read before it is overwritten: a centre that went from x = 2 to x = 9 sweeps from 2, and
        // the next step starts from 9. Without a start, the sweep has no length.
        layer.shapes.Add(entry.id, shape, entry.sweepStart.value_or(shape.center));
        if (isSwept) entry.sweepStart = shape.center;
        if (!entry.collider->m_ignored.empty()) m_ignoring.emplace(entry.id, entry.collider);
    }
}

bool PhysicsWorld::IsIgnored(const Overlap& a_pair) const {
    const auto first = m_ignoring.find(a_pair.first);
    const auto second = m_ignoring.find(a_pair.second);
    return first != m_ignoring.end() && second != m_ignoring.end() && first->second->Ignores(*second->second);
}

} // namespace Platform
