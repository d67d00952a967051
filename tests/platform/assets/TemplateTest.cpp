/*
 * Checks how JSON templates become objects with components, how their links are resolved, and how
 * faults in them are reported. The fixture writes a palette and a tower template that use each
 * kind of field declared here: flags, nested records, lists, a shared record, references and
 * assets. Tests then instantiate or extend that template and look at the resulting fields. The
 * later tests overwrite one template with faulty content, or ask for addresses that must not
 * resolve, and expect a null result with a single error.
 */
#include "platform/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Platform;

// The values are separate bits, so "CALM|LOUD" in content reads as 1 | 2 = 3.
enum class EMood { NONE = 0, CALM = 1, LOUD = 2 };
ENUM_NAMES(EMood, NONE, CALM, LOUD)
ENUM_FLAGS(EMood)

struct Palette {
    // An address is looked up below this folder: "warm" becomes config/warm.json.
    static constexpr std::string_view Folder = "config";
    void OnEnable() { ++enabled; }

    Color main;
    // Counts the calls of OnEnable. It is left out of RECORD_FIELDS, so content cannot set it.
    int enabled = 0;

    RECORD_FIELDS(Palette, main)
};

struct Bell : Component {
    int m_pitch = 1;

    AUTHORED_FIELDS(Bell, Component, m_pitch)
};

struct Tower final : Bell {
    struct Rope {
        float length = 1;
        // As Tower derives from Bell, this can point at a Tower as well, which the "." link in the
        // template relies on.
        Ref<Bell> bell;

        RECORD_FIELDS(Rope, length, bell)
    };

    EMood m_mood = EMood::NONE;
    Rope m_rope;
    std::vector<Rope> m_spares;
    std::shared_ptr<Rope> m_shared;
    Ref<Transform> m_top;
    Asset<Palette> m_palette;
    Asset<Template> m_next;

    // Naming Bell as the base lets content set the inherited m_pitch under "Tower".
    AUTHORED_FIELDS(Tower, Bell, m_mood, m_rope, m_spares, m_shared, m_top, m_palette, m_next)
};

REGISTER_COMPONENT(Bell)
REGISTER_COMPONENT(Tower)

class Templates : public EngineTest {
protected:
    Templates() {
        WriteContent("config/warm.json", R"({"main": "#FF000080"})");
        // The links are written relative to the tower's object: "Bell" finds the grandchild
        // Loft/Bell by its name alone, "." is the object itself and "Loft" is a child. The empty
        // "m_shared" still creates a Rope, with the default length of 1.
        WriteContent("templates/test/tower.json", R"({
            "position": [1, 2, 0],
            "components": {"Tower": {"m_pitch": 3, "m_mood": "CALM|LOUD", "m_rope": {"length": 4, "bell": "Bell"},
                                     "m_spares": [{"bell": "."}], "m_shared": {}, "m_top": "Loft", "m_palette": "warm"}},
            "children": {"Loft": {"children": {"Bell": {"components": {"Bell": {"m_pitch": 7}}}}}, "Flag": {}}})");
    }
};

TEST_F(Templates, EachInstanceHasItsOwnFieldsAndLinks) {
    auto* first = Instantiate("test/tower")->GetComponent<Tower>();
    // The first instance is changed before the second is made, so anything the two shared by
    // mistake would show up in the second.
    first->m_spares.clear();
    first->m_shared->length = 9;
    Object& object = *Instantiate("test/tower", {.position = Vec3(5, 0, 0)});
    auto* second = object.GetComponent<Tower>();

    EXPECT_EQ(second->m_pitch, 3);
    EXPECT_EQ(second->m_mood, EMood::CALM | EMood::LOUD);
    EXPECT_EQ(&second->m_rope.bell->GetObject(), object.FindChild("Loft/Bell"));
    EXPECT_EQ(second->m_spares.at(0).bell.Get(), second);
    EXPECT_EQ(second->m_shared->length, 1);
    // The position given to Instantiate replaces the template's [1, 2, 0]. Loft has none of its
    // own, so it stands exactly where its parent does.
    EXPECT_EQ(second->m_top->Position(), Vec3(5, 0, 0));
    EXPECT_EQ(second->m_palette, first->m_palette);
    // Both instances hold the same palette, which was enabled once, when loaded, and not once per
    // user.
    EXPECT_EQ(second->m_palette->enabled, 1);
}

