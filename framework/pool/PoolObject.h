#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// On every template that can be pooled: which pool and slot the object belongs to, and when it goes back.
class PoolObject final : public Component {
public:
    /// Empty on an object that no pool made.
    std::string poolTag;
    int poolId = 0;
    /// Scaled seconds from the scene's load to the last enabling.
    float activationTime = 0;
    /// Scaled seconds after which it returns to its pool by itself; never unless above 0.
    float lifetime = -1;

    std::string ToString() const;

private:
    void OnEnable() override;
    void OnUpdate(float a_deltaTime) override;

    float m_timer = 0;

    AUTHORED_FIELDS(PoolObject, Component, lifetime)
};

/// For a component of a pooled object that wants to know when it is handed out and taken back.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual void PoolBeginPlay() = 0;
    virtual void PoolEndPlay() = 0;
};

} // namespace Corvel
