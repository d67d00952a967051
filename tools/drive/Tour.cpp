/*
 * Leads the game through tables of scripted stops and takes a picture at each, then plays through
 * the levels and ends with a defeat. Every way starts from the screen that the stop before it
 * left, so the order of the tables is part of the script. The session's frames drive everything:
 * while a scenario runs, the engine's late update calls Nurse, which heals the leader, and
 * Tour::Glance, which reads the world's signs. Problems go to the one report, and a way that fails
 * ends the walk.
 */
#include "tools/drive/Tour.h"

#include "game/combat/subjects/Health.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/equipment/EquipmentConfig.h"
#include "game/flow/equipment/EquipmentDataStatics.h"
#include "game/flow/modes/GameMode.h"
#include "game/flow/vocabulary/Constants.h"
#include "tools/drive/Scenario.h"
#include "tools/drive/TextFaults.h"

namespace Qelvar::Drive {

namespace {

/// A picture's name, and the scenario that leads to it from the stop before.
struct Stop {
    std::string_view name;
    std::string_view way;
};

// A way often begins by closing what the last one opened, as "boss" taps ExitNo after "exit" has
// tapped Exit. A stop that is moved or removed takes such steps with it.
constexpr Stop FirstPlay[] = {
    {"title", "wait 0.9"},
    {"first_steps", "until tappable SettingsButton\nwait 4"},
    {"abilities", "autoplay until visible Select\nwait 0.5"},
    {"level_settings", "autoplay 5\nretry\nautoplay 1\ntap SettingsButton\ndone"},
    {"exit", "tap Exit"},
    {"boss", "tap ExitNo\nautoplay until visible BossHealth\nautoplay 4"},
    {"end_screen", "autoplay until visible EndScreen\nuntil tappable Next\nwait 4"},
};

// What a way switches also carries over: "advertisement" sets the ads to card, and "shop" sets
// them back to watched once it has claimed.
constexpr Stop Camp[] = {
    {"new_unit", "until scene LOBBY\nuntil tappable NewUnit/Ok"},
    {"new_items", "tap NewUnit/Ok\nwait 0.5"},
    {"rate_us", "tap NewItems/Ok\nwait 1.5"},
    {"camp", "tap RateNo"},
    {"settings", "tap SettingsButton"},
    {"squad", "tap Settings/Window/Close\ntap SquadButton"},
    {"toast", "tap squad_card#7"},
    {"unit", "wait 2\ntap squad_card#1"},
    {"spare_body", "tap Amount"},
    {"worn_gun", "tap EquipmentInfo/Window/Close\ntap EQUIP_GUN_RANGE_0"},
    {"advertisement", "ads card\nretry\ntap Upgrade\nwait 0.2\nexpect visible ad_card\ndone"},
    {"shop", "until tappable Claim\ntap Claim\nads watched\nwait 0.5\ntap EquipmentInfo/Window/Close\n"
             "tap Unit/Header/Close\ntap Squad/Header/Close\nwalk ShopZone\nuntil visible Shop"},
    {"achievements", "tap Shop/Header/Close\nwalk HonorsZone\nuntil visible Honors\ntap AchievementsTab"},
    {"badges", "tap BadgesTab"},
    {"tasks", "tap TasksTab"},
    {"map", "tap Honors/Header/Close\nwalk MapZone\nuntil visible Map"},
};

constexpr Stop Defeat[] = {
    {"revive", "idle until visible ReviveYes"},
    {"defeat", "idle until visible EndScreen\nuntil tappable Next\nwait 4"},
};

/// Two spare pieces of every third record, and a free place in the squad. The rest is left to the shop.
void EquipPlayer() {
    using namespace Constants::Item;
    // The configs must be loaded by now, as the pointer is not checked; Walk calls this only after
    // the first play.
    const QelvarConfigs& configs = *QelvarConfigs::I();
    // Takes indices 1, 4, 7 and so on. A record whose id starts with EW_ is passed over without
    // another in its place.
    for (std::size_t i = 1; i < configs.equipment->data.size(); i += 3) {
        const EquipmentData& record = *configs.equipment->data[i];
        if (!record.id.starts_with("EW_"))
            GameInstance::Store()->Add({EquipmentData::ItemType(record.type), record.id, 2});
    }
    GameInstance::AddItem({TYPE_SQUAD, ID_SLOT, 1});
}

/// Keeps the leader's lives full while it exists, so that the tour does not depend on the balance.
class Nurse final : public Tracked {
public:
    Nurse() { Engine::Phase(EPhase::LateUpdate).Add(this, &Nurse::Tend); }

private:
    void Tend() {
        const Subject* leader = GameMode::Initialized() ? GameMode::I().Player() : nullptr;
        // A fallen leader is left alone, so healing never stands in for a revival. Damage that
        // takes all the lives between two late updates can still bring the leader down.
        if (!leader || !leader->Alive()) return;
        const Attribute lives = leader->Attributes()->GetAttribute(EAttributes::LIVES);
        if (lives.currentValue < lives.maxValue) leader->GetHealth()->RestoreToMax();
    }
};

/// Takes the pictures and remembers what is wrong in them, and in the world's signs on the way between them.
class Tour final : public Tracked {
public:
    Tour(Session& a_session, std::filesystem::path a_folder, Report& o_report)
        : m_session(a_session), m_folder(std::move(a_folder)), m_report(o_report) {
        Engine::Phase(EPhase::LateUpdate).Add(this, &Tour::Glance);
    }

