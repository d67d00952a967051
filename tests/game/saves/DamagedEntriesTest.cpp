/*
 * Runs the game on saves with some part spoilt, then checks what the player still holds, what was
 * logged and which files stay behind. Veteran builds the records as plain JSON, a test changes
 * something in them, FileOf scrambles them into a preferences file, and the fixture launches the
 * game on it. Hold flattens the game's state into text entries, to be compared with those of an
 * unspoilt save. Damage inside a record is made up for entry by entry, while a record unreadable
 * as a whole comes from the backup file. Taking messages from the log empties it and a quitting
 * game saves once more, so the order of launches, file writes and log checks matters.
 */
#include "framework/achievements/Achievements.h"
#include "framework/persistence/XOREncryption.h"
#include "game/flow/app/GameInstance.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Preferences.h"
#include "tests/game/saves/SavedGameTest.h"
#include "tools/drive/Progress.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Tests {
namespace {

using namespace testing;
using Log::ELevel;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// The plain names of the records, used as keys in Veteran and looked for in warnings. In the
// preferences file the same names carry the suffix "_cr", which marks a scrambled value.
constexpr std::string_view Player = "ItemStore_Player";
constexpr std::string_view NewItems = "ItemStore_NewItems";
constexpr std::string_view Members = "SQUAD_DATA";
constexpr std::string_view Honors = "Corvel_Achievements";
// Goes into the file as the AM350XSUB entry and into the scrambling key as well. The two have to
// agree, or the game cannot unscramble what FileOf wrote.
constexpr std::string_view Installation = "0b7e5c1a-0000-4000-8000-000000000001";

// Makes StoreOf public, so that free functions such as Member and Veteran can call it from outside
// a fixture. No test runs on this type.
struct Saves : SavedGameTest {
    using SavedGameTest::StoreOf;
};

// The key is the installation followed by the build's save suffix, the same pair that Unscrambled
// uses. Changing it in one of the two breaks every check that reads back what the game stored.
std::string Scrambled(std::string_view a_json) {
    return XOREncryption::Encrypt(a_json, std::string(Installation) + std::string(BuildSettings::SaveSuffix));
}

// Expects text that was scrambled under the same installation and suffix. It is used on what the
// game wrote, never on the damaged text.
std::string Unscrambled(std::string_view a_text) {
    return XOREncryption::Decrypt(a_text, std::string(Installation) + std::string(BuildSettings::SaveSuffix)).value();
}

// Gives one element of the squad's "subjects" list, with the outfit nested as a store of its own.
// Doubled braces are how fmt writes a literal brace.
std::string Member(std::string_view a_id, std::initializer_list<std::string_view> a_worn) {
    return fmt::format(R"({{"id":"{}","xPos":1.5,"yPos":-2.0,"equipmentStore":{}}})", a_id, Saves::StoreOf(a_worn));
}

/// A player well into the game: three members, spares with upgrades, coins, badges and achievements.
Json Veteran() {
    using T = Saves;
    // The records stay parsed and under their plain names here, so that tests can reach into them
    // by key or JSON pointer. Scrambling and the suffix are left to FileOf.
    Json records;
    // Each text reads type, id, amount and, where given, max: "EQUIP_GUN_RANGE:GR_SNIPER:1:6" is
    // held as "1/6". An amount of 0 belongs to a piece that a member wears, so GR_SMG is 0/3 here
    // and 1/3 on the leader. The bat and the sniper are the spares that nobody wears, and several
    // cases rely on that.
    records[Player] = Json::parse(
        T::StoreOf({"LEVEL:PROGRESS_0:100", "LEVEL:PROGRESS_1:100", "LEVEL:INDEX:2", "CURRENCY:SOFT:1097",
                    "SQUAD:SLOT:3", "BADGE:KILLS_TOTAL:2", "EQUIP_BODY:C_SCOUT:0", "EQUIP_BODY:C_MEDIC:0:1",
                    "EQUIP_BODY:C_SOLDIER:0:2", "EQUIP_GUN_MELEE:GM_AXE:0", "EQUIP_GUN_MELEE:GM_BAT:1:1",
                    "EQUIP_GUN_MELEE:GM_PAN:0:2", "EQUIP_GUN_RANGE:GR_SMG:0:3", "EQUIP_GUN_RANGE:GR_SNIPER:1:6"}));
    records[NewItems] = Json::parse(T::StoreOf({"CURRENCY:SOFT:40", "EQUIP_GUN_RANGE:GR_SNIPER:1:6"}));
    // Both allies have the same id, which is why Hold tells members apart by their bodies. Keep
    // the three bodies different, or their entries in Holdings would fall together.
    records[Members] = Json::parse(fmt::format(
        R"({{"subjects":[{},{},{}]}})",
        Member("SUBJECT_PLAYER", {"EQUIP_BODY:C_SCOUT:1", "EQUIP_GUN_MELEE:GM_AXE:1", "EQUIP_GUN_RANGE:GR_SMG:1:3"}),
        Member("SUBJECT_ALLY", {"EQUIP_BODY:C_MEDIC:1:1"}),
        Member("SUBJECT_ALLY", {"EQUIP_BODY:C_SOLDIER:1:2", "EQUIP_GUN_MELEE:GM_PAN:1:2"})));
    // Held as "1 700 [0]" and "0 3 []". The progress of 700 lies within the range 500 to 3000 of
    // level 1, so a spoilt level can be worked out again from it. The second achievement has no
    // list of waiting rewards and reads as having none.
    records[Honors] = Json::parse(R"({"dataTable":{
        "ACH_KILLS_TOTAL":{"id":"ACH_KILLS_TOTAL","level":1,"minMax":{"x":500,"y":3000},"currentProgress":700,
                           "reward":{"type":"CURRENCY","id":"SOFT","amount":50},"unclaimedReward":[0]},
        "ACH_QUEST_RESCUE":{"id":"ACH_QUEST_RESCUE","level":0,"minMax":{"x":0,"y":5},"currentProgress":3,
                            "reward":{"type":"CURRENCY","id":"SOFT","amount":25}}}})");
    return records;
}

