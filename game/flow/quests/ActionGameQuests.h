#pragma once

#include "framework/quests/QuestsController.h"
#include "game/Game.h"

namespace Qelvar {

class ActionGameQuestPoint;
class Subject;
struct ActionLevelData;

/// Places each quest's zone in the level, plays the outcome when it completes, and starts the next of its chain.
class ActionGameQuests final : public Component {
public:
    /// With the position of its zone, or zero when it had none.
    Event<const QuestPtr&, Vec3> e_onQuestComplete;

    /// The first zone is placed when the level starts running.
    void BeginPlay(QuestsController& a_controller);
    void EndPlay();

    /// The live zone of that point id, or null.
    Transform* GetQuestPoint(std::string_view a_pointId) const;

private:
    void ToggleSubsToGameStart(bool a_on);
    void ToggleSubsToQuests(bool a_on);
    void OnGameStartEvent(const ActionLevelData& a_data, float a_difficulty);
    void QuestBeginPlayRoutine();

    void OnQuestAdd(const QuestPtr& a_quest);
    Task<> SpawnQuestPoint(std::string a_questPointId);
    static Transform* GetSpawnPointForQuestPoint(std::string_view a_questPointId);
    void ToggleQuestPoint(bool a_on, const std::string& a_id, Object* a_go = nullptr);

    void OnQuestComplete(const QuestPtr& a_quest);
    void OnQuestCompleteRoutine(std::string_view a_id, ActionGameQuestPoint* a_point);
    Task<> InitRescueSubject(std::string a_bodyId);
    /// False when there was no captive.
    bool EndRescueSubject();

    Ref<QuestsController> m_controller;
    StringMap<Ref<Object>> m_existingQuestPoints;
    Ref<Subject> m_rescueSubject;

    AUTHORED_FIELDS(ActionGameQuests, Component)
};

} // namespace Qelvar
