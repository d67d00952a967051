#pragma once

#include "platform/navigation/Walker.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Takes up room that agents keep out of. By itself it suits an object that something else moves, such as the player's.
class CrowdMember : public Component {
protected:
    /// Brings the walker up to date before a step. False keeps it out of that step.
    virtual bool Prepare();

    Walker m_walker;

private:
    friend class NavWorld;

    void OnEnable() final;
    void OnDisable() final;

    /// In world units, whatever the scale. Among equals in priority the larger shoves the smaller.
    float m_radius = 0.4F;
    /// It is neither slowed nor shoved by members of a lower priority.
    int m_priority = 0;
    std::size_t m_indexInWorld = 0;

    AUTHORED_FIELDS(CrowdMember, Component, m_radius, m_priority)
};

} // namespace Platform