/// The preferences file of these records, scrambled as the game writes them.
std::string FileOf(const Json& a_records) {
    // The installation stands unscrambled beside the records that are scrambled with it.
    Json file = {{"AM350XSUB", Installation}};
    // A record that a test has replaced by a text goes out exactly as it is, which lets a test
    // plant a cut-off scrambled text. Anything else is dumped and scrambled.
    for (const auto& [key, record] : a_records.items())
        file[key + "_cr"] = record.is_string() ? record.get<std::string>() : Scrambled(record.dump());
    return file.dump();
}

/// What the game holds of the player's records, by entry.
using Holdings = std::map<std::string, std::string>;

// Needs a launched game whose achievements have been loaded, since nothing here checks for null.
// HoldAfterLaunchOn and HoldAfterRestart wait for that before they call it.
Holdings Hold() {
    Holdings held;
    // The owner goes in front of the item, so the same gun can appear for the player, among the
    // new items and on a member: "player EQUIP_GUN_RANGE_GR_SNIPER" and "new
    // EQUIP_GUN_RANGE_GR_SNIPER" are two entries, both "1/6".
    const auto holdStore = [&](const std::string& a_owner, const ItemStore& a_store) {
        for (const Item& item : a_store.Items())
            held[a_owner + ' ' + item.TypeIDPair()] = fmt::format("{}/{}", item.amount, item.max);
    };
    // Reading the squad may give the player back what nobody wears, so that comes first.
    const SquadDataPtr squad = GameInstance::SquadData();
    holdStore("player", *GameInstance::Store());
    holdStore("new", *GameInstance::NewItemsForUIProcessing());
    for (const SubjectState& member : squad->subjects) {
        // Members are known by their outfits, which are not shared.
        const std::vector<Item> bodies = member.equipmentStore->Items("EQUIP_BODY");
        // The entry under the bare name holds the member's id, and the pieces follow under the
        // name with the item added, such as "member C_MEDIC EQUIP_BODY_C_MEDIC". A member without
        // a body still gets a name, so a lost outfit shows up as a difference instead of ending
        // the test.
        const std::string name = "member " + (bodies.empty() ? "without a body" : bodies.front().id);
        held[name] = member.id;
        holdStore(name, *member.equipmentStore);
    }
    // Level, progress and waiting rewards go into one text, so a change in any of them shows as a
    // difference of that achievement's entry.
    const auto* achievements = GameInstance::I().GetComponent<Corvel::Achievements>();
    for (const auto& [id, entry] : achievements->UserAchData()->dataTable)
        held["honor " + id] =
            fmt::format("{} {} [{}]", entry->level, entry->currentProgress, fmt::join(entry->unclaimedReward, ","));
    return held;
}

// One case for EntryDamageTest: a single place in a single record, and what the loss may cost.
// With empty costs everything has to be held as from the undamaged save, yet one warning is still
// demanded.
struct Damage {
    std::string name;
    std::string_view record;
    /// A JSON pointer into the record, and the JSON that takes the place of what is there.
    std::string place;
    // Parsed as JSON before it is put in place, so a text needs its own quotes: R"("abc")" gives a
    // string, while "null" gives a null.
    std::string value;
    /// What the game holds differently from an undamaged save: an empty value for an entry it no longer holds.
    Holdings costs;
    /// Entries, by the beginning of their names, that the game may change as it makes up for the loss.
    std::vector<std::string> mayChange = {};
};

// GoogleTest finds this by its parameter type, and PrintToStringParamName makes the test's name
// from it. Names therefore have to be unique and made of letters and digits. Without this function
// the object's bytes would be printed, which is no valid test name.
void PrintTo(const Damage& a_damage, std::ostream* o_stream) {
    *o_stream << a_damage.name;
}

