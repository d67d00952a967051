/*
 * Spawns particle effects from JSON, lets the engine run for a while and checks the particles that
 * are then alive. Make turns a string of fields into an object with a ParticleSystem, RunFor or
 * Frames moves time on, and Drawn reads the particles back as a list. Counts, positions, sizes and
 * colours are compared with values worked out by hand from those fields. Some cases set the time
 * scale to 0 to tell paused from running behaviour.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/Random.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Tests {
namespace {

using namespace Platform;

class ParticleSystemTest : public EngineTest {
protected:
    // The fields land between the braces of the component, so a_fields must be a bare,
    // comma-separated list of JSON members. The spawned object stays in the scene after the call.
    ParticleSystem& Make(const std::string& a_fields) {
        return *Spawn(R"({"components": {"ParticleSystem": {)" + a_fields + "}}}").GetComponent<ParticleSystem>();
    }

    static std::vector<Particle> Drawn(const ParticleSystem& a_system) {
        std::vector<Particle> particles;
        a_system.AppendParticles(particles);
        return particles;
    }
};

TEST_F(ParticleSystemTest, EmitsBurstsAndRatesAndLetsThemDie) {
    struct Case {
        std::string emission;
        float seconds;
        std::size_t alive;
    };
    const std::string bursts = R"("duration": 2, "bursts": [{"count": 5}, {"time": 0.5, "count": 3}])";
    // With a lifetime of 1, the five born at 0 are gone by 1.25 and the three born at 0.5 are
    // left; by 2.25 those are gone too. When looping, 4.75 is 0.75 into the third round, hence 8
    // again. At a rate of 10, births at 0, 0.1, 0.2, 0.3 and 0.4 make five by 0.45. The odd times
    // keep clear of births and deaths, so frame rounding can't tip a count.
    for (const auto& [emission, seconds, alive] : std::vector<Case>{{bursts, 0, 5},
                                                                    {bursts, 0.75F, 8},
                                                                    {bursts, 1.25F, 3},
                                                                    {bursts, 2.25F, 0},
                                                                    {bursts + R"(, "loop": true)", 4.75F, 8},
                                                                    {R"("duration": 2, "rate": 10)", 0.45F, 5},
                                                                    {R"("duration": 2, "rate": 10)", 2.55F, 5},
                                                                    {R"("rate": 10, "loop": true)", 9.55F, 10}}) {
        const ParticleSystem& system = Make(R"("m_particle": {"lifetime": 1}, "m_emission": {)" + emission + "}");
        RunFor(seconds);
        EXPECT_EQ(Drawn(system).size(), alive) << emission << " after " << seconds;
    }
}

TEST_F(ParticleSystemTest, ARealTimeEffectPlaysOutInAPause) {
    // A Ref turns false once its object is destroyed, which a plain reference could not show.
    const Ref system = &Make(R"("m_emission": {"bursts": [{"count": 1}]}, "m_realTime": true, "m_end": "DESTROY")");
    Time::SetScale(0);
    RunFor(1);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, AParticleFliesFallsFadesAndStandsStillInAPause) {
    // Speed 2 for 0.5 seconds is 1 second of flight, half of the lifetime. The particle covers 3
    // units along its Y, which the turn by -90 degrees points along X, and falls 4 * 1 * 1 / 2 = 2
    // towards +Z. Size is 2 * 0.5 = 1, and alpha is halfway between the middle keys 1 and 0.
    ParticleSystem& system = Make(R"("m_emission": {"bursts": [{"count": 1}]}, "m_simulationSpeed": 2,
        "m_particle": {"lifetime": 2, "shape": "CONE", "spread": 0, "direction": [0, 1, 0], "speed": 3, "gravity": 4,
                       "size": 2, "sizeOverLife": [1, 0], "alphaOverLife": [1, 1, 0, 0]})");
    system.SetStartColor({0, 1, 0, 1});
    system.GetTransform().SetRotation(FromEuler({0, 0, -90}));
    RunFor(0.5F);
    // Five more seconds would outlast the lifetime, so the particle survives to be read only if
    // the pause holds it.
    Time::SetScale(0);
    RunFor(5);

    const Particle particle = Drawn(system).at(0);
    EXPECT_THAT(particle.position, Near({3, 0, 2}));
    EXPECT_NEAR(particle.size, 1, 1e-3);
    EXPECT_THAT(Vec3(particle.color.r, particle.color.g, particle.color.a), Near({0, 1, 0.5F}));
}

TEST_F(ParticleSystemTest, EveryShapeScattersWithinItsBoundsAndAboveTheGround) {
    for (const std::string shape : {"SPHERE", "HEMISPHERE", "CONE", "CIRCLE", "BOX"}) {
        ParticleSystem& system = Make(R"("m_look": "CHUNK", "m_emission": {"bursts": [{"count": 100}]}, "m_particle":
            {"lifetime": 1, "radius": 1, "speed": [2, 9], "gravity": 20, "drag": 2, "lands": true, "shape": ")" +
                                      shape + "\"}");
        // The scatter grows with the object's scale, and the bounds have to grow with it.
        system.GetTransform().SetLocalScale(Vec3(3));
        RunFor(0.9F);
        const ParticleBounds bounds = system.Bounds();
        std::set<float> places;
        for (const Particle& particle : Drawn(system)) {
            EXPECT_LE(glm::distance(particle.position, bounds.center), bounds.radius) << shape;
            // Gravity pulls towards +Z, so a negative z is above the ground.
            EXPECT_LT(particle.position.z, 0) << shape;
            places.insert(particle.position.x);
        }
        // Counts different x values among 100 particles, so a shape that puts them all in one spot
        // fails although it stays within bounds.
        EXPECT_GT(places.size(), 95) << shape;
    }
}

TEST_F(ParticleSystemTest, ASmallBurstSpreadsAllRound) {
    for (int effect = 0; effect < 20; ++effect) {
        Vec3 sum{0};
        for (const Particle& particle : Drawn(Make(R"("m_emission": {"bursts": [{"count": 8}]},
                                                      "m_particle": {"shape": "CIRCLE", "radius": 1})")))
            sum += particle.position;
        // Evenly spread positions cancel out. Eight independent ones on the rim would typically
        // add up to a length of about 2.8, the root of 8, and twenty effects make a lucky pass
        // unlikely.
        EXPECT_LT(glm::length(sum), 1);
    }
}

TEST_F(ParticleSystemTest, WorldParticlesStayWhereTheyWereBornAndLocalOnesComeAlong) {
    const std::string smoke = R"("m_emission": {"rate": 2, "loop": true}, "m_particle": {"lifetime": 1})";
    ParticleSystem& world = Make(smoke);
    ParticleSystem& local = Make(smoke + R"(, "m_space": "LOCAL")");
    // The objects move one unit a frame, so a birth place tells the frame of birth. At 60 frames a
    // second a particle is born every 30 frames and lives for 60, so at frame 135 those from
    // frames 90 and 120 are left.
    for (float frame = 1; frame <= 135; ++frame) {
        for (const ParticleSystem* system : {&world, &local}) system->GetTransform().SetPosition({frame, 0, 0});
        Frames();
    }
    const auto at = [](float a_x) { return testing::Field(&Particle::position, Near({a_x, 0, 0}, 0.01F)); };
    EXPECT_THAT(Drawn(world), ElementsAre(at(90), at(120)));
    EXPECT_THAT(Drawn(local), ElementsAre(at(135), at(135)));
    // The bounds must reach from the object at 135 back to the particle left behind at 90.
    EXPECT_GE(world.Bounds().radius, 45);
}

TEST_F(ParticleSystemTest, AReusedEffectPlaysAnewWhereItIsPutAfterBeingSwitchedOn) {
    const ParticleSystem& system = Make(R"("m_emission": {"bursts": [{"count": 1}]}, "m_end": "DEACTIVATE")");
    RunFor(1);
    EXPECT_FALSE(system.GetObject().IsActive());
    system.GetObject().SetActive(true);
    // The move comes after the switching on, so a burst let out inside SetActive would be left at
    // the old place.
    system.GetTransform().SetPosition({8, 0, 0});
    Frames(2);
    EXPECT_THAT(Drawn(system).at(0).position, Near({8, 0, 0}));
}

TEST_F(ParticleSystemTest, TheEndWaitsForTheLayersBelowAndForAStoppedLoopToDieOut) {
    const Ref<Object> effect = &Spawn(R"({"components": {"ParticleSystem": {"m_end": "DESTROY"}},
        "children": {"Smoke": {"components": {"ParticleSystem": {"m_emission": {"rate": 20, "loop": true}}}}}})");
    RunFor(2);
    // The parent has played out by now but must not destroy itself yet, because its child still
    // loops. The assertion also guards the index below.
    ASSERT_EQ(ParticleSystem::Playing().size(), 1);
    ParticleSystem::Playing()[0]->Stop();
    RunFor(0.4F);
    EXPECT_TRUE(effect);
    RunFor(0.2F);
    EXPECT_FALSE(effect);
    EXPECT_THAT(ParticleSystem::Playing(), IsEmpty());
}

TEST_F(ParticleSystemTest, EffectsDifferFromEachOtherAndLeaveTheGamesRandomNumbersAlone) {
    // This is a copy of the stream's state, not a reference. If an effect drew from the game's
    // stream, that stream would run ahead and the two next numbers would differ.
    RandomStream untouched = Random::Play();
    const std::string burst = R"("m_emission": {"bursts": [{"count": 1}]}, "m_particle": {"radius": 1})";
    // No frame runs between spawning and reading, so the first burst must already be out when the
    // object is spawned.
    EXPECT_NE(Drawn(Make(burst)).at(0).position, Drawn(Make(burst)).at(0).position);
    EXPECT_EQ(Random::Play().Next(), untouched.Next());
}

} // namespace
} // namespace Tests
