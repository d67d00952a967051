/*
 * Turns the saved squad record into units in the scene, then writes the result back into that
 * record. BeginPlay drives it: SpawnSquadUnit appends each unit to m_subjects and its controller
 * to m_subjectsAbilities, and the steps for positions, might and body effects walk those lists, so
 * they have to come after the spawning. Record and unit share one item store, which is how the two
 * are matched again on saving. A support unit takes the same spawn path later, but its state is
 * not added to m_data here.
 */
#include "framework/audio/Audio.h"
#include "framework/core/Lists.h"
#include "framework/core/Numbers.h"
#include "framework/effects/EffectsController.h"
#include "game/combat/abilities/AbilitiesConfig.h"
#include "game/combat/abilities/AbilitiesController.h"
#include "game/combat/movement/AISubjectMove.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/config/SubjectsConfig.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentStore.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/statics/AttributeReads.h"
#include "game/ui/hud/squad/UIActionSquadSubjects.h"
#include "platform/scene/Scenes.h"

namespace Qelvar {

// How the squad comes together. What happens to it in play is in Squad.cpp.

Task<> Squad::BeginPlay(Vec3 a_playerPos) {
    m_data = GameInstance::SquadData();
    m_subjects.clear();
    if (!m_data) co_return;

    // Holds the place and state of each member that did not spawn, because UpdateData rebuilds the
    // list from units alone. With A, B, C saved and B failing, the rebuilt list is A, C, and
    // inserting B at 1 gives A, B, C. The places are noted in ascending order, so each insert
    // finds the earlier gaps already filled.
    std::vector<std::pair<std::size_t, SubjectState>> unspawned;
    for (std::size_t i = 0; i < m_data->subjects.size(); ++i) {
        m_data->subjects[i].xPos = a_playerPos.x;
        m_data->subjects[i].yPos = a_playerPos.y;
        if (!co_await SpawnSquadUnit(m_data->subjects[i])) unspawned.emplace_back(i, m_data->subjects[i]);
    }
    const std::size_t savedCount = m_data->subjects.size();
    const int spawnedCount = Size();
    co_await FillSquadSlots();
    // The record grew but the unit count did not, so the recruit failed to spawn. Its equipment
    // has already left the inventory, so dropping its state here would lose those items.
    if (m_data->subjects.size() > savedCount && Size() == spawnedCount)
        unspawned.emplace_back(savedCount, m_data->subjects.back());
    UpdateSquadUnitsFollowPositions();

    m_data->UpdateData(m_subjects);
    // A member that could not be spawned keeps its place and its equipment.
    for (const auto& [index, state] : unspawned)
        m_data->subjects.insert(m_data->subjects.begin() + static_cast<std::ptrdiff_t>(index), state);
    GameInstance::Save();

    ToggleSubsToActionGameMode(true);
    ToggleSubsToReviveTimers(true);
    // Measured before the body effects are activated, so they have no part in the base. The
    // assignment to m_might comes after them and raises no e_onSquadMightChange.
    m_baseMight = GetBaseSquadMight();
    ApplySquadSubjectBodyEffects();
    m_might = m_baseMight;
}

// The state is taken by value because the coroutine suspends while the template loads, and a
// reference into the member list could dangle if that list grew meanwhile. A unit enters
// m_subjects only once its record, its object and its Subject component have all been found.
Task<Subject*> Squad::SpawnSquadUnit(SubjectState a_state) {
    const SubjectDataPtr record = QelvarConfigs::I()->subjects->Get(a_state.id, true);
    if (!record) co_return nullptr;
    const Object* object = co_await InstantiateAsync(record->TemplateAddress(),
                                                     {&GetObject(), Vec3(a_state.xPos, a_state.yPos, 0), NoRotation});
    auto* subject = object ? object->GetComponent<Subject>() : nullptr;
    if (!subject) co_return nullptr;

    subject->BeginPlay(record, a_state.equipmentStore);
    m_subjects.emplace_back(subject);
    if (AbilitiesController* abilities = AbilitiesOf(subject)) {
        m_subjectsAbilities.emplace_back(abilities);
        abilities->BeginPlay(*subject);
    }
    ToggleSubsToSquadSubjectEvents(true, *subject);
    co_return subject;
}

Task<> Squad::FillSquadSlots() {
    using enum EquipmentData::EType;
    const ItemPtr slots = GameInstance::GetItem(Constants::Item::TYPE_SQUAD, Constants::Item::ID_SLOT);
    if (!slots) co_return;
    if (slots->amount > Constants::Squad::MAX_SQUAD_SIZE)
        co_return Log::Error("Squad size exceeds the squad size limit!");
    // A spare body is the one piece a recruit can't do without; a missing gun type is just skipped
    // below.
    if (std::ssize(m_data->subjects) >= slots->amount || GameInstance::GetEquipment(BODY, false).empty()) co_return;

    const SubjectState recruit{std::string(Constants::Subject::ALLY), 0, 0, std::make_shared<ItemStore>()};
    for (const EquipmentData::EType type : {BODY, GUN_MELEE, GUN_RANGE}) {
        const std::vector<Item> spares = GameInstance::GetEquipment(type, false);
        if (spares.empty()) continue;
        Item piece = ExtensionMethods::Random(spares);
        // Takes a single piece from the stack: the recruit receives one and RemoveItem takes the
        // same one out of the inventory.
        piece.amount = 1;
        recruit.equipmentStore->Add(piece);
        GameInstance::RemoveItem(piece);
    }
    // The copy in the record and the one passed to the spawn point to the same store, so
    // UpdateData can recognise the unit.
    m_data->subjects.push_back(recruit);
    GameInstance::NewSquadSubject() = co_await SpawnSquadUnit(recruit);
}

Task<> Squad::SpawnSquadSupportUnitCoroutine(int a_index) {
    if (!GetSubject(0)) co_return;
    const Vec3 position = GetSubject(0)->GetTransform().Position();
    Subject* unit = co_await SpawnSquadUnit(
        {std::string(Constants::Subject::ALLY), position.x, position.y, SupportLoadout(a_index)});
    if (!unit) co_return;

    AddSubjectReviveTimer(*unit);
    UpdateSquadUnitsFollowPositions();
    if (auto* cards = Scenes::Find<UIActionSquadSubjects>()) cards->AddNewSubjectForTracking(*unit);
    // The leader is looked up again because the spawn above suspended, and a pointer taken before
    // it might no longer hold.
    const AbilitiesController* leader = AbilitiesOf(GetSubject(0));
    if (AbilitiesController* abilities = leader ? AbilitiesOf(unit) : nullptr) {
        for (const std::string& id : leader->GetSelectedAbilities()) {
            const AbilityDataPtr record = QelvarConfigs::I()->abilities->Get(id, false);
            if (record && !record->IsForLeaderOnly()) abilities->ApplyAbility(id);
        }
    }
    Audio::PlaySound(Constants::Sound::SWOOSH_SUCCESS);
}

// Makes a new store on each call, so two units with the same index don't share equipment. An index
// outside the authored list logs an error and still yields a full fixed loadout.
ItemStorePtr Squad::SupportLoadout(int a_index) const {
    using namespace Constants::Item;
    auto store = std::make_shared<ItemStore>();
    if (a_index >= 0 && a_index < std::ssize(m_supportUnits)) {
        store->Add(m_supportUnits[a_index].items);
        return store;
    }
    Log::Error("Unable to find data for support unit!");
    store->Add({TYPE_EQUIP_BODY, "C_SOLDIER", 1});
    store->Add({TYPE_EQUIP_GUN_MELEE, "GM_MACHETE", 1});
    store->Add({TYPE_EQUIP_GUN_RANGE, "GR_AUTORIFFLE", 1});
    return store;
}

void Squad::UpdateSquadUnitsFollowPositions() {
    // Starts at 1 because the leader is the centre of the ring. Each ally is moved to its place at
    // once and then told to hold the same offset from the leader. The offsets depend on the
    // squad's size, so the whole ring is laid out again after a unit joins.
    for (int i = 1; i < Size(); ++i) {
        auto* follow = m_subjects[i]->GetComponent<AISubjectFollowTheTarget>();
        if (!follow) {
            Log::Error("Unable to find AISubjectBrain_Ally Component!");
            continue;
        }
        Transform& leader = m_subjects.front()->GetTransform();
        const Vec3 offset = GetAllyPlayerFollowOffset(i, Size());
        follow->GetTransform().SetPosition(leader.Position() + offset);
        follow->SetAim(&leader, offset, 0);
    }
}

// Divides the full circle among the allies, so the count must be at least 2; the caller's loop
// ensures that. Five subjects mean four allies at 90, 180, 270 and 360 degrees. A lone ally gets
// 360, which with a radius of 2 is the offset (0, -2).
Vec3 Squad::GetAllyPlayerFollowOffset(int a_index, int a_subjectsCount) const {
    const float degrees = 360 / static_cast<float>(a_subjectsCount - 1) * static_cast<float>(a_index);
    return {ExtensionMethods::Rotate({0, -1}, degrees) * m_scatterRadius, 0};
}

void Squad::ApplySquadSubjectBodyEffects() {
    if (!GameMode::Is(GameMode::EType::ACTION)) return;
    for (const Subject* member : Live(m_subjects)) {
        const ItemPtr body =
            member->Equipment() ? member->Equipment()->GetEquippedItem(EquipmentData::EType::BODY) : nullptr;
        const EquipmentDataPtr record =
            body ? QelvarConfigs::I()->equipment->Get(EquipmentData::EType::BODY, body->id, false) : nullptr;
        if (!record || record->payload.empty()) continue;
        // Each body's effect goes to every controller in the squad, not just its wearer's: three
        // such bodies and three controllers make nine activations.
        for (AbilitiesController* abilities : Live(m_subjectsAbilities))
            abilities->ActivateEffect(record->payload, &GetObject());
    }
}

// With a coefficient of 0.5, a leader of 10 and two allies of 8 give 10 + 4 + 4 = 18.
float Squad::GetBaseSquadMight() const {
    float might = 0;
    for (const Subject* member : Live(m_subjects))
        might +=
            (member->Type() == Subject::EType::ALLY ? m_allyMightCoef : 1) * QelvarStatics::GetSubjectMight(*member);
    return might;
}

} // namespace Qelvar
