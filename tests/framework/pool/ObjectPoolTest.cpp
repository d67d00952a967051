/*
 * Exercises the object pool through scenes built from JSON. The fixture writes three templates,
 * SpawnPools puts a manager with the given pool records and a camera into the scene, and the
 * static Get asks that manager for the tag FX. Objects go back through CustomDestroy or when their
 * lifetime ends, and a following Get shows what the pool still has to give. Get reaches the
 * manager through a static call, so SpawnPools has to run before it can return an object.
 */
#include "framework/pool/TheObjectPool.h"

#include "framework/core/CustomDestroy.h"
#include "framework/pool/PoolExtensionMethods.h"
#include "tests/support/FrameworkTest.h"

namespace Tests {
namespace {

using namespace Corvel;

using ExtensionMethods::CustomDestroy;

class UseCounter final : public Component, public IPoolObject {
public:
    void PoolBeginPlay() override { ++begun; }
    void PoolEndPlay() override { ++ended; }

    int begun = 0;
    int ended = 0;
};

class ObjectPool : public FrameworkTest {
protected:
    ObjectPool() {
        WriteContent("templates/A.json", R"({"components": {"PoolObject": {}}})");
        WriteContent("templates/B.json", R"({"components": {"PoolObject": {"lifetime": 2}}})");
        WriteContent("templates/Plain.json", R"({"components": {"Lifetime": {"lifetime": 2}}})");
    }

    // The text goes into the m_pools array as it is, so it may hold several JSON records separated
    // by commas. Doubled braces stand for single ones in the fmt format string.
    void SpawnPools(std::string_view a_pools) {
        Spawn(fmt::format(R"({{"components": {{"TheObjectPool": {{"m_pools": [{}], "m_sceneObjects": ["Eye"]}}}},
            "children": {{"Eye": {{"position": [0, 0, -20], "components": {{"Camera": {{}}}}}}}}}})",
                          a_pools));
    }

    static Object* Get() { return TheObjectPool::Get("FX", false); }
};

TEST_F(ObjectPool, ALimitedPoolHandsOutOnlyWhatCameBackAndQueuesItOnce) {
    SpawnPools(R"({"tag": "FX", "prefabs": ["A"], "size": 2})");
    Object* first = Get();
    const auto& uses = first->AddComponent<UseCounter>();
    const Object* container = first->Parent();
    // Moved away from the pool's container, so that the parent check below proves that the return
    // puts it back.
    first->SetParent(&Object::Create("Holder"));
    EXPECT_NE(Get(), nullptr);
    EXPECT_EQ(Get(), nullptr);

    CustomDestroy(first);
    // The repeated call must neither queue the object a second time nor send another PoolEndPlay.
    CustomDestroy(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->Parent(), container);

    EXPECT_EQ(TheObjectPool::Get("FX", {1, 2, 0}, glm::identity<Quat>(), true), first);
    EXPECT_EQ(first->GetTransform().Position(), Vec3(1, 2, 0));
    // The counter was added after the first hand-out, so begun counts just the second one, and
    // ended is 1 although CustomDestroy ran twice.
    EXPECT_EQ(std::pair(uses.begun, uses.ended), std::pair(1, 1));

    PoolExtensionMethods::PoolSetActive(first, false);
    EXPECT_FALSE(first->IsActive());
    // Null shows two things: PoolSetActive with false does not put the object back in the queue,
    // and the double return above left no second entry.
    EXPECT_EQ(Get(), nullptr);
}

TEST_F(ObjectPool, ReuseTakesTheNewestObject) {
    SpawnPools(R"({"tag": "FX", "prefabs": ["A"], "size": 3, "resize": "REUSE"})");
    const Object* newest = nullptr;
    for (int i = 0; i < 3; ++i) {
        // A frame passes before each hand-out, so the three objects are taken at different times
        // and one of them is clearly the newest.
        Frames();
        newest = Get();
    }
    EXPECT_EQ(Get(), newest);
    EXPECT_TRUE(newest->IsActive());
}

