/*
 * Runs a fixed combat scene and reports its frame times, processor times, kills, memory and, if
 * drawing is asked for, render figures. It waits for the configurations, adds squad members to the
 * save data, and then waits for a level. A horde object prepares that level and refills enemies
 * and orbs before each frame, while the joystick is steered in a circle. Samples are gathered
 * after a warm-up and reduced to percentiles at the end.
 */
#include "tools/drive/Bench.h"

#include "framework/gacha/GachaConfigSO.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/population/SubjectsController_EnemiesAroundTheSquad.h"
#include "game/combat/squad/Squad.h"
#include "game/flow/app/GameInstance.h"
#include "game/flow/config/QelvarConfigs.h"
#include "game/flow/level/ActionGameMode.h"
#include "game/flow/level/ActionTimers.h"
#include "game/flow/pickups/PickupsController.h"
#include "game/flow/rooms/Room.h"
#include "game/flow/rooms/RoomsController.h"
#include "game/flow/statics/Chance.h"
#include "platform/render/Renderer.h"
#include "tools/drive/Hands.h"

#include <chrono>
#include <ctime>
#include <sys/resource.h>

namespace Qelvar::Drive {

namespace {

// These frames run in full but leave no samples, so the cost of filling the scene stays out of the
// figures.
constexpr int WarmUpFrames = 120;
constexpr int MeasuredFrames = 600;
constexpr int Orbs = 500;
/// A level from the middle of the campaign has every kind of attack.
constexpr int EnemiesOfLevel = 5;

double Percentile(std::vector<double> a_samples, double a_share) {
    // Sorts its own copy, so the caller's samples keep their order. The position is cut down to a
    // whole index without interpolation: for 600 samples, a share of 0.99 gives 593.01 and so
    // index 593, and 0.5 gives index 299. The result is rounded to three decimals. There must be
    // at least one sample, as the size less one would wrap around on an empty list.
    std::ranges::sort(a_samples);
    return std::round(a_samples[static_cast<std::size_t>(a_share * static_cast<double>(a_samples.size() - 1))] * 1000) /
           1000;
}

/// Unlike the clock on the wall, it stands while other programs have the core.
double ThreadMilliseconds() {
    timespec time{};
    // Counts only the calling thread, so work done on other threads is not in this figure.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Gives the player six more slots and the equipment for them; the squad takes them up as it would from a save.
void Recruit() {
    constexpr std::string_view guns[] = {"GR_AUTORIFFLE", "GR_SMG",    "GR_CROSSBOW",
                                         "GR_GRENADIER",  "GR_SNIPER", "GR_ROCKET"};
    for (const std::string_view gun : guns) {
        // Each unit gets an item store of its own, so equipment added to one does not appear on
        // another.
        SubjectState ally{std::string(Constants::Subject::ALLY), 0, 0, std::make_shared<ItemStore>()};
        ally.equipmentStore->Add({Constants::Item::TYPE_EQUIP_BODY, "C_SOLDIER", 1});
        ally.equipmentStore->Add({Constants::Item::TYPE_EQUIP_GUN_MELEE, "GM_MACHETE", 1});
        ally.equipmentStore->Add({Constants::Item::TYPE_EQUIP_GUN_RANGE, gun, 1});
        GameInstance::SquadData()->subjects.push_back(std::move(ally));
    }
}

/// Keeps the level as the benchmark wants it, between frames.
class Horde {
public:
    Horde(ActionGameMode& a_mode, int a_enemies)
        : m_mode(a_mode), m_room(*a_mode.RController->GetRoom()), m_enemies(a_enemies) {
        // Both timers are switched off before the first measured step, and the room's routines are
        // stopped so that TopUp sets the number of enemies.
        m_mode.Timers()->ToggleMainTimer(false);
        m_mode.Timers()->ToggleSubTimer(false);
        m_room.SController().StopRoutines();
        // No level is gained, or the choice would pause the game.
        m_mode.PController->e_onNewLevel.Clear();
        for (const Subject* unit : Live(m_mode.PController->Squad()->AllSubjects()))
            unit->Attributes()->ApplyAttributeModifier({EAttributes::ARMOR, EModifierType::ADD, 1});
        using Spawner = SubjectsController_EnemiesAroundTheSquad;
        // Falls back to the last level in a shorter campaign: with a highest index of 3, level 3
        // is used.
        const int level = std::min(EnemiesOfLevel, GameInstance::MaxLevelIndex());
        m_box = QelvarConfigs::I()->enemyBoxes->Get(Spawner::BoxId(level, Spawner::EDifficulty::MEDIUM));
        // Each id is repeated as often as its weight, so a plain random index gives weighted odds.
        // Weights 3 and 1 make a list of four entries, three of them the first enemy.
        for (const GachaItem& reward : m_box->rewards) m_draws.insert(m_draws.end(), reward.weight, reward.item.id);
    }

    void TopUp() const {
        // The room is asked for its count once, and the loop then adds the difference: 290 living
        // of 300 wanted spawns ten. Nothing is removed if there are already more.
        for (int count = m_room.SController().GetSubjectsAmount({}); count < m_enemies; ++count)
            m_room.SController().SpawnSubject(m_draws[Random::Range(0, static_cast<int>(m_draws.size()))],
                                              PointAround(8, 22));
        for (int count = m_room.PController().ItemsAmountByType(PickupItem::EType::XP); count < Orbs; ++count)
            m_room.PController().SpawnPickupItem(PickupItem::EType::XP, std::nullopt, PointAround(6, 22));
    }

    int Kills() const {
        // The store may have no such item yet, which counts as zero kills.
        const ItemPtr frags = m_mode.Store->Get(Constants::Item::TYPE_STATS, Constants::Item::ID_FRAG, false);
        return frags ? frags->amount : 0;
    }

private:
    static Vec3 PointAround(float a_nearest, float a_farthest) {
        Vec3 point;
        ActionGameMode::GetPointNearThePlayer(Random::Range(a_nearest, a_farthest), 0, point);
        return point;
    }

    ActionGameMode& m_mode;
    Room& m_room;
    int m_enemies;
    const BoxData* m_box = nullptr;
    std::vector<std::string> m_draws;
};

} // namespace

void RunBench(Session& a_session, const BenchOptions& a_options, Report& o_report) {
    if (!a_session.Until([] { return QelvarConfigs::I() != nullptr; })) return o_report.Fail("The game did not start");
    // Must come after the configurations are there and before the level is awaited, so that the
    // squad is built with the added units.
    Recruit();
    if (!a_session.Until([] { return GameMode::Initialized() && ActionGameMode::Current(); }))
        return o_report.Fail("No level started");

    // Holds references to the current mode and room, so both must outlive the measurement.
    const Horde horde(*ActionGameMode::Current(), a_options.enemies);
    Hands hands(a_session);
    std::vector<double> frameMs;
    std::vector<double> cpuMs;
    std::vector<double> submitMs;
    FrameStats most;
    // Negative frames are the warm-up: 120 of them from -120 to -1, then 600 measured ones from 0.
    for (int frame = -WarmUpFrames; frame < MeasuredFrames; ++frame) {
        // The angle grows by one radian per game second, so a full circle takes about 6.28 game
        // seconds whatever the frame rate.
        const auto angle = static_cast<float>(a_session.GameSeconds());
        hands.Steer({std::cos(angle), std::sin(angle)});
        const double cpuStart = ThreadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        horde.TopUp();
        a_session.Frames();
        if (frame < 0) continue;
        // Both times are taken before drawing, so they cover the refill and the engine's frame but
        // not the rendering.
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpuMs.push_back(ThreadMilliseconds() - cpuStart);

        const Renderer* renderer = a_options.draw ? a_session.Draw() : nullptr;
        if (!renderer) continue;
        submitMs.push_back(renderer->Stats().submitMs);
        // Each maximum is kept on its own, so the most draw calls and the most triangles may come
        // from different frames.
        most.drawCalls = std::max(most.drawCalls, renderer->Stats().drawCalls);
        most.triangles = std::max(most.triangles, renderer->Stats().triangles);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    o_report.Add("median_ms", Percentile(frameMs, 0.5));
    o_report.Add("p99_ms", Percentile(frameMs, 0.99));
    o_report.Add("cpu_median_ms", Percentile(cpuMs, 0.5));
    o_report.Add("cpu_p99_ms", Percentile(cpuMs, 0.99));
    o_report.Add("kills", horde.Kills());
    // Linux gives the peak in kilobytes, hence the division.
    o_report.Add("peak_rss_mb", usage.ru_maxrss / 1024);
    // Without drawing there are no submit samples, and Percentile needs at least one.
    if (submitMs.empty()) return;
    o_report.Add("submit_ms", Percentile(submitMs, 0.5));
    o_report.Add("draw_calls", most.drawCalls);
    o_report.Add("triangles", most.triangles);
}

} // namespace Qelvar::Drive
