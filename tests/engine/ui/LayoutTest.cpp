/*
 * Builds small node trees from JSON under one canvas, lets frames pass so that the layouts settle,
 * and compares positions and sizes with numbers worked out by hand. The scroll tests add a list of
 * known size and move it with simulated touches, reading how far its content has travelled.
 * Changes to the tree show in these numbers after a frame has run.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/TouchTest.h"

using namespace engine;

namespace {

class LayoutTest : public TouchTest {
protected:
    /// The child's bottom left corner, from its parent's.
    static Vec2 cornerOf(const Node& child) {
        // The local position is that of the pivot, so the offset from pivot to corner is added for
        // the child and taken off for the parent. Scale plays no part, so a child scaled to 0
        // still has a corner.
        return Vec2(child.localPosition()) + child.rect().bounds().min - child.parent()->rect().bounds().min;
    }

    Node& canvas = make(R"({"Canvas": {}})");
};

TEST_F(LayoutTest, LinesAlignTheirActiveChildrenWhateverTheirPivotAndScale) {
    // In the first case the children take 100 + 10 + 50 = 160 of 500, so the line starts at (500 -
    // 160) / 2 = 170 and the second child at 280. With "fit" the line shrinks along its own
    // direction alone: 4 + 100 + 50 + 4 = 158 wide, still 400 high.
    const struct {
        const char* layout;
        Vec2 first, last, size;
    } cases[] = {
        {R"("RowLayout": {"spacing": 10})", {170, 180}, {280, 190}, {500, 400}},
        {R"("RowLayout": {"spacing": 10, "align": "topRight", "padding": [0, 0, 5, 7]})",
         {335, 353},
         {445, 373},
         {500, 400}},
        {R"("RowLayout": {"padding": 4, "fit": true})", {4, 180}, {104, 190}, {158, 400}},
        {R"("ColumnLayout": {"spacing": 10})", {200, 360}, {225, 330}, {500, 400}},
        {R"("ColumnLayout": {"spacing": 10, "align": "left", "fit": true})", {0, 30}, {0, 0}, {500, 70}},
    };
    for (const auto& [layout, first, last, size] : cases) {
        // The child scaled to 0 keeps its place in the line and the inactive one takes none,
        // though it still counts as child(1).
        const Node& line = make(std::string("{") + layout + R"(, "rect": {"size": [500, 400]}, "children": [
            {"rect": {"size": [100, 40], "pivot": [0, 1], "anchor": "topLeft"}, "scale": 0},
            {"rect": {"size": 300}, "active": false},
            {"rect": {"size": [50, 20]}}]})",
                                &canvas);
        frames();
        SCOPED_TRACE(layout);
        EXPECT_EQ(cornerOf(line.child(0)), first);
        EXPECT_EQ(cornerOf(line.child(2)), last);
        EXPECT_EQ(line.rect().size(), size);
    }
}

TEST_F(LayoutTest, AGridFillsAsManyColumnsAsFitAndFollowsTheSiblingOrder) {
    Node& grid = make(R"({"rect": {"size": [350, 0]}, "GridLayout": {"cell": 100, "spacing": 10, "fit": true},
                          "children": [{"each": 4, "name": "Cell${i}"}]})",
                      &canvas);
    // The order is now 2, 3, 4, 1. Three columns need 320 of the 350 and four would need 430, so
    // 15 is left on either side: Cell4 ends the first row at 15 + 2 * 110 = 235, and Cell1 starts
    // the second at 15.
    grid.at("Cell1").makeLast();
    frames();
    EXPECT_EQ(grid.rect().size(), Vec2(350, 210));
    EXPECT_EQ(cornerOf(grid.at("Cell4")), Vec2(235, 110));
    EXPECT_EQ(cornerOf(grid.at("Cell1")), Vec2(15, 0));
    EXPECT_EQ(grid.at("Cell1").rect().size(), Vec2(100));

    grid.destroyChildren();
    frames();
    EXPECT_EQ(grid.rect().size().y, 0);
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameWhateverOrderTheyWokeIn) {
    Node& outer = make(R"({"ColumnLayout": {"fit": true}})", &canvas);
    Node& inner = make(R"({"ColumnLayout": {"fit": true, "padding": 5}})", &outer);
    make(R"({"rect": {"size": [90, 0]}, "FitToText": {},
             "Text": {"text": "一二三四五", "size": 40, "wrap": true, "lineSpacing": 1}})",
         &inner);
    frames();
    // Two characters of 40 fit into a width of 90, so five make three lines; the 10 is the inner
    // padding, above and below.
    EXPECT_EQ(outer.rect().size().y, 3 * 40 + 10);
}

/// A list 400 high in the middle of the screen, with ten buttons of 100 each.
class ScrollTest : public LayoutTest {
protected:
    ScrollTest() {
        for (int i = 0; i < 10; ++i) {
            Node& row = make(R"({"rect": {"size": [400, 100]}, "Image": {}, "Button": {}})", &content);
            row.require<Button>().clicked.connect(row, [this, i] { clicks.push_back(i); });
        }
        frames();
    }
    float travelled() const { return content.rect().anchoredPosition().y; }

    Node& list =
        make(R"({"extends": "Prefabs/Kit/ScrollList", "with": {"size": 400, "spacing": 0, "padding": 0}})", &canvas);
    Node& content = list.at("Viewport/Content");
    ScrollView& view = list.require<ScrollView>();
    std::vector<int> clicks;
};

TEST_F(ScrollTest, AWobbleStillClicksButADragDoesNot) {
    drag({540, 810}, {540, 822});
    lift({540, 822});
    EXPECT_EQ(travelled(), 0);

    drag({540, 810}, {540, 1060});
    // The finger rests before it lifts, so no glide follows and the distance stays exact.
    play(1);
    lift({540, 1060});
    play(1);
    EXPECT_NEAR(travelled(), 200, 0.01f);

    // The list spans 760 to 1160, so this point is 350 below its top: row 3 before the drag, and
    // row 5 now that 200 have scrolled by.
    tap({540, 810});
    tap({540, 700});  // a row lies there, but outside the viewport
    EXPECT_THAT(clicks, testing::ElementsAre(3, 5));
}

TEST_F(ScrollTest, AFlingGlidesOnAndComesToRestAtTheEnd) {
    drag({540, 780}, {540, 1100});
    lift({540, 1100});
    const float atRelease = travelled();
    frames(2);
    EXPECT_GT(travelled(), atRelease + 50);
    play(2);
    // Ten rows of 100 less the 400 in view leave 600 to travel.
    EXPECT_NEAR(travelled(), 600, 0.01f);
    EXPECT_NEAR(view.normalizedPosition().y, 0, 1e-4f);
}

TEST_F(ScrollTest, ItResistsAPullBeyondTheTopAndSpringsBack) {
    drag({540, 1100}, {540, 100});
    EXPECT_THAT(travelled(), testing::AllOf(testing::Lt(-100), testing::Gt(-320)));
    lift({540, 100});
    play(2);
    EXPECT_NEAR(travelled(), 0, 0.01f);
}

TEST_F(ScrollTest, ThePositionCountsRowsChangedInTheSameFrameAndEndsAGlide) {
    drag({540, 780}, {540, 900});
    lift({540, 900});
    // Nine rows are left, so half of the range is (900 - 400) / 2 = 250; counting the hidden row
    // would give 300.
    content.child(0).hide();
    view.setNormalizedPosition({0, 0.5f});
    play(1);
    EXPECT_NEAR(travelled(), 250, 0.01f);

    content.destroyChildren();
    play(2);
    EXPECT_NEAR(travelled(), 0, 0.01f);
    EXPECT_EQ(view.normalizedPosition(), Vec2(0, 1));
}

TEST_F(LayoutTest, ARowScrollsSideways) {
    Node& row = make(R"({"extends": "Prefabs/Kit/ScrollRow", "with": {"size": 400, "padding": 0},
                         "at": {"Viewport/Content": {"children": [{"rect": {"size": [500, 100]}}]}}})",
                     &canvas);
    // The finger also sinks by 60, which must not move the row. It stops at 400 - 500 = -100.
    drag({700, 960}, {100, 900});
    lift({100, 900});
    play(2);
    expectNear({row.at("Viewport/Content").rect().anchoredPosition(), 0}, {-100, 0, 0}, 0.01f);
}

}  // namespace
