/*
 * Ties the quest controller's events to zones in the level. Once the game mode is initialized, an
 * added quest loads the prefab named by its payload under a matching point of some listed room,
 * and the zone is kept by that same payload. Completion plays the outcome for the payload,
 * destroys the zone, takes the quest's item out of the mode store, tells listeners and last adds
 * the reward. Zones and the captive are created by tasks, so both may appear some time after the
 * event that asked for them.
 */
#include "game/flow/quests/ActionGameQuests.h"

#include "framework/audio/Audio.h"
#include "framework/core/CustomDestroy.h"
#include "framework/core/Lists.h"
#include "game/combat/movement/AISubjectMove.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/quests/ActionGameQuestPoint.h"
#include "game/flow/rooms/Room.h"
#include "game/flow/rooms/RoomsController.h"
#include "game/flow/statics/Spawning.h"
#include "game/ui/general/UIGeneral.h"

namespace Qelvar {

REGISTER_COMPONENT(ActionGameQuests)

void ActionGameQuests::BeginPlay(QuestsController& a_controller) {
    // Must be set before either branch, because the quest subscriptions and the first lookup go
    // through it.
    m_controller = &a_controller;
    if (GameMode::Initialized())
        QuestBeginPlayRoutine();
    else
        ToggleSubsToGameStart(true);
}

void ActionGameQuests::EndPlay() {
    // The captive is ended first; both unsubscriptions do nothing when their source is absent.
    EndRescueSubject();
    ToggleSubsToGameStart(false);
    ToggleSubsToQuests(false);
}

Transform* ActionGameQuests::GetQuestPoint(std::string_view a_pointId) const {
    // An entry can outlive its object, so the reference is tested as well as the key.
    const auto found = m_existingQuestPoints.find(a_pointId);
    return found != m_existingQuestPoints.end() && found->second ? &found->second->GetTransform() : nullptr;
}

void ActionGameQuests::ToggleSubsToGameStart(bool a_on) {
    if (ActionGameMode* mode = ActionGameMode::Current())
        mode->e_onGameStart.Toggle(a_on, this, &ActionGameQuests::OnGameStartEvent);
}

void ActionGameQuests::ToggleSubsToQuests(bool a_on) {
    if (!m_controller) return;
    m_controller->e_onQuestAdd.Toggle(a_on, this, &ActionGameQuests::OnQuestAdd);
    m_controller->e_onQuestComplete.Toggle(a_on, this, &ActionGameQuests::OnQuestComplete);
}

void ActionGameQuests::OnGameStartEvent(const ActionLevelData& /*a_data*/, float /*a_difficulty*/) {
    // Unsubscribing first makes this a one-time start, so the quest handlers are not added again
    // by a later start event.
    ToggleSubsToGameStart(false);
    QuestBeginPlayRoutine();
}

void ActionGameQuests::QuestBeginPlayRoutine() {
    ToggleSubsToQuests(true);
    // A quest that was already active raised its add event before the subscription above, so it is
    // passed to the handler by hand.
    if (const QuestPtr quest = m_controller->GetMostRelevantQuest(false)) OnQuestAdd(quest);
}

void ActionGameQuests::OnQuestAdd(const QuestPtr& a_quest) {
    if (!a_quest) return Log::Error("Something went wrong! Quest or quest data is null");
    // The payload is the single key for a zone: it names the spawn point, the prefab, the map
    // entry and the outcome.
    const std::string& pointId = a_quest->data.payload;
    StartTask(SpawnQuestPoint(pointId));
    if (const Subject* leader = GameMode::I().Player()) {
        const std::string bubble = Constants::Path::Prefab(Constants::Path::VFX_FOLDER, "VFX_QUEST_BUBBLE_" + pointId);
        QelvarStatics::PlayVFXByAddress(bubble, leader->GetTransform(), &leader->GetObject());
    }
}

Task<> ActionGameQuests::SpawnQuestPoint(std::string a_questPointId) {
    const Transform* point = GetSpawnPointForQuestPoint(a_questPointId);
    // Without a point there is no zone, yet the quest can still complete; its position is then
    // reported as zero.
    if (!point) co_return;
    Object* zone =
        co_await InstantiateAsync(Constants::Path::Prefab(Constants::Path::ACTION_QUEST_POINT_FOLDER, a_questPointId),
                                  {.parent = &point->GetObject()});
    if (zone) ToggleQuestPoint(true, a_questPointId, zone);
}

Transform* ActionGameQuests::GetSpawnPointForQuestPoint(std::string_view a_questPointId) {
    if (a_questPointId.empty() || !GameMode::Initialized()) return nullptr;
    const GameMode& mode = GameMode::I();
    // Rooms are tried in the store's order and the first with a matching point wins. A successful
    // lookup also advances that room's rotation, so asking twice for one zone may give two
    // different places.
    for (const Item& item : mode.Store->Items(Constants::Item::TYPE_ROOM)) {
        const Room* room = mode.RController->GetRoom(item.id);
        if (Transform* point = room ? room->GetQuestPoint(a_questPointId) : nullptr) return point;
    }
    return nullptr;
}

// Switching on registers a_go, or destroys it if the id already has a live zone, so the older zone
// stays. Switching off ignores a_go and erases the entry even when its object is already gone.
void ActionGameQuests::ToggleQuestPoint(bool a_on, const std::string& a_id, Object* a_go) {
    const Transform* live = GetQuestPoint(a_id);
    if (!a_on) {
        if (live) ExtensionMethods::CustomDestroy(&live->GetObject());
        m_existingQuestPoints.erase(a_id);
    } else if (live) {
        Log::Error("The quest point {} has a zone already!", a_id);
        ExtensionMethods::CustomDestroy(a_go);
    } else {
        m_existingQuestPoints[a_id] = a_go;
    }
}

void ActionGameQuests::OnQuestComplete(const QuestPtr& a_quest) {
    const GameMode& mode = GameMode::I();
    const std::string& pointId = a_quest->data.payload;
    const Transform* zone = GetQuestPoint(pointId);
    // Read now, because the zone is destroyed below while listeners still need to know where it
    // stood.
    const Vec3 position = zone ? zone->Position() : Vec3(0);
    // The outcome needs the zone's component and transform, so it has to run before
    // ToggleQuestPoint destroys the object.
    if (zone) OnQuestCompleteRoutine(pointId, zone->GetObject().GetComponent<ActionGameQuestPoint>());
    GameInstance::HapticPlay();
    ToggleQuestPoint(false, pointId);
    Audio::PlaySound(Constants::Sound::QUEST_COMPLETE);
    if (Subject* leader = mode.Player()) leader->SomeEventHappen(ESomeEvents::QUEST_COMPLETE);
    mode.Store->Remove(Constants::Item::TYPE_QUEST, a_quest->IdWithoutPrefix(), 1, false);
    // Listeners run after the quest's item has left the store and before the reward enters it.
    e_onQuestComplete.Raise(a_quest, position);
    if (const auto reward = m_controller->ClaimReward(a_quest->Id())) mode.Store->Add(*reward);
}

void ActionGameQuests::OnQuestCompleteRoutine(std::string_view a_id, ActionGameQuestPoint* a_point) {
    using namespace Constants::Quest;
    using namespace Constants::SID::Quest;
    constexpr float popupSeconds = 2;
    // A zone object without the component plays no outcome, but the rest of the completion goes
    // on.
    if (!a_point) return;
    if (a_id == RESCUE_POINT) {
        // The captive takes the body that the zone displayed, so it looks like the one the player
        // found. A zone of the plain type has none to offer, and a random candidate is used. The
        // task receives its own string, as it may go on after the zone is destroyed.
        const auto* rescue = a_point->As<ActionGameQuestPoint_Rescue>();
        StartTask(InitRescueSubject(
            std::string(rescue ? rescue->CurrentBody() : ExtensionMethods::Random(RESCUE_CANDIDATES))));
    } else if (a_id == RESCUE_ESCAPE_POINT) {
        // The popup depends on a captive having existed; reaching the escape point without one
        // shows nothing.
        if (EndRescueSubject()) UIGeneral::ShowPopup(QUEST_RESCUE_COMPLETE, popupSeconds);
    } else if (a_id == BOMB_POINT) {
        // The planted charge goes off where it stood.
        QelvarStatics::PlayVFXByAddress(Constants::VFX::QUEST_BOMB, a_point->GetTransform().Position(), nullptr);
        UIGeneral::ShowPopup(QUEST_BOMB_COMPLETE, popupSeconds);
    } else if (a_id == COLLECT_POINT) {
        UIGeneral::ShowPopup(QUEST_COLLECT_COMPLETE, popupSeconds);
    }
}

Task<> ActionGameQuests::InitRescueSubject(std::string a_bodyId) {
    const Object* object = co_await InstantiateAsync(
        Constants::Path::Prefab(Constants::Path::SUBJECTS_DIR, Constants::Subject::RESCUE), {.parent = &GetObject()});
    // Stored before the checks below, so EndRescueSubject can find the captive even if they end
    // this task early.
    m_rescueSubject = object ? object->GetComponent<Subject>() : nullptr;
    const SubjectDataPtr record = QelvarConfigs::I()->subjects->Get(Constants::Subject::RESCUE, true);
    // Looked up after the load, since the leader may have changed or gone during the wait.
    const Subject* leader = GameMode::I().Player();
    if (!m_rescueSubject || !record || !leader) co_return;

    // A store of its own, holding just the body, becomes the captive's equipment.
    const auto equipment = std::make_shared<ItemStore>();
    equipment->Add({Constants::Item::TYPE_EQUIP_BODY, a_bodyId, 1});
    m_rescueSubject->BeginPlay(record, equipment);
    // The same offset serves for following and for the first placement: a leader at (4, 2, 0) puts
    // the captive at (5, 3, 0).
    const Vec3 offset(1, 1, 0);
    if (auto* follow = object->GetComponent<AISubjectFollowTheTarget>())
        follow->SetAim(&leader->GetTransform(), offset, 0);
    object->GetTransform().SetPosition(leader->GetTransform().Position() + offset);
}

bool ActionGameQuests::EndRescueSubject() {
    // The field is emptied before EndPlay runs, so a second call, even one made from within it,
    // finds no captive and returns false.
    Subject* captive = std::exchange(m_rescueSubject, nullptr).Get();
    if (captive) captive->EndPlay(Subject::EDestroyReason::NONE);
    return captive != nullptr;
}

} // namespace Qelvar
