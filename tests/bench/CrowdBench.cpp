// Times the platform's simulation under a throw-away crowd: 1,000 agents with perception circles chase a squad of
// seven round a few pillars, among 500 pickups and 200 fast bullets. Prints one JSON line. It is not a test: run it
// from a release build, on a quiet machine.

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/TempDir.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGraph.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "tests/support/ContentDir.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Bench {
namespace {

using namespace Platform;

// The crowd is kept at these sizes throughout: the agents are made once and not destroyed here,
// while pickups and bullets are used up and made again by TopUp before the next frame.
constexpr int Agents = 1000;
constexpr int Pickups = 500;
constexpr int Bullets = 200;
constexpr int SquadSize = 7;
constexpr float Fps = 60;
// At 60 frames a second the warm-up is 5 s of simulated time and the measured part 20 s.
constexpr int WarmUpFrames = 300;
constexpr int MeasuredFrames = 1200;

constexpr float LeaderSpeed = 2.5F;
constexpr float LeaderCircle = 7;
constexpr float BulletSpeed = 40;
// A bullet covers 40 / 60 = 0.67 units a frame, so one that meets nothing lasts about 21 frames.
constexpr float BulletRange = 14;

/// What the callbacks saw, to show that the triggers did their work.
struct Tally {
    long enters = 0;
    long exits = 0;
    long hits = 0;
    long collected = 0;
};

// A global, because the components that write it are built from templates and are handed no
// pointer to it. Nothing resets it after the warm-up, so the printed counts cover all 1,500
// frames, while the step and frame timings cover 1,200.
Tally g_tally;

/// An enemy's sight: the allies in its circle.
class Perceiver final : public Component {
    void OnTriggerEnter(Collider& /*a_other*/) override {
        ++m_seen;
        ++g_tally.enters;
    }
    void OnTriggerExit(Collider& /*a_other*/) override {
        --m_seen;
        ++g_tally.exits;
    }

    int m_seen = 0;

    AUTHORED_FIELDS(Perceiver, Component)
};

/// Makes for its target anew each frame, as the game's enemies do.
class Chaser final : public Component {
public:
    void SetTarget(Ref<Transform> a_target) { m_target = a_target; }

private:
    void OnUpdate(float /*a_deltaTime*/) override {
        // The NavAgent is used without a null check, so a template with a Chaser must carry a
        // NavAgent too, as "bench/enemy" does.
        if (m_target) GetComponent<NavAgent>()->SetDestination(m_target->Position());
    }

    Ref<Transform> m_target;

    AUTHORED_FIELDS(Chaser, Component)
};

/// Flies straight and is spent on the first enemy that it meets, or at the end of its range.
class Bullet final : public Component {
public:
    // a_direction must have length 1: the distance flown is counted from BulletSpeed, not from the
    // velocity, so a longer vector would carry the bullet past its range.
    void Launch(Vec2 a_direction) { m_velocity = a_direction * BulletSpeed; }

private:
    void OnUpdate(float a_deltaTime) override {
        GetTransform().SetPosition2D(GetTransform().Position2D() + m_velocity * a_deltaTime);
        m_travelled += BulletSpeed * a_deltaTime;
        if (m_travelled > BulletRange) GetObject().Destroy();
    }

    // It does not look at what it met: any collider that enters spends the bullet. Which ones can
    // is left to the layer in the template.
    void OnTriggerEnter(Collider& /*a_other*/) override {
        ++g_tally.hits;
        GetObject().Destroy();
    }

    Vec2 m_velocity{0};
    float m_travelled = 0;

    AUTHORED_FIELDS(Bullet, Component)
};

/// The leader's collecting circle.
class Collector final : public Component {
    // Whatever enters is destroyed unchecked, so the layer of the "Collecting" child must meet
    // nothing but pickups.
    void OnTriggerEnter(Collider& a_other) override {
        ++g_tally.collected;
        a_other.GetObject().Destroy();
    }

    AUTHORED_FIELDS(Collector, Component)
};

// The templates below name these classes as text, so a class renamed here must be renamed there as
// well.
REGISTER_COMPONENT(Perceiver)
REGISTER_COMPONENT(Chaser)
REGISTER_COMPONENT(Bullet)
REGISTER_COMPONENT(Collector)

const std::pair<std::string_view, std::string_view> Templates[] = {
    {"bench/pillar", R"({"layer": "PlayerMoveObstacle", "components": {"BoxCollider": {"m_size": [2, 2]}}})"},
    {"bench/ground", R"({"components": {"NavGraph": {"m_size": 90}}})"},
    {"bench/ally", R"({"layer": "SubjectsAllies",
        "components": {"CircleCollider": {"m_radius": 0.4}, "CrowdMember": {"m_priority": 2}}})"},
    {"bench/leader", R"({"extends": "bench/ally", "children": {"Collecting": {"layer": "PickupTriggers",
        "components": {"Collector": {}, "CircleCollider": {"m_radius": 2.5}}}}})"},
    {"bench/enemy", R"({"layer": "SubjectsEnemies",
        "components": {"CircleCollider": {"m_radius": 0.4}, "NavAgent": {"m_radius": 0.5}, "Chaser": {}},
        "children": {"Perception": {"layer": "PerceptionEnemies",
            "components": {"Perceiver": {}, "CircleCollider": {"m_radius": 1.5}}}}})"},
    {"bench/pickup", R"({"layer": "Pickups", "components": {"CircleCollider": {"m_radius": 0.3}}})"},
    {"bench/bullet",
     R"({"layer": "ProjectilesAllies", "components": {"CircleCollider": {"m_radius": 0.1}, "Bullet": {}}})"},
};

