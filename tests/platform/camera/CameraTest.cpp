/*
 * Checks where world points land in the picture as the camera is steered by virtual cameras. The
 * fixture spawns a camera with a director, a virtual camera that follows the hero, and a second
 * one with a low priority and its own lens. Tests move targets or change priorities, run frames,
 * and then project points through Seen to learn where the camera stands. Nothing moves until
 * frames have run, so a projection taken straight after a change still shows the old view.
 */
#include "platform/camera/Camera.h"

#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Platform;

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        m_follow.Track(&m_hero);
        Frames();
    }

    // Drops the depth, so that Near compares the place in the picture alone.
    Vec3 Seen(Vec3 a_world) const { return {Vec2(m_camera.WorldToViewport(a_world)), 0}; }

    static constexpr Vec3 Middle{0.5F, 0.5F, 0};

    // Must stay the first of these members: they are initialised in the order of declaration, and
    // the three after it are looked up in this rig. The noise starts disabled so that it does not
    // disturb the other tests.
    Object& m_rig = Spawn(R"({"children": {
        "Camera": {"components": {"Camera": {}, "CameraDirector": {"m_blendTime": 1}}},
        "Follow": {"components": {"VirtualCamera": {"m_priority": 100}, "CameraNoise": {"enabled": false}}},
        "Hint": {"components": {"VirtualCamera": {"m_lens": {"fieldOfView": 36}}}}}})");
    Camera& m_camera = *m_rig.GetComponentInChildren<Camera>();
    VirtualCamera& m_follow = *m_rig.FindChild("Follow")->GetComponent<VirtualCamera>();
    VirtualCamera& m_hint = *m_rig.FindChild("Hint")->GetComponent<VirtualCamera>();
    Transform& m_hero = Object::Create("Hero").GetTransform();
};

TEST_F(CameraTest, ShowsXToTheRightAndYAndHeightUpwards) {
    EXPECT_THAT(Seen(Vec3(0)), Near(Middle));
    EXPECT_GT(Seen({1, 0, 0}).x, 0.5F);
    EXPECT_GT(Seen({0, 1, 0}).y, 0.5F);
    // Height points along negative z, so -1 is above the ground.
    EXPECT_GT(Seen({0, 0, -1}).y, 0.5F);
    EXPECT_LT(Seen({0, -200, 0}).y, 0) << "what lies behind the camera is below the screen";
}

TEST_F(CameraTest, ShowsFourteenUnitsAcrossOnEveryScreen) {
    // Seven units right of the centre must hit the right edge within 1%, whether the screen is
    // 3:4, 9:16 or 3:7; the camera has to fit the width, not the height.
    for (const Vec2& size : {Vec2(768, 1024), Vec2(1080, 1920), Vec2(900, 2100)}) {
        Screen::Set(size);
        EXPECT_NEAR(m_camera.WorldToScreen({7, 0, 0}).x, size.x, size.x / 100);
    }
}

TEST_F(CameraTest, MatricesPointsAndRaysAgree) {
    const Vec3 point{3, -2, -1};
    for (const bool orthographic : {false, true}) {
        m_camera.SetLens({.orthographic = orthographic});
        const Vec4 clip = m_camera.ProjectionMatrix() * m_camera.ViewMatrix() * Vec4(point, 1);
        // Dividing by w gives -1 to 1; halving and adding 0.5 turns that into the 0 to 1 of the
        // viewport, so -1 becomes 0 and 1 stays 1.
        EXPECT_THAT(Vec3(Vec2(clip) / clip.w / 2.0F + 0.5F, 0), Near(Seen(point)));
        EXPECT_LT(std::abs(clip.z), clip.w);

        const Vec3 screen = m_camera.WorldToScreen(point);
        // The z of a screen point carries its depth, without which the way back to the world would
        // be ambiguous.
        EXPECT_THAT(m_camera.ScreenToWorld(screen), Near(point));
        const CameraRay ray = m_camera.ScreenRay(screen);
        // Going along the ray by the plain distance arrives at the point only if the direction has
        // length 1.
        EXPECT_THAT(ray.origin + ray.direction * glm::distance(ray.origin, point), Near(point));
    }
}

TEST_F(CameraTest, APictureCameraHasItsOwnSizeAndLayersAndIsNeverTheMainOne) {
    Camera& portrait = *Spawn(R"({"position": [0, 5, -1], "rotation": [90, 0, 180], "components":
        {"Camera": {"m_picture": "unit", "m_pictureSize": [200, 400], "m_layers": [3]}}})")
                            .GetComponent<Camera>();
    // The centre of a 200 by 400 picture, whatever the screen's size. The depth of 5 is the
    // camera's height over the point.
    EXPECT_THAT(portrait.WorldToScreen({0, 0, -1}), Near({100, 200, 5}));
    EXPECT_GT(portrait.WorldToScreen({0, 0, -2}).y, 200);
    EXPECT_TRUE(portrait.Sees(3) && m_camera.Sees(3));
    EXPECT_FALSE(portrait.Sees(0));

    EXPECT_EQ(Camera::Main(), &m_camera);
    // The picture camera outlives the rig, yet it must not step in as the main one.
    m_rig.Destroy();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, TrailsItsTargetWithoutTurningAndStaysWhenItIsGone) {
    const Vec3 sight = m_camera.GetTransform().Forward();
    m_hero.SetPosition({4, 0, 0});
    Frames(2);
    // Two frames are too few to catch up, so the hero is seen right of the middle.
    EXPECT_GT(Seen({4, 0, 0}).x, 0.6F);
    EXPECT_THAT(m_camera.GetTransform().Forward(), Near(sight));
    RunFor(2);
    // By now the camera has reached the hero, and it must keep that place without a target.
    m_hero.GetObject().Destroy();
    RunFor(1);
    EXPECT_THAT(Seen({4, 0, 0}), Near(Middle));
}

TEST_F(CameraTest, GlidesToTheHighestPriorityAndCanTurnBackHalfway) {
    Transform& chest = Object::Create("Chest").GetTransform();
    chest.SetPosition({20, 0, 0});
    m_hint.Track(&chest);
    m_hint.SetPriority(200);
    // Half of the blend time of 1 second: the camera is midway between the targets at 0 and 20,
    // and its field of view of 28 is midway between 20 and the hint's 36.
    RunFor(0.5F);
    EXPECT_THAT(Seen({10, 0, 0}), Near(Middle));
    EXPECT_NEAR(m_camera.GetLens().fieldOfView, 28, 0.01F);

    m_hint.SetPriority(0);
    Frames();
    // Turning back starts from the present place, so one frame later the view has barely moved;
    // the wider tolerance allows for that frame.
    EXPECT_THAT(Seen({10, 0, 0}), Near(Middle, 0.01F));
    RunFor(1);
    EXPECT_THAT(Seen(Vec3(0)), Near(Middle));
}

TEST_F(CameraTest, NoiseShakesOnlyWhileEnabled) {
    CameraNoise& noise = *m_follow.GetComponent<CameraNoise>();
    noise.SetEnabled(true);
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        // Noise may pass close to zero in a single frame, so the largest shift over 30 frames is
        // what counts.
        furthest = std::max(furthest, glm::distance(Seen(Vec3(0)), Middle));
    }
    EXPECT_GT(furthest, 0.005F);
    noise.SetEnabled(false);
    Frames();
    // The very small tolerance shows that the shake leaves nothing behind in the camera's
    // position.
    EXPECT_THAT(Seen(Vec3(0)), Near(Middle, 1e-5F));
}

} // namespace
} // namespace Tests