std::vector<Damage> Damages() {
    // Points into the player's own store. The sniper among the new items is in another record and
    // stays whole in these cases.
    const std::string sniper = "/Data/EQUIP_GUN_RANGE/GR_SNIPER";
    // An amount that does not read is 0, and a piece that nobody wears, the player's spare.
    const Holdings mendedSniper = {};
    // Losing the entry itself takes the gun away, unlike an unreadable amount: without the entry
    // nothing is left that tells the player owned it.
    const Holdings lostSniper = {{"player EQUIP_GUN_RANGE_GR_SNIPER", ""}};
    // A lost member's outfit becomes spare, and a recruit comes to wear it, and spare guns.
    const std::vector<std::string> lostMedic = {"member C_MEDIC", "player EQUIP_BODY_C_MEDIC",
                                                "player EQUIP_GUN_MELEE_GM_BAT", "player EQUIP_GUN_RANGE_GR_SNIPER"};
    // The pan was 0/2 with the player while the soldier wore it. Once the soldier's entry is lost
    // nobody wears it, so the player's amount goes up to 1 and the max of 2 stays.
    const Holdings lostPan = {{"member C_SOLDIER EQUIP_GUN_MELEE_GM_PAN", ""},
                              {"player EQUIP_GUN_MELEE_GM_PAN", "1/2"}};
    // Numbers out of range are brought to the nearest bound: an amount of 99999999999 is held as
    // 999999999, and the same number as a max as 9999. An achievement's progress is lifted to
    // where its level begins, so 0 at level 1 becomes 500, while a level that does not fit is
    // found again from the progress. Places that Veteran does not have, such as lastUpdateDT or
    // the key with a line break, are added rather than replaced.
    return {
        {"AnAmountThatIsAText", Player, sniper + "/amount", R"("abc")", mendedSniper},
        {"AnAmountThatIsAFraction", Player, sniper + "/amount", "1.5", mendedSniper},
        {"AnAmountThatIsNull", Player, sniper + "/amount", "null", mendedSniper},
        {"AnAmountThatIsTrue", Player, sniper + "/amount", "true", mendedSniper},
        {"AnAmountThatIsAList", Player, sniper + "/amount", "[1]", mendedSniper},
        {"AnAmountBeyondReach",
         Player,
         sniper + "/amount",
         "99999999999",
         {{"player EQUIP_GUN_RANGE_GR_SNIPER", "999999999/6"}}},
        {"AnEntryThatIsAText", Player, sniper, R"("GR_SNIPER")", lostSniper},
        {"AnEntryThatIsNull", Player, sniper, "null", lostSniper},
        {"AnEntryWithALineBreakInItsKey", Player, sniper + "\nTWO", R"("GR_SNIPER")", {}},
        {"ATypeThatIsAnEmptyList",
         Player,
         "/Data/EQUIP_GUN_MELEE",
         "[]",
         {{"player EQUIP_GUN_MELEE_GM_BAT", ""}},
         {"player EQUIP_GUN_MELEE_GM_AXE"}},
        {"ATypeThatIsEmpty",
         Player,
         "/Data/EQUIP_GUN_MELEE",
         "{}",
         {{"player EQUIP_GUN_MELEE_GM_BAT", ""}},
         {"player EQUIP_GUN_MELEE_GM_AXE"}},
        {"AnItemThatIsEmpty", Player, "/Data/CURRENCY/SOFT", "{}", {{"player CURRENCY_SOFT", ""}}},
        {"ATypeThatIsANumber", Player, "/Data/BADGE", "5", {{"player BADGE_KILLS_TOTAL", ""}}},
        {"ATypeThatIsNull", Player, "/Data/BADGE", "null", {{"player BADGE_KILLS_TOTAL", ""}}},
        {"ANewItemOfTheWrongKind", NewItems, "/Data/CURRENCY/SOFT/max", R"({"a":1})", {{"new CURRENCY_SOFT", "40/0"}}},
        {"ANewItemsTypeThatIsNull", NewItems, "/Data/CURRENCY", "null", {{"new CURRENCY_SOFT", ""}}},
        {"AMemberThatIsNull", Members, "/subjects/1", "null", {}, lostMedic},
        {"AMemberWhoseIdIsANumber", Members, "/subjects/1/id", "5", {}},
        {"AMembersPositionThatIsAText", Members, "/subjects/2/xPos", R"("abc")", {}},
        {"AMembersPieceThatIsNull", Members, "/subjects/2/equipmentStore/Data/EQUIP_GUN_MELEE/GM_PAN", "null", lostPan},
        {"AMembersPieceTypeThatIsANumber", Members, "/subjects/2/equipmentStore/Data/EQUIP_GUN_MELEE", "5", lostPan},
        {"AProgressThatIsAText",
         Honors,
         "/dataTable/ACH_QUEST_RESCUE/currentProgress",
         R"("abc")",
         {{"honor ACH_QUEST_RESCUE", "0 0 []"}}},
        {"AWaitingRewardThatIsAText", Honors, "/dataTable/ACH_KILLS_TOTAL/unclaimedReward", R"([0,"x"])", {}},
        {"AnAchievementThatIsNull",
         Honors,
         "/dataTable/ACH_QUEST_RESCUE",
         "null",
         {{"honor ACH_QUEST_RESCUE", "0 0 []"}}},
        {"AnAchievementWhoseLevelIsAText", Honors, "/dataTable/ACH_KILLS_TOTAL/level", R"("one")", {}},
        {"AnAchievementWhoseLevelIsBeyondReach", Honors, "/dataTable/ACH_KILLS_TOTAL/level", "1e30", {}},
        {"AnAchievementWhoseLevelFallsShortOfItsProgress", Honors, "/dataTable/ACH_KILLS_TOTAL/level", "0", {}},
        {"AnAchievementWhoseProgressIsNothingAboveItsFirstLevel",
         Honors,
         "/dataTable/ACH_KILLS_TOTAL/currentProgress",
         "0",
         {{"honor ACH_KILLS_TOTAL", "1 500 [0]"}}},
        {"AnAchievementWhoseIdIsANumber", Honors, "/dataTable/ACH_KILLS_TOTAL/id", "5", {}},
        {"AnAchievementWhoseIdIsAnother", Honors, "/dataTable/ACH_KILLS_TOTAL/id", R"("ACH_QUEST_RESCUE")", {}},
        {"AnAchievementWhoseProgressCannotBe",
         Honors,
         "/dataTable/ACH_KILLS_TOTAL",
         R"({"id":"ACH_KILLS_TOTAL","level":4,"currentProgress":-1,"unclaimedReward":[0,2,3]})",
         {{"honor ACH_KILLS_TOTAL", "4 30000 [0,2,3]"}}},
        {"AnAchievementUpdatedInTheFuture",
         Honors,
         "/dataTable/ACH_KILLS_TOTAL/lastUpdateDT",
         R"("2099-05-31T00:00:00Z")",
         {}},
        {"AMaxBeyondReach", Player, sniper + "/max", "99999999999", {{"player EQUIP_GUN_RANGE_GR_SNIPER", "1/9999"}}},
        {"ALeaderWhoseIdIsANumber", Members, "/subjects/0/id", "5", {}},
        {"ALeaderWhoseIdIsUnknown", Members, "/subjects/0/id", R"("SUBJECT_LATER")", {}},
        {"ALeaderWhoseIdIsAnAllys", Members, "/subjects/0/id", R"("SUBJECT_ALLY")", {}},
        {"ALeaderThatIsNull",
         Members,
         "/subjects/0",
         "null",
         // The start's leader takes the first place, and what the lost one wore is a spare again. The allies stay.
         {{"member C_SCOUT", ""},
          {"member C_SCOUT EQUIP_BODY_C_SCOUT", ""},
          {"member C_SCOUT EQUIP_GUN_MELEE_GM_AXE", ""},
          {"member C_SCOUT EQUIP_GUN_RANGE_GR_SMG", ""},
          {"member C_SOLDIER EQUIP_GUN_MELEE_GM_BAT", "1/0"},
          {"member C_SOLDIER EQUIP_GUN_RANGE_GR_PISTOL", "1/0"},
          {"player EQUIP_GUN_RANGE_GR_PISTOL", "0/0"},
          {"player EQUIP_BODY_C_SCOUT", "1/0"},
          {"player EQUIP_GUN_MELEE_GM_AXE", "1/0"},
          {"player EQUIP_GUN_RANGE_GR_SMG", "1/3"}}},
        {"ALeadersGunsThatAreNull",
         Members,
         "/subjects/0/equipmentStore/Data/EQUIP_GUN_RANGE",
         "null",
         // The start's gun, and what the leader wore is a spare again.
         {{"member C_SCOUT EQUIP_GUN_RANGE_GR_SMG", ""},
          {"member C_SCOUT EQUIP_GUN_RANGE_GR_PISTOL", "1/0"},
          {"player EQUIP_GUN_RANGE_GR_PISTOL", "0/0"},
          {"player EQUIP_GUN_RANGE_GR_SMG", "1/3"}}},
    };
}

