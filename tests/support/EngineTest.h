#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventTypes.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"

/// A running engine on a simulated clock (2027-03-01 09:00, UTC+8). An exception that the engine catches fails the
/// test, unless the test takes it with `takeExceptions`.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const engine::EngineOptions& options = {}) : runner(options) {
        engine::WallClock::get().simulate(engine::DateTime({2027, 3, 1, 9}), 8 * 3600);
    }
    ~EngineTest() override { EXPECT_THAT(exceptions, testing::IsEmpty()); }

    /// Plays whole frames; by default each holds exactly one physics step.
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i)
            runner.frame(1.0 / framesPerSecond);
    }
    void play(double seconds) { frames(int(std::lround(seconds * framesPerSecond))); }

    /// Makes a template written in the test, under the name that it gives itself.
    static engine::Node& make(std::string_view json, engine::Node* parent = nullptr) {
        const auto source = engine::Template::parse(json, "Test.json");
        engine::Node& node = engine::instantiate(*source, parent);
        node.name = source->rootName();
        return node;
    }

    std::vector<std::string> takeExceptions() { return std::exchange(exceptions, {}); }
    static engine::Scene& scene() { return engine::Scene::get(); }

    int framesPerSecond = 50;
    std::vector<std::string> exceptions;
    engine::Log::Tap tap{[this](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Exception || line.starts_with(kEventFault))
            exceptions.push_back(line);
    }};
    engine::Engine runner;
};

inline void expectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_LE(glm::distance(actual, expected), tolerance) << fmt::format(
        "({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y, actual.z, expected.x, expected.y, expected.z);
}
