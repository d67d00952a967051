/*
 * Steps the crowd members in play once a frame and carries the result over to their objects. Step
 * works in three passes: it gathers the members that Prepare lets through, hands pointers to their
 * walkers to the crowd, and writes the new positions to the transforms. The walkers live inside
 * the members, so the last pass reads the crowd's changes straight from there.
 */
#include "platform/navigation/NavWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/Prefetch.h"
#include "platform/navigation/CrowdMember.h"
#include "platform/navigation/NavGraph.h"

namespace Platform {

NavWorld::NavWorld() {
    Engine::Phase(EPhase::Agents).Add(this, &NavWorld::Step);
}

void NavWorld::Add(CrowdMember& a_member) {
    a_member.m_indexInWorld = m_members.size();
    m_members.push_back(&a_member);
}

// Moves the last member into the gap, so removal costs the same however many there are but changes
// their order. The index is handed over before the slot is overwritten; for the last member itself
// both lines change nothing. The member must be in the list.
void NavWorld::Remove(CrowdMember& a_member) {
    m_members.back()->m_indexInWorld = a_member.m_indexInWorld;
    m_members[a_member.m_indexInWorld] = m_members.back();
    m_members.pop_back();
}

void NavWorld::Step() {
    if (Time::Delta() <= 0 || m_members.empty()) return;
    m_stepping.clear();
    m_walkers.clear();
    // The members and their objects lie all over the heap: these loops wait on memory, not on arithmetic.
    const std::size_t count = m_members.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + PrefetchDistance < count) {
            Prefetch(m_members[index + PrefetchDistance]);
            Prefetch(&m_members[index + PrefetchDistance]->m_walker);
        }
        if (index + PrefetchDistance / 2 < count) Prefetch(&m_members[index + PrefetchDistance / 2]->GetTransform());
        CrowdMember* member = m_members[index];
        if (!member->Prepare()) continue;
        m_stepping.push_back(member);
        m_walkers.push_back(&member->m_walker);
    }

    // With no active graph, or none with walkable ground, the crowd is still stepped, but without
    // ways.
    WayFinder* ways = m_graph && m_graph->IsActiveAndEnabled() ? &m_graph->Ways() : nullptr;
    m_crowd.Step(m_walkers, ways && ways->Grid().HasWalkable() ? ways : nullptr, Time::Delta());

    // A move makes the transforms below stale, so the children are asked for too.
    const std::size_t stepped = m_stepping.size();
    for (std::size_t index = 0; index < stepped; ++index) {
        if (index + PrefetchDistance < stepped) {
            const Object& object = m_stepping[index + PrefetchDistance]->GetObject();
            Prefetch(&object);
            Prefetch(&object.GetTransform());
        }
        if (index + PrefetchDistance / 2 < stepped)
            Prefetch(m_stepping[index + PrefetchDistance / 2]->GetObject().Children().data());
        if (index + PrefetchDistance / 4 < stepped) {
            for (const Object* child : m_stepping[index + PrefetchDistance / 4]->GetObject().Children())
                Prefetch(&child->GetTransform());
        }
        const CrowdMember* member = m_stepping[index];
        Transform& transform = member->GetTransform();
        // One that stood still is not written, which spares its transform and its children's from
        // going stale.
        if (member->m_walker.position != transform.Position2D()) transform.SetPosition2D(member->m_walker.position);
    }
}

} // namespace Platform