// The centres are at least 12 from the origin. The squad is set in place rather than steered, and
// reaches 7 + 1.1 + 0.4 = 8.5, so no pillar stands in its way.
const Vec2 PillarsAt[] = {{12, 0}, {-12, 3}, {0, 12}, {4, -13}, {-9, -9}, {9, 9}, {20, 14}, {-18, -16}};

// CPU time of the calling thread alone: time spent waiting, or worked by other threads, is not in
// it. 2 s and 500,000 ns give 2000.5.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A steady clock does not jump when the system time is set. Its zero is arbitrary, so only
// differences between two readings mean anything.
double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a copy, so that sorting leaves the caller's samples in order of time. The rank is rounded
// down: of 1,200 samples, a share of 0.5 picks index 599 and 0.99 picks 1187, which leaves 12
// above it. There must be at least one sample.
double Percentile(std::vector<double> a_samples, double a_share) {
    std::ranges::sort(a_samples);
    return a_samples[static_cast<std::size_t>(a_share * static_cast<double>(a_samples.size() - 1))];
}

/// Times the agents, the physics and the trigger callbacks of each frame: from the first listener of the agents'
/// phase to the first of the late update. It subscribes before any system exists, so it comes first in both.
class StepClock final : public Tracked {
public:
    StepClock() {
        Engine::Phase(EPhase::Agents).Add(this, &StepClock::Begin);
        Engine::Phase(EPhase::LateUpdate).Add(this, &StepClock::End);
    }

    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    bool measuring = false;

private:
    // The wall clock is read first here and last in End, so the CPU span lies inside the wall
    // span. This runs during the warm-up too, where End drops the result.
    void Begin() {
        m_wallStart = WallMilliseconds();
        m_cpuStart = ThreadMilliseconds();
    }

    void End() {
        if (!measuring) return;
        cpuMs.push_back(ThreadMilliseconds() - m_cpuStart);
        wallMs.push_back(WallMilliseconds() - m_wallStart);
    }

    double m_wallStart = 0;
    double m_cpuStart = 0;
};

/// The level between frames: the squad walks its circle, and what was spent is replaced.
class Arena {
public:
    // The order matters. The ground must exist before NearestWalkable is asked, and the squad must
    // be placed before Around, which measures from the leader.
    Arena() {
        for (const Vec2& at : PillarsAt) Instantiate("bench/pillar", {.position = Vec3(at, 0)});
        m_ground = Instantiate("bench/ground")->GetComponent<NavGraph>();
        // The leader goes in first: Place and Around take the front of m_squad for it.
        m_squad.push_back(Instantiate("bench/leader"));
        for (int unit = 1; unit < SquadSize; ++unit) m_squad.push_back(Instantiate("bench/ally"));
        Place(0);
        const Ref<Transform> leader(&m_squad.front()->GetTransform());
        for (int agent = 0; agent < Agents; ++agent) {
            // The leader is at (7, 0) now, so the points picked reach as far as x = 7 + 35 = 42.
            // NearestWalkable then moves a point that cannot be walked on.
            const Vec2 at = Around(10, 35);
            Object* enemy = Instantiate("bench/enemy", {.position = m_ground->NearestWalkable({at, 0})});
            enemy->GetComponent<Chaser>()->SetTarget(leader);
        }
    }

    // Works from the total time rather than step by step, so no error builds up. Speed over radius
    // is the turning rate: 2.5 / 7 = 0.357 radians a second, or a lap in about 17.6 s.
    void Place(float a_seconds) {
        const float angle = a_seconds * LeaderSpeed / LeaderCircle;
        const Vec2 leader = Vec2(std::cos(angle), std::sin(angle)) * LeaderCircle;
        for (std::size_t unit = 0; unit < m_squad.size(); ++unit) {
            // Six allies, a sixth of a turn apart, stand 1.1 from the leader. Neighbours are then
            // also 1.1 apart, more than the 0.8 of two radii, so they do not overlap. Unit 0 is
            // the leader and takes no offset.
            const float slot = static_cast<float>(unit) * 1.0472F;
            const Vec2 offset = unit == 0 ? Vec2(0) : Vec2(std::cos(slot), std::sin(slot)) * 1.1F;
            m_squad[unit]->GetTransform().SetPosition2D(leader + offset);
        }
    }