// Adds to SavedGameTest the launch on a given file, the undamaged holdings to compare with, and
// the reading of files from the test's folder.
class DamagedEntriesTest : public SavedGameTest {
protected:
    // Ends the running game, the session last. The first launch of a test comes through here too,
    // when there is nothing to end yet.
    void Quit() {
        m_bot.reset();
        m_hands.reset();
        m_session.reset();
    }

    /// Launches on the file and waits until the achievements have started, before the lobby shows, counts or
    /// recruits anything.
    Holdings HoldAfterLaunchOn(const std::string& a_file) {
        // The game before has to be gone, with its last save written, before the next file is put
        // in place.
        Quit();
        LaunchOnFile(a_file);
        // Each look may come before the game instance, the component or its data exists, so they
        // are tested in that order. Hold uses all three without asking.
        Until("the achievements", [] {
            const auto* achievements =
                GameInstance::Exist() ? GameInstance::I().GetComponent<Corvel::Achievements>() : nullptr;
            return achievements && achievements->UserAchData();
        });
        return Hold();
    }

    /// What the game holds of an undamaged save, once for all the cases.
    Holdings Undamaged() {
        // The lambda runs on the first call in the process and launches a game; later calls only
        // copy the result. As any test may be the one that makes this launch, call it before
        // launching on a damaged file, not after.
        static const Holdings held = [&] {
            const Holdings undamaged = HoldAfterLaunchOn(FileOf(Veteran()));
            // Proves that Veteran's save gives no warning by itself, and empties the log so that
            // the test's own count starts at none.
            EXPECT_THAT(m_log.Take(ELevel::Warning), IsEmpty());
            EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
            // Only the test that made this launch would have a backup in its folder. Without it
            // that test starts like the others.
            fs::remove(m_folder.Path() / "preferences.json.bak");
            return undamaged;
        }();
        return held;
    }

    // Opened as binary, so that the comparison with the text that was written holds byte for byte.
    // A file that cannot be opened gives an empty text, which fails the comparison instead of
    // throwing.
    std::string Stored(std::string_view a_name) const {
        std::ifstream file(m_folder.Path() / a_name, std::ios::binary);
        return (std::stringstream() << file.rdbuf()).str();
    }
};

// The parameter is added here and not in the base, so that the plain tests can use
// DamagedEntriesTest without one.
class EntryDamageTest : public DamagedEntriesTest, public WithParamInterface<Damage> {};

