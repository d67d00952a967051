#pragma once

#include "framework/items/ItemStore.h"
#include "game/combat/abilities/AbilityTree.h"
#include "game/combat/subjects/Subject.h"

namespace Platform {
class Joystick;
} // namespace Platform

namespace Corvel {
class QuestsController;
} // namespace Corvel

namespace Qelvar {

class PlayerMove;
class PlayerQuestHintsController;
class Squad;

/// The player's presence in a scene: it steers the squad's leader, turns experience into levels and offers abilities.
class PlayerController final : public Component {
public:
    /// Progress is (level, experience at its start, experience, experience for the next level).
    Event<Vec4> e_onLevelProgress;
    /// With the abilities on offer, none when there are too few, and those owned.
    Event<Vec4, const AbilityIds&, const AbilityIds&> e_onNewLevel;
    Event<bool> e_onPlayerReviveResult;

    Task<> BeginPlay(Ref<QuestsController> a_quests, Vec3 a_playerPos);
    void EndPlay();

    /// The leader; null until it has spawned.
    Subject* Unit() const;
    Qelvar::Squad* Squad() const;
    /// Its experience is that of the last level gained; `e_onLevelProgress` has the current one.
    Vec4 CurrentLevelProgress() const { return m_levelProgress; }
    int Level() const { return RoundToInt(m_levelProgress.x); }

    void ApplyAbility(std::string_view a_abilityId);
    AbilityIds GetOwnedAbilities() const;
    /// At least three, from the trees already begun first. None, with an error logged, when the trees have run dry.
    AbilityIds GetAbilitiesToSelectFrom() const;

private:
    using Trees = std::vector<const AbilityTree*>;

    void OnUpdate(float a_deltaTime) override;
    Vec2 Steering() const;

    void InitComponentReferences();
    void InitPlayerXPProgressIndex() { m_xpProgressIndex = 1; }
    void ToggleSubsToGameModeStore(bool a_on);
    void ToggleSubsToSquadUnitsEvents(bool a_on);
    void OnGameModeItemChangeEvent(const Item& a_current, int a_delta, bool a_newitem);
    void OnSquadSubjectDestroyRequest(Subject& a_subj, Subject::EDestroyReason a_reason);
    void OnPlayerReviveResult(bool a_result);

    static Trees GetAvailableAbilityTrees();
    static Trees GetSelectedTrees(const AbilityIds& a_ownedAbilities, Trees a_allTrees);
    static bool EnoughEntriesToSelect(const AbilityIds& a_entries) { return a_entries.size() >= 3; }

    /// Without it, a half-tilted stick moves at half speed.
    bool m_normalizeInput = true;
    int m_xpProgressIndex = 0;
    Vec4 m_levelProgress{0};
    Ref<Joystick> m_joystick;
    Ref<PlayerMove> m_move;
    Ref<QuestsController> m_quests;
    Ref<PlayerQuestHintsController> m_questHints;
    Ref<Qelvar::Squad> m_squad;

    AUTHORED_FIELDS(PlayerController, Component, m_normalizeInput)
};

} // namespace Qelvar
