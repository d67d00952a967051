/*
 * Draws small scenes written as JSON and checks single pixels against the colours they should
 * have. A typical test spawns its objects, calls Look to draw a 100 by 100 picture into m_frame
 * and reads that with At, so a change to the scene shows up only after another Look. On the ground
 * lie world x and y, and up is negative z, while a model's "at" gives x, height and forward, or
 * just x and forward. Parts with glow 1 come out in their authored colour unless a material
 * changes it.
 */
#include "platform/animation/Animator.h"
#include "platform/render/ModelView.h"
#include "platform/render/Skybox.h"
#include "platform/render/WorldSprite.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Platform;

/// Looks straight down on the ground from (-5, -5) to (5, 5).
class Drawing : public DrawingTest {
protected:
    // An orthographic size of 5 is half the height of the view, which gives 10 pixels to the unit,
    // the factor used in At. The clear colour is black, so a black pixel means that nothing was
    // drawn there.
    Drawing()
        : m_camera(Spawn(R"({ "position": [0, 0, -20], "components": { "Camera": {
              "m_clearColor": "#000000", "m_lens": { "orthographic": true, "orthographicSize": 5 } } } })")) {}

    // The text of a_more goes in front of "components" with a comma after it, so it must hold at
    // least one field and no outer braces. Doubled braces are fmt's escape for single ones.
    Object& Show(std::string_view a_model, std::string_view a_more = R"("position": 0)") {
        return Spawn(fmt::format(R"({{ {}, "components": {{ "ModelView": {{ "m_model": {} }} }} }})", a_more, a_model));
    }

    void Look() { m_frame = Draw({100, 100}); }
    // The middle of the picture is (0, 0) and y grows upwards: At(1.5, 0) reads pixel (65, 50).
    // Coordinates must stay below 5, which would give pixel 100 where the last is 99.
    glm::u8vec4 At(float a_x, float a_y) const { return m_frame.At(int(50 + a_x * 10), int(50 + a_y * 10)); }

    Object& m_camera;
    Bitmap m_frame;
};

TEST_F(Drawing, HidesWhatIsLowerAndPaintsTheGroundInOrder) {
    // The negative scale reverses the winding of the triangles. Drawn inside out, the red box
    // would show its floor, which lies lower than the top of the green box, and (0, 0) would turn
    // green.
    Show(R"({ "parts": [{ "box": [2, 3, 2], "color": "#FF0000", "glow": 1 }] })", R"("scale": [-1, 1, 1])");
    Show(R"({ "parts": [{ "box": [4, 1, 1], "color": "#00FF00", "glow": 1 },
                        { "box": 1, "at": [-3, -2, 3], "color": "#00FF00", "glow": 1 }] })");
    // Spawned before the big patch and the spot, this one must still end up above both, so being
    // spawned later is not what puts a patch on top.
    Show(R"({ "parts": [{ "patch": 1, "at": [3, 3], "color": "#FFFF00", "glow": 1 }] })");
    Show(R"({ "parts": [{ "patch": 9, "color": "#0000FF", "glow": 1 },
                        { "spot": 3, "at": [3, 3], "color": "#FFFFFF", "glow": 1 }] })");
    Look();
    EXPECT_THAT(At(0, 0), HasColor("#FF0000"));
    EXPECT_THAT(At(1.5F, 0), HasColor("#00FF00"));
    EXPECT_THAT(At(-3, 3), HasColor("#0000FF"));
    // The spot reaches 1.5 from (3, 3) and the yellow patch 0.5, so at a distance of 1 the spot
    // shows.
    EXPECT_THAT(At(2, 3), HasColor("#FFFFFF"));
    EXPECT_THAT(At(3, 3), HasColor("#FFFF00"));
}

TEST_F(Drawing, FacesAModelAlongYUntilItIsTurnedAboutUp) {
    Object& pointer = Show(R"({ "parts": [{ "box": 1, "at": [0, 1, 3], "color": "#FF0000", "glow": 1 },
                                          { "box": 1, "at": [2, 1, 0], "color": "#00FF00", "glow": 1 }] })");
    Look();
    EXPECT_THAT(At(0, 3), HasColor("#FF0000"));
    EXPECT_THAT(At(2, 0), HasColor("#00FF00"));
    // Seen from above, a quarter turn about up is clockwise and takes (0, 3) to (3, 0).
    pointer.GetTransform().SetRotation(glm::angleAxis(Pi / 2, Vec3(0, 0, -1)));
    Look();
    EXPECT_THAT(At(3, 0), HasColor("#FF0000"));
}