TEST_P(EntryDamageTest, CostsAtMostItsEntryWithOneWarningAndTheFileIsKept) {
    const Damage& damage = GetParam();
    // A copy, which the costs below may change without touching the holdings shared by all the
    // cases.
    Holdings expected = Undamaged();
    Json records = Veteran();
    // The pointer replaces the value at its place, or adds it if the last key is not there yet.
    // The rest of the record stays as Veteran made it.
    records[damage.record][Json::json_pointer(damage.place)] = Json::parse(damage.value);
    const std::string file = FileOf(records);

    Holdings held = HoldAfterLaunchOn(file);
    // For a lost sniper the entry is erased from what is expected; for a lost pan the player's
    // entry is set from "0/2" to "1/2".
    for (const auto& [entry, value] : damage.costs) {
        if (value.empty())
            expected.erase(entry);
        else
            expected[entry] = value;
    }
    // Collected in both directions, first what is held without being expected, then what is
    // expected but not held or held with another value. One failure thus lists all the
    // differences.
    std::vector<std::string> differences;
    for (const auto& [entry, value] : held)
        if (!expected.contains(entry)) differences.push_back(fmt::format("{} is {}, was not held", entry, value));
    for (const auto& [entry, value] : expected) {
        const auto found = held.find(entry);
        if (found == held.end() || found->second != value)
            differences.push_back(
                fmt::format("{} is {}, not {}", entry, found == held.end() ? "not held" : found->second, value));
    }
    // The space after the name keeps a longer name from matching. "member C_MEDIC" covers the
    // member's own entry and each piece worn, since both go on with a space, but would not cover a
    // "member C_MEDICAL".
    std::erase_if(differences, [&](const std::string& a_difference) {
        return std::ranges::any_of(damage.mayChange,
                                   [&](const std::string& a_entry) { return a_difference.starts_with(a_entry + ' '); });
    });
    EXPECT_THAT(differences, IsEmpty());
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
    const std::vector<std::string> warnings = m_log.Take(ELevel::Warning);
    // The repair against the content calls the achievements by what they are.
    const auto naming = damage.record == Honors ? AnyOf(HasSubstr(Honors), HasSubstr("of achievements"))
                                                : AnyOf(HasSubstr(damage.record), HasSubstr(damage.record));
    // A single matcher in ElementsAre demands exactly one warning. The ban on line breaks matters
    // for the key that contains one. In naming, the second branch repeats its matcher because both
    // branches of a conditional must have the same type, here an AnyOf of two.
    EXPECT_THAT(warnings, ElementsAre(AllOf(naming, Not(HasSubstr("\n")))));
    EXPECT_EQ(Stored("preferences.json.damaged"), file) << "the file as it was read is kept";
}

INSTANTIATE_TEST_SUITE_P(Saves, EntryDamageTest, ValuesIn(Damages()), PrintToStringParamName());

TEST_F(DamagedEntriesTest, ARecordThatDoesNotParseIsReadFromTheBackupAndALaterDamageKeptBesideTheFirst) {
    const Holdings undamaged = Undamaged();
    const std::string good = FileOf(Veteran());
    // The order counts: nothing is cleared between the passes, so the squad's file takes the name
    // ending in ".damaged" and the store's the one ending in ".damaged.2".
    for (const std::string_view record : {Members, Player}) {
        SCOPED_TRACE(record);
        Json records = Veteran();
        // Cuts the scrambled text to its first 40 characters, which hold only the beginning of the
        // JSON. The record is now a text, so FileOf writes it without scrambling it again.
        records[record] = Scrambled(records[record].dump()).substr(0, 40);
        const std::string damaged = FileOf(records);
        // The game quits first, lest its last save take the backup's place.
        Quit();
        m_folder.Write("preferences.json.bak", good);
        // Equal to the undamaged holdings in full: a record taken from the backup costs nothing.
        EXPECT_EQ(HoldAfterLaunchOn(damaged), undamaged);
        EXPECT_THAT(m_log.Take(ELevel::Warning), ElementsAre(AllOf(HasSubstr(record), HasSubstr("from the backup"))));
        EXPECT_EQ(Stored(record == Members ? "preferences.json.damaged" : "preferences.json.damaged.2"), damaged);
    }
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
}

/// A record damaged as a whole, in the file as the game writes it.
struct RecordDamage {
    std::string name;
    std::string_view record;
    // Gets the whole file and the key with its suffix, so a case can also remove the record or
    // move it to another key.
    std::function<void(Json& o_file, const std::string& a_key)> damage;
};

void PrintTo(const RecordDamage& a_damage, std::ostream* o_stream) {
    *o_stream << a_damage.name;
}

