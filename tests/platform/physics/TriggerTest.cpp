/*
 * Checks which colliders tell each other of entering and leaving, and in what order. Put spawns a
 * named object with a collider on a given layer and a TouchLog, which records each event as a
 * line; after some frames the test empties the log with Take and compares it. The onEnter hook
 * lets a test destroy objects in the middle of an event. Both sides of a touch are checked in
 * several cases, as one may vanish before the other is told.
 */
#include "platform/physics/Collider.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

/// Writes down "+name" for each enter and "-name" for each exit, read through a Ref that must still be present.
class TouchLog final : public Component {
public:
    // Empties the log as it reads it, so the next call returns just what has happened since.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& a_other) override {
        // The line is written before the hook runs, because the hook may destroy this object or
        // the other one.
        m_lines.push_back("+" + Ref(&a_other.GetObject())->Name());
        if (onEnter) onEnter(a_other);
    }
    void OnTriggerExit(Collider& a_other) override { m_lines.push_back("-" + Ref(&a_other.GetObject())->Name()); }

    std::vector<std::string> m_lines;
};

/// Flies along X.
class Flight final : public Component {
    void OnUpdate(float a_deltaTime) override {
        // At 20 frames a second this is 6 units a frame, at 60 it is 2.
        GetTransform().SetPosition2D(GetTransform().Position2D() + Vec2(120 * a_deltaTime, 0));
    }
};

class Triggers : public EngineTest {
protected:
    static constexpr std::string_view Circle = R"("CircleCollider": {})";

    // The object is spawned first and moved into place afterwards, before a frame has run. The
    // doubled braces in the format string come out as single ones.
    TouchLog& Put(std::string a_name, std::string_view a_layer, Vec2 a_at, std::string_view a_collider = Circle) {
        Object& object = Spawn(fmt::format(R"({{"layer": "{}", "components": {{{}}}}})", a_layer, a_collider));
        object.SetName(std::move(a_name));
        object.GetTransform().SetPosition2D(a_at);
        return object.AddComponent<TouchLog>();
    }
};

TEST_F(Triggers, OnlyLayersThatMeetTellEachOtherOnce) {
    TouchLog& sight = Put("sight", "PerceptionAllies", {0, 0});
    TouchLog& enemy = Put("enemy", "SubjectsEnemies", {3, 0});
    // The friend stands right on the sight from the start, so its absence from the log is due to
    // its layer alone.
    Put("friend", "SubjectsAllies", {0, 0});
    Frames(2);
    EXPECT_THAT(sight.Take(), IsEmpty());

    // Sixfold, the sight reaches the enemy at 3 but no longer at 4, which gives one enter and one
    // exit.
    sight.GetTransform().SetLocalScale(Vec3(6));
    Frames(3);
    enemy.GetTransform().SetPosition({4, 0, 0});
    Frames(3);
    EXPECT_THAT(sight.Take(), ElementsAre("+enemy", "-enemy"));
    EXPECT_THAT(enemy.Take(), ElementsAre("+sight", "-sight"));
}

TEST_F(Triggers, EveryWayOutOfPlayGivesOneExitThatFrameEvenWhilePaused) {
    const std::function<void(Object&)> ways[] = {
        [](Object& a_it) { a_it.GetComponent<Collider>()->SetEnabled(false); },
        [](Object& a_it) { a_it.SetActive(false); },
        [](Object& a_it) { a_it.Destroy(); },
        [](Object& a_it) { a_it.DestroyImmediate(); },
    };
    TouchLog& zone = Put("zone", "Zones", {0, 0});
    for (const float timeScale : {1.0F, 0.0F}) {
        for (const auto& leave : ways) {
            // Time must run for the unit to enter at all; the pause is set only after the touch
            // has begun.
            Time::SetScale(1);
            const Ref unit = &Put("unit", "SubjectsAllies", {0, 0});
            Frames();
            Time::SetScale(timeScale);
            leave(unit->GetObject());
            Frames();
            EXPECT_THAT(zone.Take(), ElementsAre("+unit", "-unit"));
            // The Ref is empty if the unit was destroyed, and then there is no log to read.
            if (unit) EXPECT_THAT(unit->Take(), ElementsAre("+zone", "-zone"));
            // Further frames must not repeat the exit.
            Frames(2);
            EXPECT_THAT(zone.Take(), IsEmpty());
        }
    }
}

