/*
 * Brings the game to the state that a test asks for and lets the test reach its units and stores.
 * The constructor writes the small content, Launch boots the game on it, and StartLevel,
 * EnterLobby and AddAllies launch first where that has not happened, so changes to the content
 * must come before any of them. Each wait for the game goes through Until, which runs frames and
 * throws when its time is up.
 */
#include "tests/game/support/GameTest.h"

#include "game/combat/population/SubjectsController.h"
#include "game/combat/subjects/Health.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/rooms/RoomsController.h"
#include "platform/scene/Scenes.h"

#include <nlohmann/json.hpp>

namespace Tests {

using namespace Qelvar;

namespace {

constexpr std::string_view TestContent = "tests/game/support/content";

std::string ReadTestFile(std::string_view a_name) {
    return Platform::FolderSource(TestContent).Read(a_name);
}

// A null item counts as 0, so asking for something that was never owned is no error.
int AmountOf(const ItemPtr& a_item) {
    return a_item ? a_item->amount : 0;
}

} // namespace

GameTest::GameTest() {
    // The index decides what is copied: a file that it does not name is not written.
    const std::string index = ReadTestFile(Platform::ContentIndex::FileName);
    for (const std::string_view name : Platform::ContentIndex::Lines(index)) WriteContent(name, ReadTestFile(name));
}

void GameTest::Launch() {
    if (GameInstance::Exist()) return;
    // The fakes are in place before the boot scene loads, so that its code already meets them.
    m_ads = &Advertising::Provide<FakeAdvertising>();
    m_analytics = &Analytics::Provide<FakeAnalytics>();
    Scenes::Load(std::string(Qelvar::Constants::Scene::LOADING));
    Until([] { return GameInstance::Exist() && QelvarConfigs::I(); });
}

void GameTest::Relaunch() {
    Restart();
    Launch();
}

ActionGameMode& GameTest::StartLevel(int a_index) {
    Launch();
    // Selected before any waiting, because the boot scene may go straight to a level on its own.
    GameInstance::SetSelectedLevelIndex(a_index);
    // Without a mode the boot is still choosing the first scene. If that turns out to be a level,
    // it is returned as it is and not loaded a second time.
    if (!GameMode::Exist()) {
        UntilStarted();
        if (ActionGameMode::Current()) return Level();
    }
    GameInstance::LoadScene(Qelvar::Constants::Scene::ACTION);
    UntilStarted();
    return Level();
}

LobbyGameMode& GameTest::EnterLobby() {
    Launch();
    if (GameMode::Exist())
        GameInstance::LoadScene(Qelvar::Constants::Scene::LOBBY);
    else // The boot scene leads there once the first level has been played.
        GameInstance::AddItem({Qelvar::Constants::Item::TYPE_LEVEL, ActionLevelData::ProgressId(0), 0});
    UntilStarted();
    return *Ref(LobbyGameMode::Current());
}

void GameTest::Until(const std::function<bool()>& a_condition, float a_seconds) {
    // The condition is tested before each frame, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts. At 60 frames a second, a limit of 1 second
    // allows 60 frames.
    for (int left = RoundToInt(a_seconds * m_fps); !a_condition(); --left) {
        if (left <= 0) throw std::runtime_error("Waited in vain. Errors: " + testing::PrintToString(Errors()));
        Frames();
    }
}

void GameTest::UntilStarted() {
    // Both parts are needed: during a load, the mode of the scene being left could still count as
    // initialized.
    Until([] { return !GameInstance::IsLoadingScene() && GameMode::Initialized(); });
}

void GameTest::UseLevel(std::string_view a_fields) {
    if (QelvarConfigs::I()) throw std::logic_error("The levels have been loaded already");
    nlohmann::ordered_json level = nlohmann::ordered_json::parse(ReadTestFile("config/levels.json"))["data"][0];
    // A merge patch replaces arrays whole, merges objects member by member and removes a member
    // given as null. The braces are added here, so a caller passes just "duration": 5.
    level.merge_patch(nlohmann::ordered_json::parse(fmt::format("{{ {} }}", a_fields)));
    WriteContent("config/levels.json", fmt::format(R"({{ "data": [{}] }})", level.dump()));
}

void GameTest::AddAllies(int a_count) {
    Launch();
    const SquadDataPtr squad = GameInstance::SquadData();
    for (int i = 0; i < a_count; ++i) {
        SubjectState ally{std::string(Qelvar::Constants::Subject::ALLY)};
        ally.equipmentStore = std::make_shared<ItemStore>();
        // Each ally has a store of its own, filled from the first subject of the squad, which must
        // therefore exist.
        ally.equipmentStore->Add(squad->subjects.front().equipmentStore->Items());
        squad->subjects.push_back(std::move(ally));
    }
    // The slots grow with the squad: two allies add two subjects and an amount of 2.
    GameInstance::AddItem({Qelvar::Constants::Item::TYPE_SQUAD, Qelvar::Constants::Item::ID_SLOT, a_count});
}

Subject& GameTest::SpawnUnit(std::string_view a_id, Vec2 a_position) {
    // The callback shares ownership of this holder, so it can still write to it if it runs after
    // the wait has thrown and this method has been left.
    const auto unit = std::make_shared<Ref<Subject>>();
    TheRoom().SController().SpawnSubject(a_id, Vec3(a_position, 0), [unit](Subject* a_unit) { *unit = a_unit; });
    Until([&] { return *unit && (*unit)->Visual(); }, 1);
    return **unit;
}

void GameTest::Kill(const Subject& a_unit, EPayloadFlags a_flags) {
    const EAttributes tracked = a_unit.GetHealth()->Tracked();
    // Armor and dodge would lessen or avoid the loss, so they are set to 0 first. Then the whole
    // current value is taken: a unit with 30 left gets -30.
    for (const EAttributes protection : {EAttributes::ARMOR, EAttributes::DODGE_CHANCE})
        if (a_unit.Value(protection) != 0)
            a_unit.Attributes()->ApplyAttributeModifier({protection, EModifierType::SET, 0});
    a_unit.Attributes()->ApplyAttributeModifier(
        {tracked, EModifierType::ADD, -a_unit.Value(tracked), a_flags | EPayloadFlags::CLAMP});
}

void GameTest::MoveUnit(const Subject& a_unit, Vec2 a_position) {
    a_unit.GetTransform().SetPosition(Vec3(a_position, 0));
}

Room& GameTest::TheRoom() {
    return *Ref(Mode().RController->GetRoom());
}

int GameTest::Owned(std::string_view a_type, std::string_view a_id) {
    return AmountOf(GameInstance::GetItem(a_type, a_id));
}

int GameTest::InMode(std::string_view a_type, std::string_view a_id) {
    return AmountOf(Mode().Store->Get(a_type, a_id, false));
}

} // namespace Tests