// Crosses three records with twelve changes, which gives 36 cases with names such as
// "StoreTableNull" and "SquadMissing".
std::vector<RecordDamage> RecordDamages() {
    // The closure keeps its own string, because the view may point to a fmt::format result that is
    // gone by the time the test runs. The scrambling happens only when the change is applied.
    const auto scrambled = [](std::string_view a_json) {
        return
            [json = std::string(a_json)](Json& o_file, const std::string& a_key) { o_file[a_key] = Scrambled(json); };
    };
    // The key in each record that holds its entries. "Data" and "dataTable" are objects and
    // "subjects" is a list, so the cases for the empty table and for the other container swap "{}"
    // and "[]" for the squad.
    const std::map<std::string_view, std::string_view> tables = {
        {Player, "Data"}, {Members, "subjects"}, {Honors, "dataTable"}};
    std::vector<RecordDamage> damages;
    for (const auto& [record, table] : tables) {
        const std::string name = record == Player ? "Store" : record == Members ? "Squad" : "Achievements";
        const std::vector<std::pair<std::string, std::function<void(Json&, const std::string&)>>> cases = {
            {"Null", scrambled("null")},
            {"Empty", scrambled("{}")},
            {"ANumber", scrambled("1097")},
            {"AList", scrambled("[]")},
            {"NotBase64", [](Json& o_file, const std::string& a_key) { o_file[a_key] = "not Base64!"; }},
            {"TableNull", scrambled(fmt::format(R"({{"{}":null}})", table))},
            // What a reader would take for a table of another kind that keeps its default.
            {"TableAText", scrambled(fmt::format(R"({{"{}":""}})", table))},
            {"TableANumber", scrambled(fmt::format(R"({{"{}":0}})", table))},
            {"TableTheOtherContainer",
             scrambled(fmt::format(R"({{"{}":{}}})", table, record == Members ? "{}" : "[]"))},
            // Reads, and holds nothing of the player's: no items, no achievement while the configuration has some.
            {"TableEmpty", scrambled(fmt::format(R"({{"{}":{}}})", table, record == Members ? "[]" : "{}"))},
            {"UnderItsPlainName",
             [](Json& o_file, const std::string& a_key) {
                 o_file[a_key.substr(0, a_key.size() - 3)] = o_file[a_key];
                 o_file.erase(a_key);
             }},
            {"Missing", [](Json& o_file, const std::string& a_key) { o_file.erase(a_key); }},
        };
        for (const auto& [damage, change] : cases) damages.push_back({name + damage, record, change});
    }
    return damages;
}

// Adds a backup beside the damaged save, and the check that a mended save stays so. Its plain
// tests share these helpers but have no parameter, so they must not call GetParam.
class RecordDamageTest : public DamagedEntriesTest, public WithParamInterface<RecordDamage> {
protected:
    /// The record as it stands in the file, and in its backup.
    std::string RecordIn(std::string_view a_file, std::string_view a_record) const {
        // Gives an empty text when the record is not in the file, so a search in it fails with a
        // message naming the file.
        const Json file = Json::parse(Stored(a_file));
        const std::string key = std::string(a_record) + "_cr";
        return file.contains(key) ? Unscrambled(file[key].get<std::string>()) : "";
    }

    // Unlike HoldAfterLaunchOn it puts no file in place: the game comes up on what it saved
    // itself, which shows whether the repair was written back.
    Holdings HoldAfterRestart() {
        m_session->Restart();
        Until("the achievements", [] {
            const auto* achievements =
                GameInstance::Exist() ? GameInstance::I().GetComponent<Corvel::Achievements>() : nullptr;
            return achievements && achievements->UserAchData();
        });
        return Hold();
    }

    /// After a level and two more launches, with no warning and no second copy of the damage.
    void ExpectItStaysMended(std::string_view a_record) {
        // The caller must already have taken the warnings of the first launch, as the log has to
        // be empty after the level.
        PlayALevel();
        m_session->Wait(1);
        EXPECT_THAT(m_log.Take(ELevel::Warning), IsEmpty()) << "in play";
        // Play changes what the player holds, so the later launches are compared with this state
        // and not with the undamaged one.
        const Holdings played = Hold();
        // Counts from 2 because the launch on the damaged file was the first.
        for (int launch = 2; launch <= 3; ++launch) {
            SCOPED_TRACE(launch);
            EXPECT_EQ(HoldAfterRestart(), played);
            EXPECT_THAT(m_log.Take(ELevel::Warning), IsEmpty());
            EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
        }
        // A second copy would mean that a later launch met damage again.
        EXPECT_FALSE(fs::exists(m_folder.Path() / "preferences.json.damaged.2"));
        // Something of the player's that play does not take away.
        const std::string_view mark = a_record == Player    ? "PROGRESS_1"
                                      : a_record == Members ? "C_MEDIC"
                                                            : "ACH_QUEST_RESCUE";
        // Looks into the backup too: if the damage had been saved over it, the next loss could no
        // longer be made good.
        for (const char* file : {"preferences.json", "preferences.json.bak"})
            EXPECT_THAT(RecordIn(file, a_record), HasSubstr(mark)) << file;
    }

    /// The save as damaged, and beside it the undamaged one as its backup.
    Holdings LaunchBesideTheBackup(const std::string& a_damaged) {
        // Quits first, as the last save of a game still running could replace the backup written
        // next. The kept copies go as well, so that in a loop each pass finds its own under the
        // first name.
        Quit();
        m_folder.Write("preferences.json.bak", FileOf(Veteran()));
        for (const char* name : {"preferences.json.damaged", "preferences.json.damaged.2"})
            fs::remove(m_folder.Path() / name);
        return HoldAfterLaunchOn(a_damaged);
    }
};

TEST_P(RecordDamageTest, IsReadFromTheBackupWithOneWarningAndStaysMended) {
    const RecordDamage& damage = GetParam();
    const Holdings undamaged = Undamaged();
    Json file = Json::parse(FileOf(Veteran()));
    // Applied to the finished file and not to the records, since some changes concern the key or
    // the scrambled text itself.
    damage.damage(file, std::string(damage.record) + "_cr");
    const std::string damaged = file.dump();

    // Compared in full, so the other records, which were not damaged, must come through unchanged
    // too.
    EXPECT_EQ(LaunchBesideTheBackup(damaged), undamaged);
    EXPECT_THAT(m_log.Take(ELevel::Warning),
                ElementsAre(AllOf(HasSubstr(damage.record), HasSubstr("read from the backup"))));
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
    EXPECT_EQ(Stored("preferences.json.damaged"), damaged) << "the file as it was read is kept";
    ExpectItStaysMended(damage.record);
}

