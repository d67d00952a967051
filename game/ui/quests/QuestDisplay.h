#pragma once

#include "framework/quests/QuestsController.h"
#include "game/Game.h"

namespace Platform {
class Image;
}

// What the quest widgets share.
namespace Qelvar::QuestStatics {

/// The share done, from 0 to 1, and the target. Only for a quest that tracks one item; else half of 10.
std::pair<float, int> GetQuestProgressForUI(const QuestPtr& a_quest);
std::string GetQuestDescriptionText(const QuestPtr& a_quest);
void LoadQuestIcon(Ref<Image> a_image, const Quest& a_quest);

/// One handler for a quest's coming, progress, completion and going.
template <class Owner, class Handler>
void ToggleSubsToAllQuestEvents(bool a_on, QuestsController& a_controller, Owner* a_owner, Handler a_handler) {
    for (auto* event : {&a_controller.e_onQuestAdd, &a_controller.e_onQuestProgress, &a_controller.e_onQuestComplete,
                        &a_controller.e_onQuestRemove})
        event->Toggle(a_on, a_owner, a_handler);
}

} // namespace Qelvar::QuestStatics
