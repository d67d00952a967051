/*
 * Tries the scenery scripts one by one: doors, rows of spawned objects, the bus, the sky, the
 * camera shake and the rating prompt. Most tests spawn small objects from inline JSON, let time
 * run and then read transforms or counts. The shake and the rating depend on the state of the
 * game, so their tests also start a level or enter the lobby.
 */
#include "framework/core/TeamTag.h"
#include "game/flow/props/BusAnimations.h"
#include "game/flow/props/SpawnObjectsInARow.h"
#include "platform/animation/Animator.h"
#include "platform/render/Skybox.h"
#include "platform/scene/Scenes.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/Near.h"
#include "tools/drive/Sight.h"

namespace Tests {
namespace {

using namespace Qelvar;

class PropsTest : public GameTest {};

// Runs as a task of the bus and sets the flag once BeginPlay has finished. The flag is the
// caller's, so it must outlive the task.
Task<> Ride(Ref<BusAnimations> a_bus, float a_share, bool* o_done) {
    co_await a_bus->BeginPlay(a_share);
    *o_done = true;
}

TEST_F(PropsTest, DoorsStayOpenUntilTheLastOneInsideHasLeftOrIsGone) {
    Spawn(
        R"({ "layer": "Doors", "components": { "CircleCollider": { "m_radius": 2 }, "DoorOpenCloseTrigger": { "m_doors": ["Leaf"] } },
               "children": { "Leaf": { "components": { "DoorOpenClose": { "m_openCloseAngles": [90, 0] } } } } })");
    const auto leafAfter = [this](float a_seconds) {
        RunFor(a_seconds);
        // Turns the leaf's own x axis into the world: (0, 1, 0) means open at 90 degrees, (1, 0,
        // 0) means closed at 0.
        return Named("Leaf").GetTransform().Rotation() * Vec3(1, 0, 0);
    };
    const char* walker = R"({ "layer": "SubjectsAllies", "components": { "CircleCollider": {} } })";
    const Object& first = Spawn(walker);
    Object& second = Spawn(walker);
    EXPECT_THAT(leafAfter(0.6F), Near({0, 1, 0}));
    first.GetTransform().SetPosition({9, 0, 0});
    EXPECT_THAT(leafAfter(0.6F), Near({0, 1, 0}));
    // The second walker is destroyed inside the trigger and never walks out, and the doors must
    // take that as leaving too.
    second.Destroy();
    EXPECT_THAT(leafAfter(0.6F), Near({1, 0, 0}));
}

TEST_F(PropsTest, ARowIsLaidStepByStepOnItsInstigatorsSideAndStopsWithIt) {
    // The Timer serves as a marker by which FindAll finds the spikes.
    WriteContent("templates/Spike.json", R"({ "components": { "Timer": {}, "TeamTag": {} } })");
    Object& instigator = Spawn(R"({ "components": { "TeamTag": { "teamId": 2 } } })");
    auto& row = Spawn(R"({ "position": [1, 1, 0] })").AddComponent<SpawnObjectsInARow>();
    const auto spikes = [] {
        std::vector<float> places;
        for (const Timer* spike : Scenes::FindAll<Timer>()) {
            EXPECT_EQ(spike->GetComponent<TeamTag>()->teamId, 2);
            places.push_back(spike->GetTransform().Position().x);
        }
        return places;
    };
    row.BeginPlay("Spike", 3, 1.5F, 0.2F, {1, 0}, &instigator);
    RunFor(0.3F);
    // With 0.2 seconds between steps, the spikes at 0 and 0.2 seconds are there after 0.3. They
    // stand at 1 and 1 + 1.5; the third follows at 4.
    EXPECT_THAT(spikes(), ElementsAre(1, 2.5F));
    RunFor(1);
    EXPECT_THAT(spikes(), ElementsAre(1, 2.5F, 4));

    row.BeginPlay("Spike", 3, 1.5F, 0.2F, {1, 0}, &instigator);
    RunFor(0.1F);
    instigator.Destroy();
    RunFor(1);
    // The second row had laid one spike when its instigator went, so 3 + 1 remain.
    EXPECT_EQ(spikes().size(), 4);
}

TEST_F(PropsTest, TheBusIsWaitedForItsShareOfTheClipInScaledTime) {
    Object& bus = Spawn(R"({ "extends": "props/bus" })");
    bool done = false;
    bus.StartTask(Ride(bus.GetComponent<BusAnimations>(), 0.5F, &done));
    const float clip = bus.GetComponent<Animator>()->StateLength();
    // A whole clip's length passes at a scale of 0 and must not count. After that 0.4 of the clip
    // is short of the awaited 0.5, and 0.4 + 0.2 is past it.
    Time::SetScale(0);
    RunFor(clip);
    Time::SetScale(1);
    RunFor(clip * 0.4F);
    EXPECT_FALSE(done);
    RunFor(clip * 0.2F);
    EXPECT_TRUE(done);
}

TEST_F(PropsTest, ASkyGivesWayToTheOneThatItReplaced) {
    Spawn(R"({ "components": { "Camera": {} } })");
    const Asset<Skybox> before = Skybox::Current();
    Object& sky = Spawn(R"({ "components": { "SetSkyboxMaterial": { "m_skyboxMaterial": "day" } } })");
    EXPECT_NE(Skybox::Current(), before);
    sky.SetActive(false);
    EXPECT_EQ(Skybox::Current(), before);
}

TEST_F(PropsTest, AShakeIsFeltEvenOffScreenButOnlyInAModeThatHasStarted) {
    const auto& haptics = Haptics::Provide<FakeHaptics>();
    const char* blast = R"({ "position": [99, 99, 0], "components": { "CameraShakeTrigger": {} } })";
    Spawn(blast);
    StartLevel();
    Spawn(blast);
    Frames(5);
    // Of the two blasts only the one spawned after StartLevel is felt, although both lie at (99,
    // 99).
    EXPECT_EQ(haptics.impacts, 1);
}

TEST_F(PropsTest, ARatingIsAskedForOnlyAfterTheFirstWin) {
    for (const int won : {0, 1}) {
        // Launches anew for each value, so that the prompt of one round cannot show in the other.
        Launch();
        GameInstance::AddItem({"LEVEL", "INDEX", won});
        EnterLobby();
        RunFor(3);
        EXPECT_EQ(Drive::Sight::IsVisible("RateYes"), won == 1);
    }
}

} // namespace
} // namespace Tests