INSTANTIATE_TEST_SUITE_P(Saves, RecordDamageTest, ValuesIn(RecordDamages()), PrintToStringParamName());

TEST_F(RecordDamageTest, TheInstallationsKeyRemovedEmptyOrChangedIsTakenFromTheBackup) {
    const Holdings undamaged = Undamaged();
    // The null pointer stands for removing the entry. It is also why the list's type is spelled
    // out: mixed with text literals it would leave the element type undecided.
    for (const char* key : std::initializer_list<const char*>{"", "0b7e5c1a-0000-4000-8000-00000000dead", nullptr}) {
        SCOPED_TRACE(key ? key : "removed");
        Json file = Json::parse(FileOf(Veteran()));
        if (key)
            file["AM350XSUB"] = key;
        else
            file.erase("AM350XSUB");
        EXPECT_EQ(LaunchBesideTheBackup(file.dump()), undamaged);
        // The records are whole but cannot be unscrambled with another key. Still a single warning
        // is expected, naming the installation's entry and none of the records.
        EXPECT_THAT(m_log.Take(ELevel::Warning), ElementsAre(HasSubstr("AM350XSUB")));
        // RecordIn unscrambles with the original installation, so this also shows that the game
        // went on saving under that key.
        ExpectItStaysMended(Player);
        EXPECT_EQ(Json::parse(Stored("preferences.json"))["AM350XSUB"], Installation);
        EXPECT_EQ(Json::parse(Stored("preferences.json.bak"))["AM350XSUB"], Installation);
    }
}

TEST_F(RecordDamageTest, ASwitchDamagedInTheSaveIsReadFromTheBackupAndWrittenBack) {
    Json backup = Json::parse(FileOf(Veteran()));
    // Only the backup has a readable value, so the switch being off must come from there.
    backup["HAPTIC_ENABLE_cr"] = Scrambled("0");
    Json file = backup;
    file["HAPTIC_ENABLE_cr"] = "not Base64!";
    Quit();
    m_folder.Write("preferences.json.bak", backup.dump());
    HoldAfterLaunchOn(file.dump());
    EXPECT_FALSE(GameInstance::I().hapticEnable);
    EXPECT_THAT(m_log.Take(ELevel::Warning), ElementsAre(HasSubstr("HAPTIC_ENABLE")));

    PlayALevel();
    // Both files must hold the value again, scrambled as before, or the launches below would
    // depend on the backup once more.
    for (const char* name : {"preferences.json", "preferences.json.bak"})
        EXPECT_EQ(Unscrambled(Json::parse(Stored(name))["HAPTIC_ENABLE_cr"].get<std::string>()), "0") << name;
    for (int launch = 2; launch <= 3; ++launch) {
        HoldAfterRestart();
        EXPECT_FALSE(GameInstance::I().hapticEnable) << launch;
    }
    EXPECT_THAT(m_log.Take(ELevel::Warning), IsEmpty());
    EXPECT_FALSE(fs::exists(m_folder.Path() / "preferences.json.damaged.2"));
}

TEST_F(RecordDamageTest, AVisitsHourThatDoesNotReadOrIsBelowZeroCountsZeroWhereItStands) {
    Json file = Json::parse(FileOf(Veteran()));
    Json hours = Json::array();
    // Hour 3 is a text, hour 5 is -1, and the others are 100 plus the hour, so 7 holds 107. As
    // every good hour has its own number, a shift within the list would show.
    for (int hour = 0; hour < 24; ++hour) hours.push_back(hour == 3 ? Json("x") : Json(hour == 5 ? -1 : 100 + hour));
    // This record has no "_cr" suffix: it is stored as JSON text inside the JSON file, which is
    // why it is parsed twice when read back below.
    file["VISITED_TIME"] = Json({{"visitedTimes", hours}}).dump();
    HoldAfterLaunchOn(file.dump());
    // Two hours are spoilt, but the record gets one warning.
    EXPECT_THAT(m_log.Take(ELevel::Warning), ElementsAre(HasSubstr("VISITED_TIME")));

    PlayALevel();
    for (int launch = 2; launch <= 3; ++launch) HoldAfterRestart();
    EXPECT_THAT(m_log.Take(ELevel::Warning), IsEmpty());
    const Json saved = Json::parse(Json::parse(Stored("preferences.json"))["VISITED_TIME"].get<std::string>());
    ASSERT_EQ(saved["visitedTimes"].size(), 24U);
    for (int hour = 0; hour < 24; ++hour) {
        // One visit is counted at the hour of the first launch.
        const int before = hour == 3 || hour == 5 ? 0 : 100 + hour;
        // The test may run at any hour, so each may be one higher: hour 3 may be 0 or 1, hour 7
        // may be 107 or 108.
        EXPECT_THAT(saved["visitedTimes"][hour].get<int>(), AnyOf(before, before + 1)) << hour;
    }
}

