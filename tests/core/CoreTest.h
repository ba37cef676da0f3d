#pragma once

#include "core/CoreComponents.h"
#include "core/GameManager.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

/// The least that a game-wide manager can be.
struct TestManager : GameManager<TestManager> {
    bool initCheckOverDay() override { return std::exchange(dayChanged, false); }

    bool dayChanged = false;
};

/// An engine with the foundation's components, a folder for the test's own content, and an ear on the log.
class CoreTest : protected ScratchFolder, public EngineTest {
protected:
    CoreTest() : EngineTest({.contentOverlays = {path()}}) { addCoreComponents(engine::ComponentTypes::get()); }

    static TestManager& manager() { return TestManager::Instance(); }

    std::vector<std::pair<engine::LogLevel, std::string>> logged;
    engine::Log::Tap ear{[this](engine::LogLevel level, const std::string& line) { logged.emplace_back(level, line); }};
};
