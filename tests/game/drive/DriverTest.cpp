/*
 * Plays short scripts against a running game session and checks the text of the failure they give,
 * then feeds deliberately broken content to the content check and looks for the problem it should
 * name. The driver tests share a fixture that has the session launched in the Controls scene, and
 * where a test looks up an object it first lets the session run frames. The content tests write a
 * temporary overlay folder, which is mounted over the shipped content before the check runs. A
 * table of faults drives one parameterised test, so a new fault is a new row.
 */
#include "platform/core/Clock.h"
#include "platform/core/Preferences.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "tests/support/ContentDir.h"
#include "tests/support/Near.h"
#include "tools/drive/ContentCheck.h"
#include "tools/drive/Report.h"
#include "tools/drive/Scenario.h"
#include "tools/drive/bot/Pilot.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Tests {
namespace {

using namespace Qelvar::Drive;
using namespace testing;

class DriverTest : public Test, public Tracked {
protected:
    std::string Play(std::string_view a_script) { return PlayScenario(m_session, a_script, "test").value_or(""); }

    // Takes a member of the fixture as the listener, so a test chooses whether a tap counts or
    // logs an error. The frames come before the search for the button among the scene's roots.
    void OnFire(void (DriverTest::*a_listener)()) {
        m_session.Frames();
        Scenes::Roots().front()->FindChild("Fire")->GetComponent<Button>()->e_onClick.Add(this, a_listener);
    }

    // Declared before the session, so it is constructed first and destroyed last, and the launch
    // and the shutdown both happen while it is capturing.
    Log::Capture m_log;
    // The second folder holds the Controls scene's test content. The screenshot test relies on
    // this size of 320 by 240.
    Session m_session{
        {.launch = {.contentDirs = {"content", "tests/host/content"}, .size = {{320, 240}}, .scene = "Controls"}}};

public:
    // Public because a test body is a class derived from this one, and C++ does not let it form
    // &DriverTest::CountClick from a protected member.
    void CountClick() { ++clicks; }
    void LogAnError() { Log::Error("Jammed"); }
    int clicks = 0;
};

TEST_F(DriverTest, RetriesOnlyWithinABlockAndNotForEver) {
    OnFire(&DriverTest::CountClick);
    EXPECT_THAT(Play("retry\ntap Fire\ndone\nexpect hidden Fire"), HasSubstr("test:4:"));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Play("retry\ntap Fire\nexpect hidden Fire\ndone"), HasSubstr("test:3:"));
    EXPECT_GT(clicks, 10);
}

TEST_F(DriverTest, PlaysThroughTheRealInterface) {
    OnFire(&DriverTest::CountClick);
    EXPECT_EQ(Play(R"(
        until scene Controls   # a comment
        expect text Fire Fire at will
        expect text Fire/Caption "Fire at will"
        tap Fire
        tap Caption
        tap Hidden anyway
        expect hidden Last
        drag List 0 290 0.5
        until visible Last
        expect hidden First
        expect hidden Fire#2)"),
              "");
    // One click for each tap: on Fire, on its caption, and on Hidden, which lies under Fire.
    // Without "anyway" that last tap is refused as covered.
    EXPECT_EQ(clicks, 3);
}

// The listener logs an error, so the last case fails on its tap although the tap lands, and its
// wait is never reached.
TEST_F(DriverTest, NamesTheLineThatFails) {
    OnFire(&DriverTest::LogAnError);
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\n\njump", "test:3: jump: unknown command"},
        {"wait -1", "test:1: wait -1: expected wait SECONDS"},
        {"focus maybe", "expected focus on|off"},
        {"# nothing", "has no commands"},
        {"key F13 1", "no such key"},
        {"tap Nothing", "not visible"},
        {"tap Hidden", "covered by Controls/Fire"},
        {"expect text Fire Hold", "Fire at will"},
        {"expect hidden Fire", "not hidden"},
        {"until scene Other", "the scene is Controls"},
        {"tap Fire\nwait 1", "test:1: tap Fire: an error was logged"},
    };
    for (const auto& [script, failure] : cases) EXPECT_THAT(Play(script), HasSubstr(failure));
}