TEST_F(DamagedEntriesTest, WhatAKillIsComparedOnHoldsTheAchievementsSetAside) {
    Json records = Veteran();
    // Added to the saved table under an id of its own. Its level, progress and rewards have to
    // appear in the description with the values given here.
    records[Honors]["dataTable"]["ACH_FROM_LATER"] =
        Json::parse(R"({"id":"ACH_FROM_LATER","level":2,"currentProgress":40,"unclaimedReward":[0,1]})");
    HoldAfterLaunchOn(FileOf(records));
    // HoldAfterLaunchOn returns before the lobby is ready, so the description has to wait for it.
    Until("the lobby", [] { return GameMode::Initialized(); });
    EXPECT_THAT(DescribeProgress(), HasSubstr("ACH_FROM_LATER at level 2 with 40 and rewards 0,1 waiting"));
}

TEST_F(DamagedEntriesTest, AMendedAchievementKeepsWhatAnotherVersionSavedWithIt) {
    Json records = Veteran();
    Json& kills = records[Honors]["dataTable"]["ACH_KILLS_TOTAL"];
    // The unreadable level is what calls for the repair. The range is set wrong in x and y, which
    // must come back as 500 and 3000, while z and season have to be kept.
    kills["level"] = "one";
    kills["minMax"] = {{"x", 1}, {"y", 2}, {"z", 1}};
    kills["season"] = 3;
    HoldAfterLaunchOn(FileOf(records));
    const auto* achievements = GameInstance::I().GetComponent<Corvel::Achievements>();
    EXPECT_EQ(ToJson(achievements->UserAchData()->Get("ACH_KILLS_TOTAL")->minMax), R"({"x":500,"y":3000,"z":1})")
        << "the ladder's range, and what came with the saved one";
    EXPECT_THAT(ToJson(achievements->UserAchData()->Get("ACH_KILLS_TOTAL")), HasSubstr(R"("season":3)"));
    // One warning, naming the level by its path; the replaced range adds none of its own.
    EXPECT_THAT(m_log.Take(ELevel::Warning), ElementsAre(HasSubstr("/dataTable/ACH_KILLS_TOTAL/level")));
}

TEST_F(DamagedEntriesTest, WhatThisVersionDoesNotKnowComesBackAfterASession) {
    Json records = Veteran();
    // Nested and with a letter outside ASCII, so that both structure and encoding are tested on
    // the way through. The additions below sit at different depths: beside the tables, on a
    // member, on items and inside an achievement's range.
    const Json enchant = Json::parse(R"({"fire":[2,3],"note":"é"})");
    records[Player]["Data"]["EQUIP_GUN_RANGE"]["GR_SNIPER"]["enchant"] = enchant;
    records[Player]["version"] = 4;
    records[Members]["formation"] = "wedge";
    records[Members]["subjects"][1]["nickname"] = "Doc";
    records[Members]["subjects"][0]["equipmentStore"]["Data"]["EQUIP_BODY"]["C_SCOUT"]["dye"] = "red";
    records[Honors]["dataTable"]["ACH_KILLS_TOTAL"]["season"] = 3;
    records[Honors]["dataTable"]["ACH_KILLS_TOTAL"]["minMax"]["z"] = 1;
    records[Honors]["sync"] = {{"at", 12}};
    LaunchOnFile(FileOf(records));
    // A level is played before anything is read back, so that the check covers a session and not
    // just loading.
    PlayALevel();
    m_session->Wait(1);
    EXPECT_THAT(m_log.Take(ELevel::Error), IsEmpty());
    EXPECT_THAT(m_log.Take(ELevel::Warning), IsEmpty());

    // Reads from the preferences of the running game, not from the file on disk.
    const auto written = [](std::string_view a_key) {
        return Json::parse(Unscrambled(Preferences::GetString(std::string(a_key) + "_cr")));
    };
    const Json player = written(Player);
    EXPECT_EQ(player["Data"]["EQUIP_GUN_RANGE"]["GR_SNIPER"]["enchant"], enchant);
    EXPECT_EQ(player["version"], 4);
    const Json squad = written(Members);
    EXPECT_EQ(squad["formation"], "wedge");
    // Stops the test here if the second member is gone, since indexing a constant JSON list beyond
    // its end is undefined.
    ASSERT_GE(squad["subjects"].size(), 2U);
    EXPECT_EQ(squad["subjects"][1]["nickname"], "Doc");
    EXPECT_EQ(squad["subjects"][0]["equipmentStore"]["Data"]["EQUIP_BODY"]["C_SCOUT"]["dye"], "red");
    const Json honors = written(Honors);
    EXPECT_EQ(honors["dataTable"]["ACH_KILLS_TOTAL"]["season"], 3);
    EXPECT_EQ(honors["dataTable"]["ACH_KILLS_TOTAL"]["minMax"]["z"], 1);
    EXPECT_EQ(honors["sync"]["at"], 12);
    // Counted in the raw text, because parsing would fold a key written twice into one.
    const std::string text = Unscrambled(Preferences::GetString(std::string(Player) + "_cr"));
    const auto count = [&](std::string_view a_part) {
        int found = 0;
        // Each search starts one character after the last match, and the loop ends when find
        // returns npos.
        for (std::size_t at = 0; (at = text.find(a_part, at)) != std::string::npos; ++at) ++found;
        return found;
    };
    // Each item writes both keys once. If TypeIDPair were taken for an unknown field on reading,
    // it would be written a second time and the counts would differ.
    EXPECT_EQ(count(R"("TypeIDPair")"), count(R"("amount")")) << "what an item writes of itself is not kept as unknown";
}

} // namespace
} // namespace Tests