    /// Stops where it loses its way.
    void Walk() {
        // Held in an optional so that the healing can be ended before the walk is over.
        std::optional<Nurse> nurse(std::in_place);
        if (!Visit(FirstPlay)) return;
        EquipPlayer();
        // A failed tap skips the camp altogether, and Play has already reported it.
        if (!Play("tap Next", "leaving the level") || !Visit(Camp)) return;
        GameInstance::AddItem({Constants::Item::TYPE_LEVEL, Constants::Item::ID_INDEX, GameInstance::MaxLevelIndex()});
        // The upper bound is left out: with a MaxLevelIndex() of 5, levels 0 to 4 are played.
        for (int level = 0; level < GameInstance::MaxLevelIndex(); ++level) {
            m_bound = fmt::format("level_{}", level);
            GameInstance::SetSelectedLevelIndex(level);
            GameInstance::LoadScene(Constants::Scene::ACTION);
            m_session.Until([] { return !GameInstance::IsLoadingScene() && GameMode::Initialized(); });
            if (!Play("autoplay 15\nretry\nautoplay 1\nexpect hidden AbilitySelect\ndone", "a level")) return;
            Shoot(fmt::format("level_{}", level));
        }
        // The Defeat stops wait for the leader to fall, which the healing would hold off. They go
        // on in the level that the loop loaded last.
        nurse.reset();
        Visit(Defeat);
    }

    void Summarise() const {
        m_report.Add("shots", m_shots);
        m_faults.Summarise(m_report);
    }

private:
    bool Play(std::string_view a_way, std::string_view a_name) {
        const Failure failure = PlayScenario(m_session, a_way, a_name);
        if (failure) m_report.Fail(*failure);
        return !failure;
    }

    bool Visit(std::span<const Stop> a_stops) {
        constexpr float settleSeconds = 0.7F;
        for (const Stop& stop : a_stops) {
            // Set before the way is played, because Glance names this stop in the faults that it
            // finds during those frames.
            m_bound = stop.name;
            if (!Play(stop.way, stop.name)) return false;
            // Gives the screen time to come to rest before the picture, 42 frames at 60 a second.
            m_session.Wait(settleSeconds);
            Shoot(stop.name);
        }
        return true;
    }

    void Shoot(std::string_view a_name) {
        // The number moves on only after a successful save, so the files count up without gaps
        // from 01_title.png. After a failure the next picture takes the same number.
        if (m_session.SaveScreenshot(m_folder / fmt::format("{:02}_{}.png", m_shots + 1, a_name)))
            ++m_shots;
        else
            m_report.Fail(fmt::format("{}: the picture could not be saved", a_name));

        // Reads the labels from the live interface and not from the picture, so it runs even when
        // the save has failed.
        m_faults.Inspect(a_name, m_report);
    }

    /// A sign seldom lives for less than a second.
    void Glance() {
        // At 60 frames a second this makes four looks a second.
        constexpr int framesApart = 15;
        if (++m_frames % framesApart == 0) m_faults.InspectWorld(fmt::format("on the way to {}", m_bound), m_report);
    }

    // The session and the report are borrowed and must outlive the tour.
    Session& m_session;
    std::filesystem::path m_folder;
    Report& m_report;
    int m_shots = 0;
    TextFaults m_faults;
    /// The picture that the tour is on its way to.
    std::string m_bound;
    int m_frames = 0;
};

} // namespace

void RunTour(Session& a_session, const std::filesystem::path& a_folder, Report& o_report) {
    Tour tour(a_session, a_folder, o_report);
    tour.Walk();
    // Runs even when the walk has stopped early, so the report still gets the counts for the part
    // that was done.
    tour.Summarise();
}

} // namespace Qelvar::Drive
