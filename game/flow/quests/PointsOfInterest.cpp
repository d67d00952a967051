/*
 * Resolves a quest to a transform to head for, choosing by its payload between an enemy near the
 * given position and a zone held by the quests component on the mode's object.
 */
#include "game/flow/quests/PointsOfInterest.h"

#include "game/flow/level/ActionGameMode.h"
#include "game/flow/quests/ActionGameQuests.h"

namespace Qelvar::QuestStatics {

Transform* GetPointOfInterest(const QuestPtr& a_quest, Vec3 a_pos) {
    return GameMode::Initialized() ? GetQuestPointOfInterestFromPayload(a_quest, a_pos) : nullptr;
}

Transform* GetQuestPointOfInterestFromPayload(const QuestPtr& a_quest, Vec3 a_pos) {
    if (!a_quest) return nullptr;
    // The prefix is tested first, so a payload such as "ENEMY_5" is never looked up as a zone.
    if (a_quest->data.payload.starts_with("ENEMY")) return GetNearestEnemy(a_pos);
    const ActionGameMode* mode = ActionGameMode::Current();
    const auto* quests = mode ? mode->GetComponent<ActionGameQuests>() : nullptr;
    return quests ? quests->GetQuestPoint(a_quest->data.payload) : nullptr;
}

Transform* GetNearestEnemy(Vec3 a_pos) {
    if (!GameMode::Exist()) return nullptr;
    std::vector<Subject*> enemies = GameMode::I().GetSubjectsByType(Subject::EType::ENEMY);
    // Dead enemies may still be listed, and would otherwise draw the leader to a body.
    std::erase_if(enemies, [](const Subject* a_enemy) { return !a_enemy->Alive(); });
    const Subject* nearest = SubjectExtensionMethods::Nearest(enemies, a_pos);
    return nearest ? &nearest->GetTransform() : nullptr;
}

} // namespace Qelvar::QuestStatics