TEST_F(Templates, ExtendAndNestOthersAndKeepTheirLinks) {
    // JSON keys must differ, so "#2" tells the second tower apart and is dropped from its name.
    // Its overrides merge into the template: a given list replaces the old one, null removes a
    // child, and "Loft/Bell" reaches a grandchild by path.
    Object& town = Spawn(R"({"children": {
        "Tower": {"extends": "test/tower"},
        "Tower#2": {"extends": "test/tower", "components": {"Tower": {"m_rope": {"length": 8}, "m_spares": []}},
                    "children": {"Flag": null, "Loft/Bell": {"components": {"Bell": {"m_pitch": 9}}}}}}})");
    const std::vector<Tower*> towers = town.GetComponentsInChildren<Tower>();

    ASSERT_EQ(towers.size(), 2U);
    EXPECT_EQ(towers[1]->GetObject().Name(), "Tower");
    // Each tower's link leads to the bell below that same tower, so changing the second bell to 9
    // leaves the first at 7.
    EXPECT_EQ(towers[0]->m_rope.bell->m_pitch, 7);
    EXPECT_EQ(towers[1]->m_rope.bell->m_pitch, 9);
    EXPECT_EQ(towers[1]->m_rope.length, 8);
    EXPECT_THAT(towers[1]->m_spares, IsEmpty());
    EXPECT_EQ(towers[1]->GetObject().FindChild("Flag"), nullptr);
}

TEST_F(Templates, BadContentGivesOneErrorWithTheFileAndThePlace) {
    WriteContent("templates/base.json", R"({"components": {"Bell": {"m_tone": 1}}})");
    // Closes a circle through a child: bad extends loop, whose child Inner extends bad again.
    WriteContent("templates/loop.json", R"({"children": {"Inner": {"extends": "bad"}}})");
    // Each pair is the text of bad.json and a part of the one error it must give. The error names
    // the file that holds the fault, which is base.json or loop.json when bad.json merely extends
    // it.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"components\": }", "templates/bad.json: parse error at line 2"},
        {R"({"components": {"Gong": {}}})", "templates/bad.json: at /components/Gong: unknown component"},
        {R"({"extends": "base"})", "templates/base.json: at /components/Bell/m_tone: unknown field"},
        {R"({"components": {"Bell": {"m_pitch": 1.5}}})", "at /components/Bell/m_pitch: expected a whole number"},
        {R"({"components": {"Tower": {"m_mood": "SAD"}}})", "m_mood: unknown name \"SAD\""},
        {R"({"components": {"Tower": {"m_spares": [{"bell": "Roof"}]}}})", "m_spares/0/bell: no object \"Roof\""},
        {R"({"components": {"Tower": {"m_palette": "cold"}}})", "m_palette: Unknown address \"cold\""},
        {R"({"components": {"Tower": {"m_next": "bad"}}})", "m_next: templates/bad.json: refers to itself"},
        {R"({"children": {"A": {"extends": "bad"}}})", "at /children/A/extends: templates/bad.json extends itself"},
        {R"({"extends": "loop"})",
         "templates/loop.json: at /children/Inner/extends: templates/bad.json extends itself"},
        {R"({"extends": "nothing"})", "at /extends: unknown template"},
        {R"({"postion": [0, 0, 0]})", "at /postion: unknown key"},
        {"[]", "at /: expected an object"}};
    for (const auto& [text, error] : cases) {
        WriteContent("templates/bad.json", text);
        EXPECT_EQ(Instantiate("bad"), nullptr) << text;
        // Taking the errors empties the log, so each round is judged by its own error alone.
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(error)));
    }

    // A file that went missing after the content was mounted.
    WriteContent("templates/gone.json", "{}");
    // Removed behind the catalogue's back: the entry is still listed, so the failure comes from
    // opening the file and not from an unknown address.
    std::filesystem::remove(ContentPath() / Assets::Files().Find("templates", "gone")->Name());
    EXPECT_EQ(Instantiate("gone"), nullptr);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("templates/gone.json: cannot be opened")));
    // None of the failed attempts may leave a half-built object in the scene.
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(Templates, AnAddressIsAKeyAndNeverAPath) {
    // Keys ending in a slash replace the start of an address, and the longest match wins:
    // "Long/Way/tower.prefab" becomes test/tower, not elsewhere/Way/tower. A pack key names a
    // folder for what stands in the brackets, so "Long/Set.pack[tower]" is test/tower too.
    WriteContent("catalogue.json", R"({"Long/": "elsewhere/", "Long/Way/": "test/", "Long/Set.pack": "test"})");
    for (const char* address : {"test/tower", "Long/Way/tower.prefab", "Long/Set.pack[tower]"})
        EXPECT_EQ(Assets::Get<Template>(address), Assets::Get<Template>("test/tower")) << address;
    // "test/../test/tower" would reach a real file if it were treated as a path, yet it must be as
    // unknown as the rest.
    for (const char* address :
         {"", "../config/warm", "test/../test/tower", "Long/Set.pack[../test/tower]", "/etc/passwd"}) {
        EXPECT_EQ(Assets::Get<Template>(address), nullptr);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Unknown address")));
    }
}

} // namespace
} // namespace Tests
