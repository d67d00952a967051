/*
 * Pins down when objects and components are created, started, updated and destroyed, alone and
 * across scene loads. Diarist components append their callbacks to the Diary held in the engine's
 * state, and the tests compare that text, so the expected strings are the exact order of events. A
 * reaction registered with When runs inside the matching callback, which lets a test destroy,
 * spawn or load at that very moment.
 */
#include "platform/scene/Scenes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listener.h"

namespace Tests {
namespace {

using namespace Platform;

/// What the diarists saw, and what a test wants done when one of them sees something.
struct Diary {
    std::string text;
    // Keyed by entry, such as "A.update", and run again whenever that entry is written.
    std::map<std::string, std::function<void(Object&)>> reactions;
};

// Empties the text but leaves the reactions in place, so a test can discard its setup entries and
// go on.
std::string TakeDiary() {
    return std::exchange(EngineState<Diary>().text, "");
}

struct Diarist final : Component {
    void OnCreate() override { Write("create"); }
    void OnEnable() override { Write("enable"); }
    void OnStart() override { Write("start"); }
    void OnUpdate(float /*a_deltaTime*/) override { Write("update"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    void OnEvent() { Write("event"); }

    void Write(std::string_view a_what) {
        auto& diary = EngineState<Diary>();
        const std::string entry = fmt::format("{}.{}", GetObject().Name(), a_what);
        diary.text += entry + ' ';
        // The reaction must come last: it may destroy this component, so nothing after it may
        // touch the members.
        if (const auto reaction = diary.reactions.find(entry); reaction != diary.reactions.end())
            reaction->second(GetObject());
    }

    AUTHORED_FIELDS(Diarist, Component)
};

REGISTER_COMPONENT(Diarist)

Task<> SpawnPair(Placement a_placement = {}) {
    // A null result means that nothing was spawned, as when the parent is gone.
    const Object* made = co_await InstantiateAsync("A", a_placement);
    EngineState<Diary>().text += made ? "made " : "none ";
}

class Lifetimes : public EngineTest {
protected:
    Lifetimes() {
        // B begins inactive, so it gets its create with A but no enable or start until something
        // activates it.
        WriteContent("templates/A.json", R"({"components": {"Diarist": {}},
                                             "children": {"B": {"active": false, "components": {"Diarist": {}}}}})");
        WriteContent("scenes/New.json", R"({"components": {"Diarist": {}}})");
    }

    static void When(const std::string& a_entry, std::function<void(Object&)> a_reaction) {
        EngineState<Diary>().reactions[a_entry] = std::move(a_reaction);
    }

    // Create and enable are written before this returns; start waits for the next frame.
    static Object& Make(std::string a_name, Object* a_parent = nullptr) {
        return Object::Create(std::move(a_name), a_parent).AddComponent<Diarist>().GetObject();
    }
};

TEST_F(Lifetimes, CallbacksComeInOrderAndStartOnlyOnce) {
    // With time stopped, starts and updates must still come.
    Time::SetScale(0);
    Scenes::Owner().StartTask(SpawnPair());
    EXPECT_EQ(TakeDiary(), "");
    Frames();
    EXPECT_EQ(TakeDiary(), "A.create B.create A.enable made A.start A.update ");

    Object& object = *Scenes::Roots().front();
    object.SetActive(false);
    // A is inactive here, so B's enable must wait until A comes back on the next line. A has
    // already started and gets no second start.
    object.FindChild("B")->SetActive(true);
    object.SetActive(true);
    Frames();
    EXPECT_EQ(TakeDiary(), "A.disable A.enable B.enable B.start A.update B.update ");
}

TEST_F(Lifetimes, DestroyStopsPlayAtOnceAndRefsAtTheEndOfTheFrame) {
    Make("A");
    const Ref victim = &Make("B");
    When("A.update", [&](Object&) {
        // B is due later in the same frame and has started, yet must not update any more. Its Ref
        // stays valid until the destroy callback is over.
        if (victim) victim->Destroy();
    });
    When("B.destroy", [&](Object&) { EXPECT_TRUE(victim); });
    TakeDiary();
    Frames();
    EXPECT_EQ(TakeDiary(), "A.start B.start A.update B.disable B.destroy ");
    EXPECT_TRUE(victim.Expired());

    // A new object in the same slot must not bring the old Ref back to life.
    Make("Reuses the slot");
    EXPECT_FALSE(victim);
}

TEST_F(Lifetimes, AnyCallbackMayDestroyItsOwnObject) {
    for (const bool immediate : {false, true}) {
        for (const char* callback : {"create", "enable", "start", "update", "event", "disable", "destroy"}) {
            const int before = Tracked::LiveCount();
            EngineState<Diary>().reactions.clear();
            // Even after DestroyImmediate the object must stay readable until its callback
            // returns, which the check of its name proves.
            When(fmt::format("A.{}", callback), [immediate](Object& a_object) {
                immediate ? a_object.DestroyImmediate() : a_object.Destroy();
                EXPECT_EQ(a_object.Name(), "A");
            });
            Event<> event;
            const Ref object = Instantiate("A");
            // The object may already be gone if it destroyed itself in create or enable, hence the
            // test here and before the last Destroy.
            if (object) event.Add(object->GetComponent<Diarist>(), &Diarist::OnEvent);
            Frames();
            event.Raise();
            if (object) object->Destroy();
            Frames();

            const std::string diary = TakeDiary();
            EXPECT_NE(diary.find("A.destroy"), std::string::npos) << callback;
            // The first and last match coincide only when destroy was written exactly once, so
            // destroying again must not repeat it.
            EXPECT_EQ(diary.find("A.destroy"), diary.rfind("A.destroy")) << callback;
            if (immediate) EXPECT_EQ(Tracked::LiveCount(), before) << callback;
        }
    }
}

TEST_F(Lifetimes, NothingIsBornOrMovedUnderADestroyedParent) {
    Object& parent = Object::Create("Parent");
    const Ref orphan = &Object::Create("Orphan");
    Scenes::Owner().StartTask(SpawnPair({.parent = &parent}));
    parent.Destroy();
    // The parent is marked as destroyed but exists until the end of the frame, so the reference is
    // still usable. The orphan shares the parent's end.
    orphan->SetParent(&parent);
    Frames();
    EXPECT_EQ(TakeDiary(), "none ");
    EXPECT_FALSE(orphan);
}

TEST_F(Lifetimes, ASceneLoadEndsTheOldSceneWholeBeforeTheNewOneBegins) {
    const Ref first = &Make("Old");
    Make("Other");
    // Kept is a child of Old and must survive although its parent does not.
    Make("Kept", first.Get()).KeepAcrossScenes();
    Frames();
    // Runs in the middle of the teardown. Old has had its destroy but its Ref must still hold, and
    // what is made here belongs to the old scene: Late ends before New begins, and the task never
    // writes "made".
    When("Other.destroy", [&](Object&) {
        EXPECT_TRUE(first);
        Make("Late");
        Scenes::Owner().StartTask(SpawnPair());
    });
    const Listener listener(Scenes::ActiveSceneChanged(), [] { EngineState<Diary>().text += "changed "; });
    first->StartTask(SpawnPair());
    // The full load drops this pending one, so New is created once.
    Scenes::Owner().StartTask(Scenes::LoadAdditive("New"));
    Scenes::Load("New");
    TakeDiary();

    Frames();
    EXPECT_EQ(TakeDiary(), "Old.disable Other.disable Old.destroy Other.destroy Late.create Late.enable Late.disable "
                           "Late.destroy New.create New.enable changed New.start Kept.update New.update ");
    EXPECT_EQ(TaskOwner::LiveTaskCount(), 0);

    Scenes::Owner().StartTask(Scenes::LoadAdditive("New"));
    Scenes::Load("Nowhere");
    Frames();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Nowhere")));
    // A load that fails leaves the scene alone and lets the additive load finish: the roots are
    // Kept, New and the second New.
    EXPECT_EQ(Scenes::Roots().size(), 3U);
    EXPECT_EQ(listener.Count(), 1);
}

TEST_F(Lifetimes, TheLastLoadWinsAndOnlyASurvivorsLoadsFinishInTheNewScene) {
    WriteContent("scenes/Other.json", R"({"components": {"Diarist": {}}})");
    Object& kept = Make("Kept");
    kept.KeepAcrossScenes();
    // This task and the Owner's end with the old scene. Just one "made" is expected, from the task
    // of Kept.
    Make("Old").StartTask(SpawnPair());
    Scenes::Owner().StartTask(SpawnPair());
    kept.StartTask(SpawnPair());
    kept.StartTask(Scenes::LoadAdditive("New"));
    const Listener listener(Scenes::ActiveSceneChanged(), [] { EngineState<Diary>().text += "changed "; });
    Scenes::Load("New");
    Scenes::Load("Other");
    When("Other.create", [](Object&) { Scenes::Load("New"); });
    TakeDiary();

    // The first request never takes effect; the additive load comes after the change, and raises no notification.
    Frames();
    EXPECT_EQ(TakeDiary(), "Old.disable Old.destroy Other.create Other.enable changed A.create B.create A.enable made "
                           "New.create New.enable Kept.start Other.start A.start New.start Kept.update Other.update "
                           "A.update New.update ");
    // A load asked for while one takes effect waits for the next frame, and ends what the survivor's loads brought.
    Frames();
    // B has no disable because it was never enabled, but it does get its destroy.
    EXPECT_EQ(TakeDiary(), "Other.disable A.disable New.disable Other.destroy A.destroy B.destroy New.destroy "
                           "New.create New.enable changed New.start Kept.update New.update ");
    EXPECT_EQ(listener.Count(), 2);
    EXPECT_EQ(Scenes::ActiveName(), "New");
    EXPECT_EQ(TaskOwner::LiveTaskCount(), 0);
}

TEST_F(Lifetimes, AChildFollowsItsParentAndCanKeepItsPlaceWhenMoved) {
    Object& parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 0, 90], "scale": 2,
                               "children": {"Child": {"position": [1, 0, -1]}}})");
    Transform& child = parent.FindChild("Child")->GetTransform();
    // Scale, then turn, then move: (1, 0, -1) becomes (2, 0, -2), then (0, 2, -2), then (10, 2,
    // -2).
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 2, -2)), 1e-5);

    const std::uint32_t revision = child.Revision();
    parent.GetTransform().SetPosition({0, 0, 0});
    // A child's revision must change when only its parent moves, or whoever compares revisions
    // would keep a stale place.
    EXPECT_NE(child.Revision(), revision);
    // Without a parent, the local values must take over the world ones, including the parent's
    // scale of 2.
    child.GetObject().SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 2, -2)), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

} // namespace
} // namespace Tests