TEST_F(ObjectPool, GrowsThroughItsTemplatesInTurn) {
    SpawnPools(R"({"tag": "FX", "prefabs": ["A", "B"], "size": 3, "resize": "GROW"})");
    std::string made;
    for (int i = 0; i < 5; ++i) {
        // The templates alternate by id: 0, 2 and 4 are A, 1 and 3 are B. The first three fill the
        // size, and ids 3 and 4 are grown on demand without restarting the turn.
        const Object* object = Get();
        made += fmt::format("{}{} ", object->Name(), object->GetComponent<PoolObject>()->poolId);
    }
    EXPECT_EQ(made, "A0 B1 A2 B3 A4 ");
}

TEST_F(ObjectPool, NeverHandsOutADestroyedObject) {
    SpawnPools(R"({"tag": "FX", "prefabs": ["A"], "size": 2, "resize": "REUSE"})");
    Object* waiting = Get();
    // One object is destroyed while in use and the other while it waits in the queue. REUSE then
    // has no living object to fall back on, so Get gives null.
    Get()->Destroy();
    CustomDestroy(waiting);
    waiting->Destroy();

    EXPECT_EQ(Get(), nullptr);
    EXPECT_THAT(Errors(), ElementsAre("[ERROR] RemoveObjectFromUse:( FX -1"));
}

TEST_F(ObjectPool, BadRecordsAreSkippedAndTheRestIsBuilt) {
    // NONE has no prefabs, BARE uses a template without PoolObject, ZERO has no size, and FX
    // occurs twice. The first FX record wins, hence the name A below.
    SpawnPools(R"({"tag": "NONE", "size": 1}, {"tag": "BARE", "prefabs": ["Plain"], "size": 1},
                  {"tag": "ZERO", "prefabs": ["A"], "resize": "GROW"},
                  {"tag": "FX", "prefabs": ["A"], "size": 1}, {"tag": "FX", "prefabs": ["B"], "size": 1})");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("NONE"), "[ERROR] Missing PoolObject component! BARE"));
    EXPECT_EQ(Get()->Name(), "A");
    EXPECT_FALSE(TheObjectPool::Has("BARE"));

    for (const char* tag : {"", "ZERO", "NONE"}) EXPECT_EQ(TheObjectPool::Get(tag, false), nullptr);
    // The two messages read above do not come back, so Errors() reports what was logged since it
    // was last read. The empty tag and ZERO give null without a message.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Unable to Find Pool with TAG: NONE")));
}

TEST_F(ObjectPool, TimedObjectsGoBackOrAreDestroyedInScaledTime) {
    SpawnPools(R"({"tag": "FX", "prefabs": ["B"], "size": 1})");
    // Ref turns false once its object is destroyed, which a raw pointer could not show. The pooled
    // object is merely switched off and can still be asked.
    const Ref<Object> pooled = Get();
    const Ref<Object> plain = Instantiate("Plain");
    // Both lifetimes are 2. At 1.9 they still run, the second at scale 0 adds nothing, and the
    // last 0.2 brings them to 2.1.
    RunFor(1.9F);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_TRUE(pooled->IsActive() && plain);

    Time::SetScale(1);
    RunFor(0.2F);
    EXPECT_FALSE(pooled->IsActive() || plain);
}

TEST_F(ObjectPool, PlaysEffectsOnlyOnScreenAndFindsSceneObjects) {
    SpawnPools(R"({"tag": "FX", "prefabs": ["A"], "size": 1})");
    // The pool has a single object, so the success of the next call also proves that the refused
    // effect did not use it up.
    EXPECT_EQ(TheObjectPool::PlayVFX("FX", {500, 0, 0}, glm::identity<Quat>()), nullptr);
    EXPECT_NE(TheObjectPool::PlayVFX("FX", {0, 0, 0}, glm::identity<Quat>()), nullptr);
    EXPECT_EQ(TheObjectPool::GetSceneObject("Eye")->Name(), "Eye");
}

TEST_F(ObjectPool, WithoutAManagerNothingIsHandedOutOrTakenBack) {
    EXPECT_EQ(Get(), nullptr);
    Object* stray = Instantiate("A");
    PoolExtensionMethods::PoolDestroy(stray);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("there is no TheObjectPool")));

    CustomDestroy(stray);
    EXPECT_TRUE(stray->IsDestroyed());
    EXPECT_FALSE(TheObjectPool::Exist());
}

} // namespace
} // namespace Tests