TEST_F(DriverTest, TheThumbTakesTheStickAgainAfterLosingIt) {
    Hands hands(m_session);
    m_session.Frames();
    const Joystick& stick = *Scenes::Find<Joystick>();
    // All three directions have length 1, the last because 0.36 + 0.64 = 1, so the stick should
    // report the same vector that was steered.
    for (const Vec2& direction : {Vec2(1, 0), Vec2(0, -1), Vec2(-0.6F, 0.8F)}) {
        EXPECT_TRUE(hands.Steer(direction));
        m_session.Frames();
        EXPECT_THAT(Vec3(stick.Direction(), 0), Near({direction, 0}));
    }
    // Losing focus makes the stick let go, and getting it back does not press it again. The next
    // Steer has to put the thumb down anew.
    Play("focus off\nfocus on\nwait 0.1");
    EXPECT_FALSE(stick.IsHeld());
    hands.Steer({1, 0});
    m_session.Frames();
    EXPECT_THAT(Vec3(stick.Direction(), 0), Near({1, 0, 0}));
}

// The first two goals are about 0.36 and 0.1 away, the third about 3.6, so both near and far goals
// are covered at the same speed.
TEST_F(DriverTest, TheBotStepsOntoAGoalNearerThanOneStride) {
    m_session.Frames();
    for (const Vec2& goal : {Vec2(0.3F, 0.2F), Vec2(-0.1F, 0), Vec2(2, -3)}) {
        const Vec2 direction = Pilot().Steer({.leader = Vec2(0), .speed = 5}, {.position = goal});
        // The goal is normalised, so for a direction no longer than 1 the product is the cosine at
        // most: above 0.9 means within about 26 degrees. A bot that stands still gives 0 and
        // fails.
        EXPECT_GT(glm::dot(direction, glm::normalize(goal)), 0.9F) << goal.x << "," << goal.y;
    }
}

// The order matters: "kept" is set before the restart, which preserves it, and "lost" after it, so
// nothing but the kill follows.
TEST_F(DriverTest, ARestartKeepsWhatAKillLoses) {
    Preferences::SetInt("kept", 1);
    m_session.Restart();
    Preferences::SetInt("lost", 1);
    m_session.Kill();
    EXPECT_TRUE(Preferences::HasKey("kept"));
    EXPECT_FALSE(Preferences::HasKey("lost"));
}

TEST_F(DriverTest, TheClockRunsOnWhileTheGameIsAway) {
    const DateTime start = Clock::UtcNow();
    EXPECT_EQ(Play("wait 2\nfocus off\nwait 10\nfocus on\nclock +3600\nrestart\nwait 1"), "");
    // 2 + 10 + 3600 + 1 = 3613 seconds: the time without focus and the clock's jump both count,
    // and the restart does not set the clock back.
    EXPECT_NEAR(Clock::UtcNow().SecondsSince(start), 3613, 0.01);
    // Game time counts the waits of 2 and 1 seconds and leaves out the 10 seconds away and the
    // jump of 3600.
    EXPECT_EQ(m_session.GameSeconds(), 3);
}

TEST_F(DriverTest, AScreenshotShowsTheGameCentredAlsoAfterARestart) {
    // The restart is in the loop's step, so the second pass takes its picture from a relaunched
    // session.
    for (int launch = 0; launch < 2; ++launch, m_session.Restart()) {
        m_session.Frames();
        const Bitmap picture = m_session.Screenshot().value();
        ASSERT_EQ(picture.size, glm::ivec2(320, 240));
        // The middle of the picture must be blue and a point near its edge green. The third point,
        // 100 pixels beside the middle, must differ from it, so a picture of one colour fails.
        EXPECT_EQ(picture.At(160, 120), glm::u8vec4(0, 0, 255, 255));
        EXPECT_EQ(picture.At(247, 237), glm::u8vec4(0, 255, 0, 255));
        EXPECT_NE(picture.At(60, 120), picture.At(160, 120));
    }
}

