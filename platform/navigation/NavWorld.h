#pragma once

#include "platform/core/Ref.h"
#include "platform/navigation/Crowd.h"

namespace Platform {

class CrowdMember;
class NavGraph;

/// The crowd members in play and the graph that they walk on. Each frame it steps them and moves their objects.
class NavWorld final : public Tracked {
public:
    NavWorld();

    void SetGraph(Ref<NavGraph> a_graph) { m_graph = a_graph; }
    void Add(CrowdMember& a_member);
    void Remove(CrowdMember& a_member);

private:
    void Step();

    Ref<NavGraph> m_graph;
    std::vector<CrowdMember*> m_members;
    std::vector<CrowdMember*> m_stepping;
    std::vector<Walker*> m_walkers;
    Crowd m_crowd;
};

} // namespace Platform
