#pragma once

#include "game/flow/vocabulary/Constants.h"

namespace Qelvar {

/// Something fired. It takes its instigator's side, and may leave another object, such as an explosion, where it ends.
class ProjectileBase : public Component {
public:
    /// What a projectile is started with.
    struct BeginPlayData {
        Vec3 aim{0};
        Vec2 direction{0};
        /// Units a second for a bullet; seconds of flight for a lobbed projectile.
        float speed = 0;
        Ref<Object> instigator;
        /// The hits on which a bullet ends.
        int lives = 1;
        /// Positive.
        float damage = 0;
        EPayloadFlags payloadFlags = EPayloadFlags::NONE;
    };

    static std::string Address(std::string_view a_id) {
        return Constants::Path::Prefab(Constants::Path::PROJECTILES_FOLDER, a_id);
    }

    virtual void BeginPlay(const BeginPlayData& a_data);

    /// On the ground, from where it is to the point, and then turned counter-clockwise.
    Vec2 DirectionTo(Vec3 a_aim, float a_degrees) const;
    /// -1 without a team tag.
    int GetTeamTagId() const;

protected:
    virtual void OnAwakeRoutine() {}
    virtual void OnUpdateRoutine(float /*a_deltaTime*/) {}
    virtual void OnDestroyRoutine() { EndPlay(); }
    virtual void EndPlay() { SpawnHere(m_spawnOnDestroy); }

    /// The object gets this projectile's damage and team. Nothing comes once the instigator is gone.
    void SpawnHere(const std::string& a_address) const;

    BeginPlayData m_data;

private:
    void OnCreate() override { OnAwakeRoutine(); }
    void OnUpdate(float a_deltaTime) override { OnUpdateRoutine(a_deltaTime); }
    void OnDestroy() override { OnDestroyRoutine(); }

    static Task<> SpawnTask(std::string a_addressablePath, Vec3 a_pos, int a_teamTag, BeginPlayData a_data);

    std::string m_spawnOnDestroy;

    AUTHORED_FIELDS(ProjectileBase, Component, m_spawnOnDestroy)
};

} // namespace Qelvar