TEST_F(Drawing, ShowsEachKindOfMaterial) {
    Show(R"({ "parts": [{ "patch": 9, "color": "#000080", "glow": 1 }] })");
    ModelView& view = *Show(R"({ "parts": [{ "box": 2, "color": "#FF8000", "glow": 1 }] })").GetComponent<ModelView>();
    // The box is (255, 128, 0) over a ground of (0, 0, 128). An opaque tint scales the channels
    // and ignores its alpha of 0; flash moves halfway to white, so 128 becomes 192; grey weighs
    // 0.299 * 255 + 0.587 * 128 = 151, which is 0x97. Half transparency averages box and ground to
    // (128, 64, 64), and the additive blend sums them to (255, 128, 128).
    const std::pair<Material, const char*> cases[] = {
        {{.tint = {0.5F, 1, 1, 0}}, "#808000"},
        {{.flash = {1, 1, 1, 0.5F}}, "#FFC080"},
        {{.grey = 1}, "#979797"},
        {{.tint = {1, 1, 1, 0.5F}, .blend = EBlend::TRANSPARENT}, "#804040"},
        {{.blend = EBlend::ADDITIVE}, "#FF8080"},
    };
    for (const auto& [material, color] : cases) {
        view.SetMaterial(std::make_shared<Material>(material));
        Look();
        EXPECT_THAT(At(0, 0), HasColor(color));
    }
}

TEST_F(Drawing, DrawsAnAttachmentOnItsBoneAndLeavesItsObjectAtRest) {
    // The clip turns the arm by 90 degrees about up, which swings the hand from 2 forward to 2
    // along x. The red part gives the same "at" as the hand and lands on it, so a part's place is
    // measured in the model at rest and not from its bone. Tip sits 2 beyond the socket and is
    // drawn at (4, 0).
    Object& figure = Spawn(R"({ "components": { "Animator": { "m_graph": {
            "clips": { "point": { "length": 1, "bones": { "arm": { "turn": [0, 90, 0] } } } },
            "layers": [[{ "clip": "point" }]] } } },
        "children": {
            "Body": { "components": { "ModelView": { "m_model": {
                "bones": { "arm": { "at": 0 }, "hand": { "parent": "arm", "at": [0, 1, 2] } },
                "parts": [{ "box": 1, "at": [0, 1, 2], "bone": "hand", "color": "#FF0000", "glow": 1 }] } } } },
            "Socket": { "components": { "BoneAttachment": { "m_bone": "hand" } }, "children": {
                "Tip": { "position": [0, 2, 0], "components": { "ModelView": {
                    "m_model": { "parts": [{ "box": 1, "color": "#00FF00", "glow": 1 }] } } } } } } } })");
    Look();
    EXPECT_THAT(At(2, 0), HasColor("#FF0000"));
    EXPECT_THAT(At(4, 0), HasColor("#00FF00"));
    EXPECT_THAT(At(0, 4), HasColor("#000000"));
    // The pose affects the drawing alone: the transform still gives the rest place, 2 for the hand
    // plus 2 for Tip, at height 1, which is z = -1.
    EXPECT_THAT(figure.FindChild("Tip")->GetTransform().Position(), Near({0, 4, -1}));
}

TEST_F(Drawing, LaysShadowsAndFilledRingsOnTheGroundUnderSolids) {
    Show(R"({ "parts": [{ "patch": 10, "glow": 1 }, { "box": 1, "at": [2, 1, 2], "color": "#00FF00", "glow": 1 }] })");
    Show(R"({ "shadow": 2 })", R"("position": [-4, -4, -3])");
    // The ring's outer edge is 3.5 from the middle. The corners sampled at (2, -2), (2, 2) and
    // (-2, 2) are 2.83 out, on the band: one is filled, one is covered by the green box and one is
    // in the unfilled half.
    Spawn(R"({ "components": { "WorldSprite": {
        "m_size": 7, "m_ringWidth": 1.5, "m_color": "#FF0000", "m_fillAmount": 0.5 } } })");
    Look();
    EXPECT_THAT(At(2, -2), HasColor("#FF0000"));
    EXPECT_THAT(At(2, 2), HasColor("#00FF00"));
    EXPECT_THAT(At(-2, 2), HasColor("#FFFFFF"));
    EXPECT_THAT(At(0.5F, 0), HasColor("#FFFFFF"));
    EXPECT_LT(At(-4, -4).r, 200);
}