    // Dead references must go before the sizes are compared, or spent objects would count as
    // present and never be replaced. The first call finds both lists empty and makes all 500
    // pickups and 200 bullets.
    void TopUp() {
        std::erase_if(m_pickups, [](const Ref<Object>& a_pickup) { return !a_pickup; });
        std::erase_if(m_bullets, [](const Ref<Object>& a_bullet) { return !a_bullet; });
        while (m_pickups.size() < Pickups) m_pickups.emplace_back(Instantiate("bench/pickup", {.position = At(6, 25)}));
        while (m_bullets.size() < Bullets) {
            // The index must stay within 0 to 6, so this relies on the whole-number Range leaving
            // out its upper end.
            const Object& gunner = *m_squad[static_cast<std::size_t>(Random::Range(0, SquadSize))];
            Object* bullet = Instantiate("bench/bullet", {.position = gunner.GetTransform().Position()});
            const float angle = Random::Range(0.0F, 6.2832F);
            bullet->GetComponent<Bullet>()->Launch({std::cos(angle), std::sin(angle)});
            m_bullets.emplace_back(bullet);
        }
    }

private:
    // The distance is drawn evenly, not the area, so points lie denser near the leader: the ring
    // from 6 to 7 gets as many as the one from 24 to 25, which is almost four times as large.
    Vec2 Around(float a_nearest, float a_farthest) const {
        const float angle = Random::Range(0.0F, 6.2832F);
        return m_squad.front()->GetTransform().Position2D() +
               Vec2(std::cos(angle), std::sin(angle)) * Random::Range(a_nearest, a_farthest);
    }

    Vec3 At(float a_nearest, float a_farthest) const { return {Around(a_nearest, a_farthest), 0}; }

    // Plain pointers will do for the ground and the squad, which nothing here destroys. Pickups
    // and bullets die inside a frame, so they are held by Ref, which then tests false.
    NavGraph* m_ground = nullptr;
    std::vector<Object*> m_squad;
    std::vector<Ref<Object>> m_pickups;
    std::vector<Ref<Object>> m_bullets;
};

// Climbs from the program's folder: for /a/build/bench it tries /a/build and then /a, but not the
// root itself. Failing that, the relative path is looked up from the working directory.
std::filesystem::path FindContent(const char* a_program) {
    for (std::filesystem::path folder = std::filesystem::absolute(a_program).parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "content")) return folder / "content";
    }
    return "content";
}

int Run(const char* a_program) {
    Tests::ContentDir benchContent;
    for (const auto& [address, text] : Templates) benchContent.Write(fmt::format("templates/{}.json", address), text);
    const TempDir data;
    // Set up before the engine, so that errors logged while it starts also fail the run. Locals
    // are destroyed in reverse, so the engine goes before this capture and the folders it was
    // given.
    Log::Capture errors;
    Engine engine({{FindContent(a_program), benchContent.Path()}, data.Path()});
    StepClock clock;
    Arena arena;

    std::vector<double> frameMs;
    const double cpuStart = ThreadMilliseconds();
    // Negative frames are the warm-up. Place is given the frame number plus 300, so its time
    // starts at 0 and runs on without a jump into the measured part.
    for (int frame = -WarmUpFrames; frame < MeasuredFrames; ++frame) {
        arena.Place(static_cast<float>(frame + WarmUpFrames) / Fps);
        // Comes after Place, so that new pickups and bullets start from where the squad is now.
        arena.TopUp();
        clock.measuring = frame >= 0;
        // Read after the squad has moved and the spawning is done, so the frame times leave both
        // out. The CPU total does include them, and the warm-up as well.
        const double start = WallMilliseconds();
        engine.Frame(1 / Fps);
        if (frame >= 0) frameMs.push_back(WallMilliseconds() - start);
    }
    const double cpuTotal = ThreadMilliseconds() - cpuStart;

    const std::vector<std::string> problems = errors.Take(Log::ELevel::Error);
    // Doubled braces print as single ones. The line is printed even when errors were logged, with
    // "ok" false; the messages go to stderr, so that stdout holds the JSON alone.
    fmt::print(R"({{"ok": {}, "step_median_ms": {:.3f}, "step_p99_ms": {:.3f}, "step_cpu_median_ms": {:.3f}, )"
               R"("step_cpu_p99_ms": {:.3f}, "frame_median_ms": {:.3f}, "frame_p99_ms": {:.3f}, "cpu_ms_all": {:.0f}, )"
               R"("frames": {}, "enters": {}, "exits": {}, "hits": {}, "collected": {}, "errors": {}}})"
               "\n",
               problems.empty(), Percentile(clock.wallMs, 0.5), Percentile(clock.wallMs, 0.99),
               Percentile(clock.cpuMs, 0.5), Percentile(clock.cpuMs, 0.99), Percentile(frameMs, 0.5),
               Percentile(frameMs, 0.99), cpuTotal, MeasuredFrames, g_tally.enters, g_tally.exits, g_tally.hits,
               g_tally.collected, problems.size());
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    return problems.empty() ? 0 : 1;
}

} // namespace
} // namespace Bench

int main(int /*a_argc*/, char** a_argv) {
    return Bench::Run(a_argv[0]);
}
