/*
 * Builds models from JSON and checks the resulting meshes, bones and error messages. Read parses a
 * model straight from text, while cases with inheritance, nested models or faults first write
 * content files, which are then found by name. Geometry is judged by what can be measured on the
 * mesh, such as enclosed volume, index counts and shadow places.
 */
#include "platform/render/Model.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

using Models = EngineTest;

Model Read(std::string_view a_json) {
    return JsonDocument(a_json, "model", EJsonSource::Authored).Root().As<Model>();
}

TEST_F(Models, MakeClosedSolidsThatFaceOutwardsAlsoWhenMirrored) {
    // The volumes follow from the usual formulas. The tapered box is a pyramid of 2 * 3 * 2 / 3 =
    // 4. A rod with four sides has a square section with a diagonal of 2, so an area of 2, times
    // the length 5 of (0, -3, 4). The ring is pi * (4 - 1) * 1, about 9.42, and the L-shaped plate
    // has an area of 3 and a width of 2.
    const std::pair<const char*, float> volumes[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [2, 3, 2], "taper": 0)", 4},
        {R"("box": 2, "bevel": 0.1)", 7.885F},
        {R"("wedge": [1, 2, 3])", 3},
        {R"("ball": 2, "sides": 64)", 4.18F},
        {R"("dome": [2, 1, 2], "sides": 64)", 2.09F},
        {R"("cylinder": [2, 1], "sides": 64)", 3.14F},
        {R"("cone": [2, 3], "sides": 64, "facets": true)", 3.14F},
        {R"("rod": 2, "sides": 4, "from": [0, 0, 0], "to": [0, -3, 4])", 10},
        {R"("ring": [4, 1, 1], "sides": 64)", 9.41F},
        {R"("plate": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "width": 2)", 6},
    };
    for (const auto& [shape, volume] : volumes) {
        const Model model =
            Read(fmt::format(R"({{"parts": [{{{}, "at": [3, 1, 2], "turn": [20, 30, 40], "mirror": true}}]}})", shape));
        const Mesh& mesh = *model.GetMesh();
        float enclosed = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Mesh::Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                               &c = mesh.vertices[mesh.indices[i + 2]];
            const Vec3 outwards = glm::cross(b.position - a.position, c.position - a.position);
            // Adds the signed volume of the tetrahedron between the origin and this triangle. Over
            // a closed surface these sum to the enclosed volume wherever the solid stands, while a
            // hole or a flipped triangle spoils the sum.
            enclosed += glm::dot(a.position, outwards) / 6;
            // The stored normal must agree with the winding; the positive volume then shows that
            // both point outwards.
            ASSERT_GT(glm::dot(a.normal, outwards), 0) << shape;
        }
        // Mirroring adds a second copy, so half of the total belongs to one solid.
        EXPECT_NEAR(enclosed / 2, volume, 0.01) << shape;
    }
}

TEST_F(Models, InheritRecolourAndMirrorOntoTheOtherBone) {
    WriteContent("models/gem.json",
                 R"({ "palette": { "stone": "#0000FF" }, "parts": [{ "box": 1, "color": "stone", "glow": 1 }] })");
    WriteContent("models/base.json", R"({ "palette": { "paint": "#FF0000" },
        "bones": { "arm.R": { "at": [1, 0, 0], "mirror": true } },
        "parts": [{ "name": "hat", "box": 9 },
                  { "model": "gem", "palette": { "stone": "paint*0.5" }, "at": [2, 0, 0], "bone": "arm.R", "mirror": true }] })");
    const Model model = Read(R"({ "extends": "base", "without": ["hat"], "palette": { "paint": "#00FF00" } })");

    // A box has 12 triangles, so 36 indices. Without the hat, the gem and its mirror image remain.
    ASSERT_EQ(model.GetMesh()->indices.size(), 2U * 36);
    for (const Mesh::Vertex& vertex : model.GetMesh()->vertices) {
        // The gem's stone is half of the paint, and the paint is the green of the inheriting
        // model: 255 * 0.5 gives 128.
        EXPECT_EQ(vertex.color, glm::u8vec4(0, 128, 0, 255));
        EXPECT_EQ(model.GetSkeleton().Bones()[size_t(vertex.bone)].name, vertex.position.x > 0 ? "arm.R" : "arm.L");
    }
    // The base itself must be unchanged by the model that extends it and still have its hat.
    EXPECT_EQ(Assets::Get<Model>("base")->GetMesh()->indices.size(), 3U * 36);
}

TEST_F(Models, ScatterApartAndOutsideTheZonesToAvoid) {
    // The tuft is nothing but a shadow, so each copy leaves one shadow whose centre tells where it
    // was put.
    WriteContent("models/tuft.json", R"({ "shadow": 1 })");
    const Model model = Read(R"({ "parts": [{ "model": "tuft", "at": [10, 0],
        "scatter": { "count": 60, "area": [40, 40], "spacing": 2, "avoid": [[0, 0, 6], [20, 0, 4, 40]] } }] })");
    std::vector<Vec3> places;
    for (const Mesh::Chunk& chunk : model.GetMesh()->chunks)
        for (const Mesh::Shadow& shadow : chunk.shadows) places.push_back(shadow.center);

    ASSERT_EQ(places.size(), 60U);
    for (const Vec3& place : places) {
        // The zones to avoid are in the model's own coordinates, not relative to the part at x =
        // 10: a circle of radius 6 round the origin and a strip 4 wide round x = 20.
        EXPECT_GE(glm::length(place), 6);
        EXPECT_GE(std::abs(place.x - 20), 2);
        EXPECT_LE(std::abs(place.x - 10), 20);
        // The one place closer than the spacing of 2 is the place itself.
        EXPECT_EQ(std::ranges::count_if(places, [&](Vec3 a_other) { return glm::distance(place, a_other) < 2; }), 1);
    }
}

TEST_F(Models, NameThePlaceOfAFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "parts": [{ "box": 1, "colour": "#FFFFFF" }] })", "/parts/0/colour: unknown field"},
        {R"({ "parts": [{ "box": 1, "color": "skin" }] })", "/parts/0/color"},
        {R"({ "parts": [{ "box": 1, "bone": "tail" }] })", "unknown bone"},
        {R"({ "parts": [{ "at": [1, 2] }] })", "expected one shape"},
        {R"({ "parts": [{ "model": "bad" }] })", "refers to itself"},
        {R"({ "bones": { "a": { "parent": "b", "at": 0 } } })", "earlier bone"},
        {R"({ "parts": [{ "repeat": { "count": 5000 }, "parts": [{ "repeat": { "count": 5000 }, "parts": [] }] }] })",
         "triangles"},
    };
    for (const auto& [text, problem] : cases) {
        // The same name is written and loaded again in each round, so a result kept from the round
        // before would show up as the wrong message. The name also matters to the case that refers
        // to itself.
        WriteContent("models/bad.json", text);
        EXPECT_EQ(Assets::Get<Model>("bad"), nullptr);
        EXPECT_THAT(Errors(), ElementsAre(testing::AllOf(HasSubstr("models/bad.json"), HasSubstr(problem))));
    }
}

} // namespace
} // namespace Tests