TEST_F(Drawing, ShowsEveryLookOfParticle) {
    for (const char* look : {"CHUNK", "SOFT", "ADDITIVE", "SPARK", "RING"}) {
        // One particle with no speed and a long life stays at the middle and reaches 2 to each
        // side, so (4, 0) must be black.
        Object& effect =
            Spawn(fmt::format(R"({{ "components": {{ "ParticleSystem": {{ "m_look": "{}", "m_startColor": "#FF0000",
            "m_emission": {{ "bursts": [{{ "count": 1 }}] }}, "m_particle": {{ "lifetime": 9, "speed": 0, "size": 4 }} }} }} }})",
                              look));
        Look();
        // A ring is empty in the middle, so its colour is looked for near the rim and its black at
        // the centre.
        const bool ring = std::string_view(look) == "RING";
        EXPECT_GT(At(ring ? 1.75F : 0, 0).r, 120) << look;
        EXPECT_THAT(At(ring ? 0 : 4, 0), HasColor("#000000")) << look;
        effect.Destroy();
    }
}

TEST_F(Drawing, ShowsTheSkyAboveTheHorizon) {
    m_camera.Destroy();
    // The camera stands 1 above the ground and looks level along y. With a field of 160 degrees,
    // the top and bottom samples look almost straight up and down, where the outer sky colours are
    // pure.
    Spawn(R"({ "position": [0, 0, -1], "rotation": [-90, 0, 0],
               "components": { "Camera": { "m_clear": "SKYBOX", "m_lens": { "fieldOfView": 160 } } } })");
    Skybox::SetCurrent(std::make_shared<Skybox>(Color{0, 0, 1}, Color{1, 1, 1}, Color{1, 0, 0}));
    Show(R"({ "parts": [{ "box": [9, 9, 1], "at": [-9, 1, 2], "color": "#00FF00", "glow": 1 }] })");
    Look();
    EXPECT_THAT(At(0, 4.5F), HasColor("#0000FF"));
    EXPECT_THAT(At(0, -4.5F), HasColor("#FF0000"));
    EXPECT_THAT(At(-4, 0), HasColor("#00FF00"));
}

TEST_F(Drawing, ShowsAModelsPortraitFromItsFront) {
    WriteContent("models/flag.json", R"({ "parts": [
        { "box": [1, 2, 1], "at": [0.5, 0, 0], "color": "#FF0000", "glow": 1 },
        { "box": 1, "at": [-0.5, 0.5, 0], "color": "#00FF00", "glow": 1 }] })");
    WriteContent("templates/flag.json", R"({ "components": { "ModelView": { "m_model": "flag" } } })");
    for (const char* kind : {"model", "object"}) {
        WriteContent(fmt::format("sprites/{}.json", kind),
                     fmt::format(R"({{ "{}": "flag", "turn": 0, "pitch": 0 }})", kind));
        Object& sprite = Spawn(
            fmt::format(R"({{ "components": {{ "WorldSprite": {{ "m_sprite": "{}", "m_size": 10 }} }} }})", kind));
        Look();
        // Seen from the front, the model's +x is on the left, so the tall red box fills the left
        // half and the small green one the upper right.
        EXPECT_THAT(At(-2, -2), HasColor("#FF0000")) << kind;
        EXPECT_THAT(At(2, 2), HasColor("#00FF00")) << kind;
        EXPECT_THAT(At(2, -2), HasColor("#000000")) << kind;
        sprite.Destroy();
    }
}

