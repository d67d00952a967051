#include "platform/navigation/NavWorld.h"

#include "platform/core/Engine.h"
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

void NavWorld::Remove(CrowdMember& a_member) {
    m_members.back()->m_indexInWorld = a_member.m_indexInWorld;
    m_members[a_member.m_indexInWorld] = m_members.back();
    m_members.pop_back();
}

void NavWorld::Step() {
    if (Time::Delta() <= 0 || m_members.empty()) return;
    m_stepping.clear();
    m_walkers.clear();
    for (CrowdMember* member : m_members) {
        if (!member->Prepare()) continue;
        m_stepping.push_back(member);
        m_walkers.push_back(&member->m_walker);
    }

    WayFinder* ways = m_graph && m_graph->IsActiveAndEnabled() ? &m_graph->Ways() : nullptr;
    m_crowd.Step(m_walkers, ways && ways->Grid().HasWalkable() ? ways : nullptr, Time::Delta());

    for (const CrowdMember* member : m_stepping) {
        Transform& transform = member->GetTransform();
        if (member->m_walker.position != transform.Position2D()) transform.SetPosition2D(member->m_walker.position);
    }
}

} // namespace Platform