TEST_F(Triggers, AColliderSwitchedOffAndOnMeetsAnewOnceTimeRuns) {
    TouchLog& zone = Put("zone", "Zones", {0, 0});
    Object& unit = Put("unit", "SubjectsAllies", {0, 0}).GetObject();
    Frames();
    // Both switches happen between two frames, yet the old touch must still end. The exit comes
    // even in the pause, while the new enter waits until time runs.
    unit.SetActive(false);
    unit.SetActive(true);
    Time::SetScale(0);
    Frames(2);
    EXPECT_THAT(zone.Take(), ElementsAre("+unit", "-unit"));
    Time::SetScale(1);
    Frames();
    EXPECT_THAT(zone.Take(), ElementsAre("+unit"));
}

TEST_F(Triggers, DestroyingInsideAnEnterKeepsTheOtherSideBalanced) {
    for (const bool selfDestructs : {true, false}) {
        for (const bool zoneActs : {true, false}) {
            const Ref zone = &Put("zone", "Zones", {0, 0});
            const Ref unit = &Put("unit", "SubjectsAllies", {0, 0});
            const Ref actor = zoneActs ? zone : unit;
            // The four rounds cover either side destroying itself or the other from within its own
            // enter. If the zone destroys itself, for instance, the unit must log "+zone" and
            // "-zone", whichever side was told first.
            actor->onEnter = [=](Collider& a_other) {
                (selfDestructs ? actor->GetObject() : a_other.GetObject()).DestroyImmediate();
            };
            Frames(2);
            TouchLog& survivor = zone ? *zone : *unit;
            const std::string gone = zone ? "unit" : "zone";
            EXPECT_THAT(survivor.Take(), ElementsAre("+" + gone, "-" + gone));
            // Clears the scene, or the survivor would touch the objects of the next round.
            survivor.GetObject().DestroyImmediate();
        }
    }
}

TEST_F(Triggers, AFastBulletHitsWhatIsOnItsWayNearestFirstUntilItIsSpent) {
    for (const float fps : {20.0F, 60.0F, 144.0F}) {
        Restart();
        m_fps = fps;
        TouchLog& spared = Put("spared", "SubjectsEnemies", {15, 5});
        // Made before the nearer "first", so hits reported in order of creation would come out
        // wrong. At 0.05 wide it is easily stepped over.
        Put("second", "SubjectsEnemies", {13.5F, 5}, R"("BoxCollider": {"m_size": [0.05, 1]})");
        Put("first", "SubjectsEnemies", {12, 5.5F});
        Put("beside", "SubjectsEnemies", {12, 4.3F});
        // Lies halfway between the origin and the bullet's start at (10, 5). Placing the bullet
        // must not count as flying there.
        Put("between spawn and muzzle", "SubjectsEnemies", {5, 2.5F});
        TouchLog& bullet = Put("bullet", "ProjectilesAllies", {10, 5}, R"("CircleCollider": {"m_radius": 0.1})");
        bullet.GetObject().AddComponent<Flight>();
        // The hits are kept outside the bullet, whose own log goes with it.
        std::vector<std::string> hits;
        bullet.onEnter = [&](Collider& a_other) {
            hits.push_back(a_other.GetObject().Name());
            // At 20 frames a second the first step, from 10 to 16, passes all three targets at
            // once. The destruction must take effect within that step, or "spared" would be hit
            // too.
            if (hits.size() == 2) bullet.GetObject().Destroy();
        };
        RunFor(0.2F);
        EXPECT_THAT(hits, ElementsAre("first", "second")) << fps;
        EXPECT_THAT(spared.Take(), IsEmpty());
    }
}

TEST_F(Triggers, AnIgnoredPairPartsAndLeavesOtherPairsAlone) {
    TouchLog& zone = Put("zone", "Zones", {0, 0});
    TouchLog& ghost = Put("ghost", "SubjectsAllies", {0, 0});
    Frames();
    // The two already touch, so ignoring has to end that touch. The unit comes afterwards to show
    // that the zone still meets others.
    ghost.GetComponent<Collider>()->Ignore(*zone.GetComponent<Collider>());
    Put("unit", "SubjectsAllies", {0, 0});
    Frames(3);
    EXPECT_THAT(zone.Take(), ElementsAre("+ghost", "-ghost", "+unit"));
}

} // namespace
} // namespace Tests