// The error is logged outside any script, yet the report counts it and sets "ok" to false. Half a
// second gives 30 frames, so the session runs at 60 frames a second.
TEST_F(DriverTest, AnyLoggedErrorSpoilsTheReport) {
    m_session.Wait(0.5F);
    LogAnError();
    Report report;
    report.Add("extra", 2);
    EXPECT_EQ(report.Close(m_session), R"({"extra":2,"frames":30,"game_seconds":0.5,"scene":"Controls",)"
                                       R"("state_hash":"cbf29ce484222325","errors":1,"ok":false})");
}

TEST_F(DriverTest, TheCheckNamesEachBrokenFile) {
    ContentDir content;
    content.Write("templates/broken.json", R"({"components": {"Nonsense": {}}})");
    // Mounted while the session is already running, unlike the overlays below, which are passed at
    // launch. One problem must name both the file and the unknown component.
    Assets::Files().Mount(content.Path());
    EXPECT_THAT(CheckContent(), Contains(AllOf(HasSubstr("templates/broken.json"), HasSubstr("Nonsense"))));
}

TEST(ContentIndexCheck, NamesEachFileThatTheIndexLacksOrThatIsGone) {
    ContentDir overlay;
    // Write also enters the file in the overlay's index, so removing it afterwards leaves an entry
    // without a file. It also creates the templates folder, which the stream below could not do.
    overlay.Write("templates/gone.json", "{}");
    std::filesystem::remove(overlay.Path() / "templates/gone.json");
    // Written past the helper, so the index does not list it. The temporary stream closes at the
    // end of the statement, before the session launches.
    std::ofstream(overlay.Path() / "templates/extra.json") << "{}";
    const Session session({.launch = {.contentDirs = {"content", overlay.Path()}, .scene = ""}});
    // Starts after the launch, so it captures the check rather than the start of the session.
    Log::Capture log;
    EXPECT_THAT(CheckContent(),
                IsSupersetOf({AllOf(HasSubstr("templates/extra.json"), HasSubstr("missing from")),
                              AllOf(HasSubstr("templates/gone.json"), HasSubstr("not in the folder"))}));
}

TEST(ContentIndexCheck, LeavesOutHiddenFilesAndLinksAsTheIndexScriptDoes) {
    ContentDir overlay;
    overlay.Write("templates/kept.json", "{}");
    std::filesystem::create_directory(overlay.Path() / ".hidden");
    // Covers a hidden file at the top, one in a visible folder, and a plainly named file inside a
    // hidden folder. None of them may be reported as absent from the index.
    for (const char* litter : {".swap.json", "templates/.DS_Store", ".hidden/inside.json"})
        std::ofstream(overlay.Path() / litter) << "{}";
    // Following the links would find kept.json again as templates/link.json and under mirror,
    // neither of which is in the index.
    std::filesystem::create_symlink(overlay.Path() / "templates/kept.json", overlay.Path() / "templates/link.json");
    std::filesystem::create_directory_symlink(overlay.Path() / "templates", overlay.Path() / "mirror");
    // Opening the stream truncates the index, so kept.json is its one entry whatever it held
    // before.
    std::ofstream(overlay.Path() / ContentIndex::FileName) << "templates/kept.json\n";

    const Session session({.launch = {.contentDirs = {"content", overlay.Path()}, .scene = ""}});
    Log::Capture log;
    // Only problems that mention the overlay's path count here, so a problem elsewhere in the
    // content does not fail this test.
    EXPECT_THAT(CheckContent(), Not(Contains(HasSubstr(overlay.Path().generic_string()))));
    // The quotes keep a path with spaces together as one argument to the shell. A result of 0
    // means that the script accepted the same index.
    const std::string script = fmt::format("{} --check '{}'", ContentIndex::Script, overlay.Path().generic_string());
    EXPECT_EQ(std::system(script.c_str()), 0) << "the script and the check see the same files";
}

