/*
 * Checks emission, flight, and the control of whole effects by counting live particles and by
 * reading the quads they would be drawn as, so nothing is rendered. A test builds an emitter from
 * JSON fields with emit(), lets time pass with play() or frames(), and then looks at count() or
 * centres(). Emitters draw their chances apart from the game's shared Random, which one test pins
 * down.
 */
#include "engine/anim/particles/ParticleEffect.h"
#include "engine/anim/particles/Particles.h"
#include "engine/base/Random.h"
#include "engine/content/ContentError.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ParticlesTest : public EngineTest {
protected:
    static Particles& emit(const std::string& fields) {
        return make(R"({"Particles": {)" + fields + "}}").require<Particles>();
    }
    static std::vector<Vec3> centres(const Particles& particles) {
        std::vector<Vec3> found;
        for (const auto& corners : particles.quads(particles.node(), {}))
            found.push_back((corners[0].position + corners[2].position) / 2.f);
        return found;
    }
};

TEST_F(ParticlesTest, EmitsOnScheduleAtAnyFrameRate) {
    struct Case {
        const char* fields;
        double seconds;
        size_t alive;
    };
    // Where no life is given, particles last about a second: the looping burst every 0.25 s leaves
    // those born at 4.25, 4.5, 4.75 and 5 alive at 5.1. A rate of 100.5 for one second gives 100,
    // as the half particle is never emitted.
    const Case cases[] = {
        {R"("burst": 5, "delay": 0.5)", 0.4, 0},
        {R"("burst": 5, "delay": 0.5)", 0.6, 5},
        {R"("burst": 5, "delay": 0.5)", 1.6, 0},
        {R"("burst": 2, "rounds": 3, "duration": 0.2, "life": 9)", 2, 6},
        {R"("rate": 100.5, "duration": 1, "life": 9)", 2, 100},
        {R"("burst": 1, "duration": 0.25, "loop": true)", 5.1, 4},
        {R"("burst": 3, "lasting": true)", 5, 3},
        {R"("burst": 3, "autoplay": false)", 0.1, 0},
    };
    // The counts must agree at a coarse and a fine frame rate, so emission may not depend on where
    // frames happen to fall.
    for (const int rate : {30, 144}) {
        framesPerSecond = rate;
        for (const auto& [fields, seconds, alive] : cases) {
            const Particles& particles = emit(fields);
            play(seconds);
            EXPECT_EQ(particles.count(), alive) << fields << " at " << rate;
        }
    }
}

TEST_F(ParticlesTest, AParticleFliesFallsAndFadesAtItsNodesScale) {
    Particles& particles = emit(R"("burst": 1, "life": 2, "aim": [0, 0, 1], "velocity": 10, "gravity": 4,
        "size": 3, "sizes": [1, 0], "alphas": [1, 0])");
    particles.node().setLocalEuler({0, 90, 0});
    particles.node().setLocalScale(2);
    play(1);
    // The node turns the aim from z to x and doubles all lengths: 10 * 1 s * 2 = 20 along x, and a
    // fall of 4 / 2 * 2 = 4.
    expectNear(centres(particles).at(0), {20, -4, 0});
    const auto corners = particles.quads(particles.node(), {}).at(0);
    // Halfway through its life the size factor is 0.5, so 3 * 0.5 * 2 = 3.
    EXPECT_NEAR(glm::distance(corners[0].position, corners[1].position), 3, 1e-3f);
    EXPECT_NEAR(corners[0].color.a, 0.5f, 1e-3f);
}

TEST_F(ParticlesTest, WorldParticlesAreStrewnAlongTheWayAndLocalOnesComeAlong) {
    Particles& strewn = emit(R"("world": true, "perUnit": 0.5)");
    Particles& carried = emit(R"("burst": 1)");
    carried.node().setParent(&strewn.node());
    // The emitter needs a frame at its first position, so that the jump that follows counts as a
    // way travelled.
    frames();
    strewn.node().setPosition({7, 0, 0});
    frames();

    const std::vector<Vec3> way = centres(strewn);
    ASSERT_EQ(way.size(), 3);
    for (size_t i = 0; i < way.size(); ++i)
        expectNear(way[i], {2 + 2 * i, 0, 0});
    expectNear(centres(carried).at(0), {7, 0, 0});
}

TEST_F(ParticlesTest, ANodeCarriedFarBeyondTheMapInOneFrameStrewsNoMoreThanTheCloudHolds) {
    Particles& strewn = emit(R"("world": true, "perUnit": 1, "life": 9)");
    frames();
    // At one per unit this way would ask for 1e12 particles, so the number has to be limited
    // before any are made.
    strewn.node().setPosition({1e12f, 0, 0});
    frames();
    EXPECT_GT(strewn.count(), 0);
    EXPECT_LE(strewn.count(), 300);
}

TEST_F(ParticlesTest, AnEffectIsStoppedRestartedAndHastenedAsAWhole) {
    Node& effect = make(R"({"children": [
        {"name": "stream", "Particles": {"rate": 50, "duration": 2, "life": 0.5}},
        {"name": "late", "Particles": {"burst": 4, "delay": 1}},
        {"name": "hidden", "active": false, "Particles": {"burst": 1}}]})");
    const Particles &stream = effect.at<Particles>("stream"), &late = effect.at<Particles>("late");
    // The stream decides the length: 2 s of emission plus the 0.5 s its last particle lives.
    EXPECT_FLOAT_EQ(particleSeconds(effect), 2.5f);

    play(0.3);
    stopParticles(effect);
    frames();
    // Stopping ends emission but lets flying particles live on; about 15 are out after 0.3 s.
    EXPECT_GT(stream.count(), 10);
    play(1);
    // The late burst was due at 1 s and is called off as well, not merely put back.
    EXPECT_EQ(stream.count() + late.count(), 0);

    setParticleSpeed(effect, 2);
    restartParticles(effect);
    // At double speed 0.52 s counts as 1.04 s, just past the delay of 1.
    play(0.52);
    EXPECT_EQ(late.count(), 4);
    EXPECT_FALSE(effect.at<Particles>("hidden").isPlaying());

    effect.hide();
    effect.show();
    EXPECT_EQ(late.count(), 0);
    EXPECT_TRUE(late.isPlaying());
}

TEST_F(ParticlesTest, LookingChangesNeitherTheParticlesNorTheGamesLuck) {
    Random::get().reseed(7);
    const float untouched = Random::get().range(0.f, 1.f);
    Random::get().reseed(7);

    const Particles& particles = emit(R"("burst": 20, "velocity": [1, 9], "spread": 30)");
    play(0.5);
    const std::vector<Vec3> seen = centres(particles);
    EXPECT_NE(seen.at(0), seen.at(1));
    EXPECT_EQ(centres(particles), seen);
    // The first number drawn after reseeding is still the next one, so emitting and moving 20
    // random particles took nothing from the shared generator.
    EXPECT_EQ(Random::get().range(0.f, 1.f), untouched);
}

TEST_F(ParticlesTest, RefusesAnEmitterThatCouldNeverEndOrBeDrawn) {
    for (const char* fields : {R"("loop": true, "duration": 0)", R"("life": 0)", R"("sizes": [])"})
        EXPECT_THROW(emit(fields), ContentError) << fields;
}

}  // namespace
