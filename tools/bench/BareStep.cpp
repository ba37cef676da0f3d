/*
 * Times single Bullet steps of a crowd that has already packed together at the origin, with no
 * engine code involved. The gathering steps run before the timed loop and are not measured.
 */
#include <cmath>
#include <deque>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

namespace {

constexpr float kStepSeconds = 0.02f;
constexpr float kWalkSpeed = 10;
// At 10 * 0.02 = 0.2 a step, the farthest of 30 bodies, 24.5 out, needs about 123 steps to arrive.
constexpr int kStepsToGather = 200;

/// The floor under FightStep: Bullet's own world, in which monster-sized capsules crowd towards one spot.
class BareCrowd {
public:
    explicit BareCrowd(int count) {
        world.setGravity({0, 0, 0});
        for (int i = 0; i < count; ++i) {
            const auto turn = static_cast<float>(i);
            // No inertia is passed, so it stays zero and contacts cannot tip the capsule over.
            btRigidBody& body = bodies.emplace_back(1.f, nullptr, &capsule);
            body.getWorldTransform().setOrigin(btVector3(std::sin(turn), 0, std::cos(turn)) * (10 + turn / 2));
            body.setLinearFactor({1, 0, 1});
            // A body that fell asleep would drop out of the simulation and make the step look
            // cheaper.
            body.setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(&body);
        }
    }

    void step() {
        for (btRigidBody& body : bodies) {
            btVector3 towardsCenter = -body.getWorldTransform().getOrigin();
            body.setLinearVelocity(towardsCenter.safeNormalize() * kWalkSpeed);
        }
        world.stepSimulation(kStepSeconds, 0);
    }

private:
    btCapsuleShape capsule{1.2f, 1.6f};
    // The world keeps pointers to the bodies, and a deque does not move its elements as it grows.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last so that it is destroyed first, while the bodies and solver it points to still
    // exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

void BareStep(benchmark::State& state) {
    BareCrowd crowd(static_cast<int>(state.range(0)));
    for (int i = 0; i < kStepsToGather; ++i)
        crowd.step();
    for ([[maybe_unused]] auto iteration : state)
        crowd.step();
}

}  // namespace

BENCHMARK(BareStep)->Arg(30)->Unit(benchmark::kMicrosecond);