/// One fault, made by changing the first `from` in a file of the shipped content, and two things its problem names.
struct ContentFault {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Relative to the content folder, and used again as the path in the overlay.
    const char* file;
    // Matched as plain text, not as JSON. It must be long enough for its first occurrence to be
    // the one meant.
    const char* from;
    const char* to;
    // Where the problem is noticed, which need not be the changed file: MissingBox edits the enemy
    // boxes and is reported for level 2.
    const char* place;
    // Must stand in the same problem as `place`. The space after SID_GO in MissingFrenchText keeps
    // a longer id such as SID_GONE from matching.
    const char* naming;
};

// The edits leave the JSON readable, so that the check meets the fault itself and not a parse
// error. HiddenFirstQuest, for one, replaces a field together with its comma.
constexpr ContentFault ContentFaults[] = {
    {"UnknownBoss", "config/levels.json", "BOSS_TOADSTOOL", "BOSS_NONESUCH", "level 0", "BOSS_NONESUCH"},
    {"UnknownRoom", "config/levels.json", "ROOM:R_LEVEL_0:1", "ROOM:R_NONESUCH:1", "level 0", "R_NONESUCH"},
    {"MissingBox", "config/enemy_boxes.json", "BOX_ACTION_2_HARD", "BOX_ACTION_2_HARDER", "level 2",
     "BOX_ACTION_2_HARD"},
    {"UnknownEnemyInABox", "config/enemy_boxes.json", "ENEMY_BLOB", "ENEMY_NONESUCH", "BOX_ACTION_0_EASY",
     "ENEMY_NONESUCH"},
    {"BossInABox", "config/enemy_boxes.json", "ENEMY:ENEMY_SHAMBLER", "ENEMY:BOSS_TOADSTOOL", "BOX_ACTION_0_EASY",
     "boss"},
    {"WeightlessEnemy", "config/enemy_boxes.json", "\"weight\": 70", "\"weight\": 0", "BOX_ACTION_0_EASY",
     "weight of 0"},
    {"MissingQuestIcon", "config/quests.json", "\"icon\": \"rescue\"", "\"icon\": \"nonesuch\"", "QUEST_RESCUE",
     "[nonesuch]"},
    {"HiddenFirstQuest", "config/quests.json", "\"icon\": \"rescue\",", "\"priority\": -1,", "level 0",
     "priority below 0"},
    {"UnknownShopOffer", "config/shop.json", "C_MEDIC", "C_NONESUCH", "shop", "C_NONESUCH"},
    {"UnknownTreeLink", "config/ability_trees.json", "\"next\": [\"A_QUICK_TRIGGER\"", "\"next\": [\"A_NONESUCH\"",
     "T_FIREPOWER", "A_NONESUCH"},
    {"MissingItemSprite", "config/start.json", "SQUAD:SLOT:1", "SQUAD:SLOTS:1", "start", "SQUAD_SLOTS"},
    {"FallingExperience", "config/start.json", "{ \"a\": 1.2,", "{ \"a\": -1.2,", "start", "xpProgress"},
    {"UnknownLoadoutPiece", "config/start.json", "EQUIP_BODY:C_SOLDIER", "EQUIP_BODY:C_NONESUCH", "config/start.json",
     "EQUIP_BODY C_NONESUCH"},
    {"UnknownCaptiveBody", "config/equipment.json", "\"id\": \"C_P_TURTLE\"", "\"id\": \"C_P_NONESUCH\"", "the rescue",
     "C_P_TURTLE"},
    {"CooldownToZero", "config/effects.json", "RANGE_COOLDOWN|MULTIPLY|0.75", "RANGE_COOLDOWN|ADD|-1",
     "E_A_QUICK_TRIGGER", "to 0"},
    {"ClampedInvulnerability", "config/effects.json", "ARMOR|ADD|1", "ARMOR|ADD|1|CLAMP", "E_INVULNERABILITY",
     "unclamped"},
    {"TimedHealth", "config/effects.json", "RANGE_COOLDOWN|MULTIPLY|0.5", "HEALTH|ADD|5", "E_A_FRENZY", "HEALTH"},
    {"TimedAddAndMultiply", "config/effects.json", "RANGE_COOLDOWN|MULTIPLY|0.5", "ARMOR|MULTIPLY|2", "effects",
     "multiply ARMOR"},
    {"UpgradedAmmo", "config/equipment_upgrade.json", "[\"DAMAGE_RANGE:2\"]", "[\"AMMO:1\"]", "GUN_RANGE", "AMMO"},
    {"SlowLob", "config/equipment.json", "PROJECTILE_SPEED:0.45", "PROJECTILE_SPEED:14", "GR_GRENADIER",
     "PROJECTILE_SPEED of 14"},
    {"BodySpawningObjects", "config/equipment.json", "\"payload\": \"E_BODY_FORAGER\"", "\"payload\": \"E_A_GRENADE\"",
     "C_SCOUT", "spawns objects"},
    {"MissingEnglishText", "locales/Locale_EN.json", "\"SID_ABILITY_TITLE_A_HOT_LEAD\"", "\"SID_ABILITY_TITLE\"",
     "A_HOT_LEAD", "SID_ABILITY_TITLE_A_HOT_LEAD is missing"},
    {"MissingFrenchText", "locales/Locale_FR.json", "\"SID_GO\"", "\"SID_GONE\"", "Locale_FR", "SID_GO "},
    {"ShortTimeFormat", "locales/Locale_DE.json", "T,h,m,s", "T,h,m", "Locale_DE", "SID_TIME_FORMAT"},
    {"JapaneseWithoutGlyph", "locales/Locale_JA.json", "\"SID_ABILITY_DESC_A_BIG_BANG\", \"localeString\": \"",
     "\"SID_ABILITY_DESC_A_BIG_BANG\", \"localeString\": \"\U0002FFF0", "Locale_JA SID_ABILITY_DESC_A_BIG_BANG",
     "U+2FFF0"},
    {"JapaneseOutsideTheGamesFonts", "locales/Locale_JA.json", "\"SID_ABILITY_DESC_A_BIG_BANG\", \"localeString\": \"",
     "\"SID_ABILITY_DESC_A_BIG_BANG\", \"localeString\": \"\u9b31", "Locale_JA SID_ABILITY_DESC_A_BIG_BANG", "U+9B31"},
    {"KoreanOutsideTheGamesFonts", "locales/Locale_KO.json", "\"SID_GO\", \"localeString\": \"",
     "\"SID_GO\", \"localeString\": \"\ubdd4", "Locale_KO SID_GO", "U+BDD4"},
    {"UnknownInlineSprite", "locales/Locale_EN.json", "\"localeString\": \"",
     "\"localeString\": \"<sprite name=NONESUCH>", "Locale_EN", "NONESUCH"},
    {"RoomWithoutQuestPoints", "templates/rooms/R_LEVEL_0.json", "\"QuestPoints\": {", "\"Elsewhere\": {", "level 0",
     "quest point BOMB_POINT"},
    {"ZoneAddingTheWrongItem", "templates/quests/BOMB_POINT.json", "QUEST_COMPLETE:BOMB:1", "QUEST_COMPLETE:COLLECT:1",
     "QUEST_BOMB", "does not count"},
    {"UnknownLabelText", "templates/quests/BOMB_POINT.json", "SID_QUEST_BOMB_SIGN", "SID_QUEST_BOMB_SIGNS",
     "BOMB_POINT", "SID_QUEST_BOMB_SIGNS"},
    {"LabelWithoutGlyph", "templates/ui/alert.json", "\"m_text\": \"!\"", "\"m_text\": \"\U0002FFF0\"", "ui/alert",
     "U+2FFF0"},
    {"UnknownSound", "templates/subjects/squad_unit.json", "\"Hurt\"", "\"Hurtle\"", "squad_unit", "Hurtle"},
    {"TwoBossFragments", "templates/subjects/SUBJECT_BOSS.json", "\"STATS:FRAG:1\"", "\"STATS:BOSS_FRAG:1\"",
     "BOSS_TOADSTOOL", "2 BOSS_FRAG"},
    {"WidePerception", "templates/subjects/SUBJECT_ENEMY.json", "\"m_radius\": 1 }", "\"m_radius\": 1.5 }",
     "SUBJECT_ENEMY", "radius 1"},
    {"AreaOnTheEnemiesLayer", "templates/abilities/area.json", "\"PerceptionAllies\"", "\"PerceptionEnemies\"",
     "abilities/area", "layer 17"},
    {"UnknownSpawnOnDestroy", "templates/projectiles/P_GRENADE.json", "projectiles/grenade_blast",
     "projectiles/nonesuch", "P_GRENADE", "projectiles/nonesuch"},
    {"GrenadeWithATrigger", "templates/projectiles/P_GRENADE.json", "\"TeamTag\": {}",
     "\"TeamTag\": {}, \"CircleCollider\": {}", "P_GRENADE", "collider"},
    {"EndlessBullet", "templates/projectiles/bullet.json", "\"lifetime\": 0.7", "\"lifetime\": 0", "projectiles/bullet",
     "Lifetime"},
    {"InactiveBossBar", "templates/hud/boss_health.json", "\"components\": {", "\"active\": false, \"components\": {",
     "hud/boss_health", "boss bar"},
    {"NoFallenMaterial", "templates/general/Pools.json", "\"m_materials\": [\"fallen\"]", "\"m_materials\": []",
     "scenes/ACTION", "material 0"},
    {"NoFadeOverlay", "scenes/LOBBY.json", "\"Fade\": { \"extends\": \"ui/fade\" }", "\"Fade\": {}", "scenes/LOBBY",
     "fade overlay"},
    {"ExplosionShowingTwoLooks", "templates/vfx/blast_enemy.json",
     "\"Star\": { \"extends\": \"vfx/blast\", \"active\": false", "\"Star\": { \"extends\": \"vfx/blast\"",
     "blast_enemy/Star", "beside the chosen one"},
    {"EndlessExplosion", "templates/vfx/blast_keg.json", "\"lifetime\": 1.1", "\"lifetime\": 0", "vfx/blast_keg",
     "stay for good"},
    {"BlastWithoutItsPool", "templates/hazards/bomb.json", "VFX_BLAST_ENEMY", "VFX_BLAST_BOMB", "hazards/bomb",
     "no pool for"},
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct. Without it
// a failing test would print the struct's raw bytes.
void PrintTo(const ContentFault& a_fault, std::ostream* o_stream) {
    *o_stream << a_fault.name;
}

class ContentCheckTest : public TestWithParam<ContentFault> {};

TEST_P(ContentCheckTest, NamesTheOneFaultOfTheShippedContent) {
    const ContentFault& fault = GetParam();
    std::stringstream shipped;
    // A file that cannot be opened yields no text, and the assertion below then fails with its
    // name.
    shipped << std::ifstream(std::filesystem::path("content") / fault.file).rdbuf();
    std::string text = shipped.str();
    const std::size_t at = text.find(fault.from);
    // Must stop the test, not just record a failure, because replace throws when it is given npos.
    ASSERT_NE(at, std::string::npos) << fault.file << " no longer has " << fault.from;
    // Replaces one occurrence. strlen counts bytes, as the string does, so text outside ASCII is
    // cut correctly.
    text.replace(at, std::strlen(fault.from), fault.to);

    ContentDir overlay;
    overlay.Write(fault.file, text);
    // The overlay comes last, and its changed copy takes the place of the shipped file while
    // everything else still comes from "content".
    const Session session({.launch = {.contentDirs = {"content", overlay.Path()}, .scene = ""}});
    Log::Capture log;
    // Further problems are allowed, as one fault may be noticed in several places.
    EXPECT_THAT(CheckContent(), Contains(AllOf(HasSubstr(fault.place), HasSubstr(fault.naming))));
}

INSTANTIATE_TEST_SUITE_P(EachFault, ContentCheckTest, ValuesIn(ContentFaults),
                         [](const TestParamInfo<ContentFault>& a_info) { return std::string(a_info.param.name); });

} // namespace
} // namespace Tests
