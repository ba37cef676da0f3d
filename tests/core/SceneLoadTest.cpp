/*
 * Follows a scene change by both routes: LoadNextScene, which passes through a loading scene with
 * a percentage label, and LoadScene, which goes straight to the target. The callbacks note which
 * scene is current when they run.
 */
#include "core/CoreTest.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class SceneChanges : public CoreTest {
protected:
    SceneChanges() { write("Scenes/Garden.json", R"({"children": [{"name": "Gate"}]})"); }
};

TEST_F(SceneChanges, PassThroughABarThatFillsBeforeTheNextSceneTakesOver) {
    std::vector<std::string> calledIn;
    SceneLoadManager::LoadNextScene("garden", [&] { calledIn.push_back(scene().name()); });

    std::vector<int> percents;
    // Gives up after one second's worth of frames, so a change that never finishes fails below and
    // does not hang.
    for (int frame = 0; frame < framesPerSecond && scene().name() != "Garden"; ++frame)
        runner.frame(1.0 / framesPerSecond, [&] {
            // The label exists only while the loading scene shows, so other frames add nothing.
            if (const Node* label = scene().find("Canvas/Percent"))
                percents.push_back(std::stoi(label->require<Text>().text()));
        });

    ASSERT_NE(scene().find("Gate"), nullptr) << "a change takes under a second of game time";
    EXPECT_THAT(calledIn, testing::ElementsAre("Loading"));
    EXPECT_EQ(percents.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_GT(percents.size(), 10);
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(SceneChanges, ADirectLoadReportsItsProgressOnceAndThenItsEnd) {
    std::string calls;
    SceneLoadManager::LoadScene(
        "Garden", [&](float) { calls += "progress "; }, [&] { calls += scene().name(); });
    frames(5);
    // The end is reported once the new scene is current, hence its name.
    EXPECT_EQ(calls, "progress Garden");
}

}  // namespace
