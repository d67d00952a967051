#pragma once

#include "framework/quests/Quest.h"
#include "game/Game.h"

namespace Qelvar::QuestStatics {

/// Where a quest wants the leader to go; null when nowhere, and until the game mode has finished its start.
Transform* GetPointOfInterest(const QuestPtr& a_quest, Vec3 a_pos);

/// The nearest enemy for a payload that begins with "ENEMY", else the live zone that the payload names.
Transform* GetQuestPointOfInterestFromPayload(const QuestPtr& a_quest, Vec3 a_pos);
Transform* GetNearestEnemy(Vec3 a_pos);

} // namespace Qelvar::QuestStatics
