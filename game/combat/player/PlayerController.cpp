/*
 * Ties the player's input, the squad, the experience and the choice of abilities together.
 * BeginPlay waits for the squad before it looks up what belongs to the leader, who is the squad's
 * subject 0. From then on each update passes a direction to the leader's move component. A change
 * of the experience item in the store raises a progress event and, at the threshold, a level event
 * with the abilities on offer. A destroy request for the leader opens the revive panel, whose
 * answer arrives later through a callback.
 */
#include "game/combat/player/PlayerController.h"

#include "framework/core/Lists.h"
#include "framework/quests/QuestsController.h"
#include "game/combat/abilities/AbilitiesController.h"
#include "game/combat/abilities/AbilitiesTreeConfig.h"
#include "game/combat/movement/PlayerMove.h"
#include "game/combat/player/PlayerQuestHintsController.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/StartConfig.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/statics/Spawning.h"
#include "game/ui/hud/UIAction.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Joystick.h"

namespace Qelvar {

REGISTER_COMPONENT(PlayerController)

Task<> PlayerController::BeginPlay(Ref<QuestsController> a_quests, Vec3 a_playerPos) {
    InitComponentReferences();
    m_quests = a_quests;
    if (m_squad) co_await m_squad->BeginPlay(a_playerPos);
    if (!Unit()) co_return;

    ToggleSubsToSquadUnitsEvents(true);
    m_move = Unit()->GetComponent<PlayerMove>();
    m_joystick = Scenes::Find<Joystick>(ESearch::All);
    if (m_questHints) m_questHints->BeginPlay(*Unit(), m_quests);
    InitPlayerXPProgressIndex();
    // Must be set before the store's events are subscribed. The handler compares the experience
    // with w, and while that is still 0 even an amount of 0 would count as a new level.
    m_levelProgress = QelvarConfigs::I()->start->GetXPData(0, m_xpProgressIndex);
    ToggleSubsToGameModeStore(true);
}

void PlayerController::EndPlay() {
    ToggleSubsToGameModeStore(false);
    if (m_questHints) m_questHints->EndPlay();
    if (m_squad) m_squad->EndPlay();
    ToggleSubsToSquadUnitsEvents(false);
}

void PlayerController::InitComponentReferences() {
    m_questHints = GetObject().GetComponentInChildren<PlayerQuestHintsController>();
    if (!m_questHints) Log::Error("Unable to find PlayerQuestHintsController in children!");
    m_squad = GetComponent<Qelvar::Squad>();
    if (!m_squad) Log::Error("Unable to find Squad component!");
}

Subject* PlayerController::Unit() const {
    return m_squad ? m_squad->GetSubject(0) : nullptr;
}

Squad* PlayerController::Squad() const {
    return m_squad.Get();
}

void PlayerController::OnUpdate(float /*a_deltaTime*/) {
    if (m_move) m_move->MoveInput = Steering();
}

Vec2 PlayerController::Steering() const {
    // A zero has to be returned for a dead leader, because the move component goes on using the
    // last input it was given.
    if (!Unit() || !Unit()->Alive()) return Vec2(0);
    Vec2 steering = m_joystick ? m_joystick->Direction() : Vec2(0);
    // The keys count only while the joystick is at rest. With both D and A held A wins, and W wins
    // over S, since the later line overwrites the earlier.
    if (SqrLength(steering) < 1e-10F) {
        const Input& input = Input::Get();
        if (input.IsHeld(EKey::D)) steering.x = 1;
        if (input.IsHeld(EKey::A)) steering.x = -1;
        if (input.IsHeld(EKey::S)) steering.y = -1;
        if (input.IsHeld(EKey::W)) steering.y = 1;
    }
    // W and D together give (1, 1), whose length is about 1.41. Normalizing brings it to 1, so a
    // diagonal is no faster than a straight line.
    return m_normalizeInput ? Normalized(steering) : steering;
}

void PlayerController::ToggleSubsToGameModeStore(bool a_on) {
    if (GameMode::Exist() && GameMode::I().Store)
        GameMode::I().Store->e_onItemChange.Toggle(a_on, this, &PlayerController::OnGameModeItemChangeEvent);
    else
        Log::Error("ToggleSubToGameModeStore({0}) -> Store doesn't exits !", a_on ? "True" : "False");
}

void PlayerController::ToggleSubsToSquadUnitsEvents(bool a_on) {
    if (m_squad) m_squad->e_onSubjectDestroyRequest.Toggle(a_on, this, &PlayerController::OnSquadSubjectDestroyRequest);
}

void PlayerController::OnSquadSubjectDestroyRequest(Subject& a_subj, Subject::EDestroyReason /*a_reason*/) {
    if (&a_subj != Unit()) return;
    // The answer can come after this component is gone, so the callback holds a reference that it
    // tests, not a bare pointer.
    UIAction::ToggleRevivePanel(true, [self = Ref(this)](bool a_result) {
        if (self) self->OnPlayerReviveResult(a_result);
    });
}

void PlayerController::OnPlayerReviveResult(bool a_result) {
    // The revival is requested before the event, which is raised for a refusal too.
    if (a_result && Unit()) m_squad->ReviveSquadUnit(*Unit());
    e_onPlayerReviveResult.Raise(a_result);
}

void PlayerController::OnGameModeItemChangeEvent(const Item& a_current, int /*a_delta*/, bool /*a_newitem*/) {
    // The store reports changes of other items as well; only the hidden experience item goes
    // further.
    if (a_current.type != Constants::Item::TYPE_HIDDEN || a_current.id != Constants::Item::ID_XP || !Unit()) return;
    const auto experience = static_cast<float>(a_current.amount);
    // Raised with the bounds of the old level, before any level is gained. With a threshold of 100
    // and an amount of 120, listeners get 120 of 100 here, and the next level's bounds follow in
    // the level event.
    e_onLevelProgress.Raise({m_levelProgress.x, m_levelProgress.y, experience, m_levelProgress.w});

    if (experience >= m_levelProgress.w) {
        m_levelProgress = QelvarConfigs::I()->start->GetXPData(Level() + 1, m_xpProgressIndex);
        // Replaces the configured value with the experience really held.
        m_levelProgress.z = experience;
        // Without listeners the offer is not built at all, which also spares the error that too
        // few abilities would log.
        if (e_onNewLevel.HasListeners())
            e_onNewLevel.Raise(m_levelProgress, GetAbilitiesToSelectFrom(), GetOwnedAbilities());
        QelvarStatics::PlayVFXByAddress(Constants::VFX::LVL_UP, Unit()->GetTransform(), &GetObject());
    }
    // Every live member is told, not just the leader, and on each change of experience, whether or
    // not a level was gained.
    for (Subject* member : Live(m_squad->AllSubjects())) member->SomeEventHappen(ESomeEvents::XP_ADD);
}

void PlayerController::ApplyAbility(std::string_view a_abilityId) {
    if (m_squad) m_squad->ApplyAbility(a_abilityId);
}

AbilityIds PlayerController::GetOwnedAbilities() const {
    const auto* abilities = Unit() ? Unit()->GetComponent<AbilitiesController>() : nullptr;
    return abilities ? abilities->GetSelectedAbilities() : AbilityIds();
}

AbilityIds PlayerController::GetAbilitiesToSelectFrom() const {
    const AbilityIds owned = GetOwnedAbilities();
    const Trees all = Unit() ? GetAvailableAbilityTrees() : Trees();
    // Relies on the set keeping the order of first insertion. If the trees are A, B, C and the
    // owned abilities come from C, the order becomes C, A, B, as the second insertion adds only
    // what is not there yet.
    OrderedSet<const AbilityTree*> begunFirst;
    for (const AbilityTree* tree : GetSelectedTrees(owned, all)) begunFirst.insert(tree);
    begunFirst.insert(all.begin(), all.end());

    AbilityIds offer;
    for (const AbilityTree* tree : begunFirst) {
        for (const AbilityTreeEntry* entry : tree->GetNextEntriesForSelection(owned)) offer.push_back(entry->abilityId);
        // Tested after a whole tree has been added, so the offer can exceed three: two trees with
        // two entries each give four.
        if (EnoughEntriesToSelect(offer)) return offer;
    }
    Log::Error("Something went wrong! Please fix it!");
    return {};
}

PlayerController::Trees PlayerController::GetAvailableAbilityTrees() {
    const ActionGameMode* mode = ActionGameMode::Current();
    const ActionLevelData* level = mode ? mode->LevelData() : nullptr;
    if (mode && !level) Log::Error("Action level data not initialized yet");

    const AbilitiesTreeConfig& config = *QelvarConfigs::I()->abilityTrees;
    std::vector<std::string> ids = level ? level->availableAbilityTrees : std::vector<std::string>();
    // With no level data, or a level that names no trees, all configured trees are used. They are
    // shuffled because the offer is filled from the front; a level's own list keeps its order.
    if (ids.empty()) {
        ids = config.GetTreesIDs();
        ExtensionMethods::Shuffle(ids);
    }
    Trees trees;
    for (const std::string& id : ids)
        if (const AbilityTree* tree = config.GetTree(id)) trees.push_back(tree);
    return trees;
}

PlayerController::Trees PlayerController::GetSelectedTrees(const AbilityIds& a_ownedAbilities, Trees a_allTrees) {
    // Works on the by-value copy, so the caller's list stays whole. The remaining trees keep their
    // order, and with no owned abilities none remain.
    std::erase_if(a_allTrees, [&](const AbilityTree* a_tree) {
        return std::ranges::none_of(a_ownedAbilities, [a_tree](const std::string& a_id) {
            return AbilityTreeStatics::HasAbility(a_tree, a_id);
        });
    });
    return a_allTrees;
}

} // namespace Qelvar
