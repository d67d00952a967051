/*
 * Spawns objects from JSON with ready-made scene components, lets frames or seconds pass, and
 * checks the resulting directions, active state or attribute values. It covers turning, facing the
 * camera, ending an effect and changing attributes on contact. Expected values are picked so that
 * a wrong axis, order or starting moment gives a different result.
 */
#include "framework/core/components/Rotate.h"

#include "framework/attributes/AttributeSet.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Corvel;

using SceneComponents = FrameworkTest;

TEST_F(SceneComponents, RotateAboutOwnOrWorldAxesAndOnlyInRealTimeWhilePaused) {
    // a_fields is placed inside the Rotate object after RotateSpeed, so it must be bare JSON
    // members and not empty, or a trailing comma would remain.
    const auto turning = [&](std::string_view a_fields) {
        return &Spawn(
                    fmt::format(
                        R"({{"rotation": [90, 0, 0], "components": {{"Rotate": {{"RotateSpeed": [0, 0, 90], {}}}}}}})",
                        a_fields))
                    .GetTransform();
    };
    const Transform* self = turning(R"("ignoreTimescale": true)");
    const Transform* world = turning(R"("ignoreTimescale": true, "Space": "WORLD")");
    const Transform* scaled = turning(R"("ignoreTimescale": false)");
    Time::SetScale(0);
    RunFor(1);

    // One real second at 90 degrees per second is a quarter turn. The object is tilted 90 degrees
    // about X, so its own Z axis carries right to world Z, while the world's Z axis carries it to
    // Y. The scaled one stands still at scale 0.
    EXPECT_THAT(self->Right(), Near({0, 0, 1}));
    EXPECT_THAT(world->Right(), Near({0, 1, 0}));
    EXPECT_THAT(scaled->Right(), Near({1, 0, 0}));
}

TEST_F(SceneComponents, TurnOnceAtStartOrFollowACameraThatComesLater) {
    const Object& once = Spawn(R"({"components": {"RotateOnStart": {"Angles": [0, 0, 90]}}})");
    const Object& billboard = Spawn(R"({"components": {"FaceToCamera": {}}})");
    // Spawned after the billboard, which must pick it up later; the tilt keeps the two from
    // matching by default.
    const Object& camera = Spawn(R"({"rotation": [-30, 0, 0], "components": {"Camera": {}}})");
    Frames(3);

    // Three frames have passed: turning on each of them would give 270 degrees and point down
    // instead.
    EXPECT_THAT(once.GetTransform().Right(), Near({0, 1, 0}));
    EXPECT_THAT(billboard.GetTransform().Forward(), Near(camera.GetTransform().Forward()));
}

TEST_F(SceneComponents, EndAnEffectAfterItsPlayCountedFromTheLastEnabling) {
    // Two seconds at double speed play for 1 s, and the delay makes it 1.5 s.
    Object& effect = Spawn(R"({"components": {"ParticleSystem": {"m_simulationSpeed": 2, "m_emission": {"duration": 2}},
                                              "DestroyOrDisableAfterPlay": {"PS": ".", "Delay": 0.5}}})");
    RunFor(1);
    effect.SetActive(false);
    // Restarts the count: active at 1.4 s, off at 1.6 s. Counting on from the spawn would end it
    // 0.5 s after this line.
    effect.SetActive(true);
    RunFor(1.4F);
    EXPECT_TRUE(effect.IsActive());
    RunFor(0.2F);
    EXPECT_FALSE(effect.IsActive());
}

TEST_F(SceneComponents, ATriggerModifiesWhatEntersItExceptWhatItIgnores) {
    const Object& root = Spawn(R"({"components": {"IgnoreCollisions2D": {"IgnoreUs": ["Area", "Owner"]}}, "children": {
        "Area": {"layer": "Zones", "components": {"CircleCollider": {},
                 "ApplyAttributeMFsOnTrigger2D": {"m_mfs": ["6|ADD|-2", "6|MULTIPLY|0.5"]}}},
        "Owner": {"layer": "SubjectsAllies", "components": {"CircleCollider": {}, "AttributeSet": {}}},
        "Visitor": {"layer": "SubjectsAllies", "components": {"CircleCollider": {}, "AttributeSet": {}}}}})");
    const std::vector sets = root.GetComponentsInChildren<AttributeSet>();
    // Done before any frame runs, so the attributes exist when the colliders first touch. The
    // fields are id, minimum, maximum and value.
    for (AttributeSet* set : sets) set->AddAttribute({6, 0, 10, 10});
    Frames(3);

    EXPECT_EQ(sets[0]->GetAttributeValue(6), 10);
    // Modifiers apply in list order: (10 - 2) × 0.5 = 4, where the reverse would give 3. The
    // ignored Owner keeps its 10.
    EXPECT_EQ(sets[1]->GetAttributeValue(6), 4);
}

} // namespace
} // namespace Tests
