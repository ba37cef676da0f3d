/*
 * Checks how UIManager makes, orders, refreshes and hides panels below the scene's canvas, and how
 * closing one moves the tutorial on. A panel's name leads to its template and, with the suffix
 * _UICtrl, to its controller class. Tests show and hide panels by name or by class, then read the
 * order of the canvas's children as one line of text.
 */
#include "core/CoreTest.h"
#include "core/Tutorial.h"
#include "core/ui/UIManager.h"

using namespace engine;

// A controller is found by its class's name, so these stay out of the unnamed namespace.
struct Home_UICtrl : UIBaseCtrl {
    void UpdatePanelData() override { ++refreshes; }
    int refreshes = 0;
};
struct Page_UICtrl : UIBaseCtrl {};
struct Bar_UICtrl : UIBaseCtrl {};

namespace {

// Notes the calls that a closing panel makes, in order. GuideCodeAdd() really raises the shared
// code, so the number reported also shows that the raise came first.
struct RecordingTutorial : Tutorial {
    void Init() override { becomeCurrent(); }
    void GuideCodeAdd() override { ++GameSwitches::get().guidecode; }
    void AddAnalysis(int code) override { calls += fmt::format("report {}", code); }
    void OnBtnEvent() override { calls += ", show"; }
    void OnBtnOut() override {}
    bool isShown() const override { return false; }

    std::string calls;
};

class Panels : public CoreTest {
protected:
    Panels() {
        ComponentTypes::get().add<Home_UICtrl, Page_UICtrl, Bar_UICtrl>();
        write("Prefabs/UIPrefabs/Home.json", "{}");
        // Page brings its own controller, while the templates of Home and Bar are empty and leave
        // the adding of one to UIManager.
        write("Prefabs/UIPrefabs/Page.json", R"({"Page_UICtrl": {}})");
        write("Prefabs/UIPrefabs/Bar.json", "{}");
    }

    /// From the bottom up, hidden panels in brackets.
    std::string stack() const {
        std::vector<std::string> names;
        for (const Node& panel : canvas.children())
            names.push_back(panel.active() ? panel.name : "(" + panel.name + ")");
        return fmt::format("{}", fmt::join(names, " "));
    }

    Node& canvas = scene().create("Canvas");
};

TEST_F(Panels, PagesLieBeneathTheTopmostPanelAndClickEffectsAboveAll) {
    UIManager::ShowUI("Home", false);
    UIManager::ShowUI("Bar", true);
    // With false a panel goes just beneath the topmost one, here Bar; with true it goes on top.
    UIManager::ShowUI("Page", false);
    EXPECT_EQ(stack(), "Home Page Bar");

    canvas.addChild(UIPanelNames::ClickEffectPanel);
    UIManager::HideUI("Page");
    // A hidden panel sinks to the bottom. The click effects do not count as the topmost panel, so
    // Page next returns beneath Bar, not above it.
    EXPECT_EQ(stack(), "(Page) Home Bar ClickEffectPanel");
    UIManager::ShowUI("Page", false);
    EXPECT_EQ(stack(), "Home Page Bar ClickEffectPanel");
    UIManager::ShowUI("Home", true);
    EXPECT_EQ(stack(), "Page Bar Home ClickEffectPanel");
}

TEST_F(Panels, APanelIsMadeOnceAndRefreshedAndEnabledByEveryShow) {
    Home_UICtrl& home = UIManager::Show<Home_UICtrl>();
    home.setEnabled(false);
    UIManager::Show<Home_UICtrl>();
    // Closing hides the panel without destroying it, so the reference stays good and the next show
    // returns the same controller.
    home.CloseWidthNotPlayAudio();
    EXPECT_EQ(stack(), "(Home)");
    EXPECT_EQ(UIManager::ShowUI("Home"), &home);
    EXPECT_EQ(home.refreshes, 3);
    EXPECT_TRUE(home.active());
    // The template already holds a controller, and showing the panel must not add a second.
    EXPECT_EQ(UIManager::Show<Page_UICtrl>().node().getAllBelow<UIBaseCtrl>().size(), 1);
}

TEST_F(Panels, AMissingTemplateGivesNothingAndAMissingControllerIsNamed) {
    EXPECT_EQ(UIManager::ShowUI("Nowhere"), nullptr);
    UIManager::HideUI("Nowhere");
    EXPECT_EQ(stack(), "");

    // Here the template exists but no class Orphan_UICtrl is registered, which throws, whereas a
    // missing template just gives null.
    write("Prefabs/UIPrefabs/Orphan.json", "{}");
    EXPECT_THAT([] { UIManager::ShowUI("Orphan"); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Orphan_UICtrl")));
}

TEST_F(Panels, ClosingAdvancesTheTutorialOnlyAtItsStageAndIfThereIsOne) {
    manager().guidecode = 10;
    // Without a tutorial the close leaves the code at 10, or the report below could not say 11.
    UIManager::Show<Home_UICtrl>().CloseMyself();
    EXPECT_EQ(stack(), "(Home)");

    RecordingTutorial tutorial;
    tutorial.Init();
    UIManager::Show<Home_UICtrl>().CloseMyself();
    // The first close raised the code to 11, past the stage that it serves, so this one reports
    // nothing more.
    UIManager::Show<Home_UICtrl>().CloseMyself();
    EXPECT_EQ(tutorial.calls, "report 11, show");
}

}  // namespace