TEST_F(Drawing, ShowsASecondCamerasPictureUprightOnTheScreen) {
    // At x = 50 the box is out of the main camera's view and can reach the screen only through the
    // picture. It covers y from 0 to 4 there, so an upside-down picture would swap red and blue.
    Show(R"({ "parts": [{ "box": [9, 1, 4], "at": [0, 0, 2], "color": "#FF0000", "glow": 1 }] })",
         R"("position": [50, 0, 0])");
    Spawn(R"({ "position": [50, 0, -20], "components": { "Camera": {
        "m_picture": "far", "m_pictureSize": 32, "m_clearColor": "#0000FF" } } })");
    Spawn(R"({ "components": { "Canvas": {} }, "children": { "View": { "components": {
        "Widget": { "m_region": [0, 0, 0.5, 1] }, "CameraImage": { "m_picture": "far" } } } } })");
    Look();
    EXPECT_THAT(At(-2.5F, 1), HasColor("#FF0000"));
    EXPECT_THAT(At(-2.5F, -1), HasColor("#0000FF"));
    EXPECT_THAT(At(2.5F, 1), HasColor("#000000"));
}

TEST_F(Drawing, ShowsTheSameInAWindowWhenTunedForSoftware) {
    // Straight edges lie between pixels, where smoothing changes nothing.
    WriteContent("sprites/dot.svg", R"(<svg viewBox="0 0 8 8"><circle cx="4" cy="4" r="4" fill="#00FF00"/></svg>)");
    Show(R"({ "parts": [{ "box": 2.5, "at": [0, 2, 2.5], "color": "#FF0000" }, { "box": [5, 1, 5] }] })");
    Spawn(R"({ "components": { "WorldSprite": { "m_size": 9, "m_ringWidth": 1, "m_fillAmount": 0.7 } } })");
    Spawn(R"({ "position": [-2.5, -2.5, 0], "components": { "WorldSprite": { "m_sprite": "dot", "m_size": 2.5 } } })");
    Spawn(R"({ "position": [2.5, -2.5, 0], "components": { "WorldSprite": { "m_size": 2.5 } } })");
    Spawn(R"({ "components": { "Canvas": {} }, "children": { "Text": { "components": {
        "Widget": { "m_region": [0, 0, 1, 1] }, "Label": { "m_text": "R", "m_fontSize": 900 } } } } })");
    // Nothing moves between this picture and the next, so pixels can be compared one by one.
    const Bitmap smooth = Draw(WindowSize);

    Renderer(ERasteriser::SOFTWARE).Draw(WindowSize, {Vec2(0), Vec2(WindowSize)});
    const Bitmap fast = ReadWindow();
    // Converting to Vec3 drops alpha; the distance is in colour steps of 0 to 255.
    for (std::size_t i = 0; i < fast.pixels.size(); ++i)
        ASSERT_LT(glm::distance(Vec3(fast.pixels[i]), Vec3(smooth.pixels[i])), 4) << "pixel " << i;
}

TEST_F(Drawing, DrawsACrowdInAFewCallsAndSkipsWhatIsOffScreen) {
    // Of 2,500 boxes, 4 apart, 9 are in view. The limit of 25 leaves room for one more row on each
    // side.
    Show(
        R"({ "parts": [{ "box": 1, "at": [-100, -100], "repeat": { "count": 50, "step": [4, 0], "rows": 50, "rowStep": [0, 4] } }] })");
    Look();
    EXPECT_LE(Stats().triangles, 25 * 12);

    for (int kind = 0; kind < 4; ++kind)
        WriteContent(fmt::format("models/kind{}.json", kind),
                     R"({ "extends": "rigs/humanoid", "parts": [{ "box": 0.2 }] })");
    // This must be a copy taken before the figures appear, because the next Look brings new
    // counts.
    const FrameStats scenery = Stats();
    for (int i = 0; i < 400; ++i) {
        Object& figure =
            Spawn(fmt::format(R"({{ "position": [{}, {}, 0], "components": {{ "Animator": {{ "m_graph": "humanoid" }},
            "ModelView": {{ "m_model": "kind{}" }} }} }})",
                              i < 300 ? i % 9 - 4 : 30, i % 7 - 3, i % 4));
        figure.GetComponent<Animator>()->SetBool("Moving", i % 3 == 0);
        if (i % 5 == 0) figure.GetComponent<ModelView>()->SetMaterial(Assets::Get<Material>("blink"));
    }
    Look();
    // Differing poses and materials may not split the batches: the figures cost one call for each
    // of the four kinds and one more between them. The 100 figures at x = 30 add no triangles.
    EXPECT_EQ(Stats().drawCalls - scenery.drawCalls, 4 + 1);
    EXPECT_EQ(Stats().triangles - scenery.triangles, 300 * (12 + 2));
}

} // namespace
} // namespace Tests
