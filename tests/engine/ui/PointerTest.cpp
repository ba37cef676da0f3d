/*
 * Sends simulated touches to small trees of buttons and checks who receives them. Buttons note
 * their clicks by name and a Stick notes the press and drag events it hears, so a test compares
 * whole sequences, order included. Touches may be queued with press() and release() and are
 * handled as frames run, while tap(), drag() and lift() cover whole gestures. The buttons sit in
 * the middle of the screen, where they overlap and the topmost one matters.
 */
#include <imgui.h>

#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "support/ScratchFolder.h"
#include "support/TouchTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kMiddle{540, 960};
using Journal = std::vector<std::string>;

struct Stick : Component, PressHandler, DragHandler {
    void onPress(const PointerEvent&) override { heard.push_back("press"); }
    void onRelease(const PointerEvent&) override { heard.push_back("release"); }
    void onDragBegin(const PointerEvent&) override { heard.push_back("begin"); }
    void onDrag(const PointerEvent& event) override { heard.push_back(toText(event.position.x)); }
    void onDragEnd(const PointerEvent&) override { heard.push_back("end"); }
    Journal heard;
};

// Refuses touches up to and including 100 from the middle of the screen, and accepts those beyond.
struct Hole : Component, TouchFilter {
    bool acceptsTouch(Vec2 point) const override { return glm::distance(point, kMiddle) > 100; }
};

struct Sieve : Component, PressHandler {
    void onPress(const PointerEvent&) override { Pointer::get().passPressBelow(node()); }
};

// The folder is the first base, so it exists when TouchTest is given its path and outlasts the
// engine that reads from it.
class PointerTest : ScratchFolder, public TouchTest {
protected:
    PointerTest() : TouchTest({.contentOverlays = {path()}}) { write("Scenes/Blank.json", "{}"); }

    /// A square in the middle of the screen, whose clicks are noted.
    Node& addButton(const std::string& name, float side = 200, Node* parent = nullptr) {
        Node& node =
            make(fmt::format(R"({{"name": "{}", "rect": {{"size": {}}}, "Image": {{}}, "Button": {{}}}})", name, side),
                 parent ? parent : &canvas);
        node.require<Button>().clicked.connect(node, [this, name] { clicks.push_back(name); });
        return node;
    }
    static std::string hitAt(Vec2 point) {
        const Graphic* graphic = Ui::get().hit(point);
        return graphic ? graphic->node().name : "";
    }

    Node& canvas = make(R"({"Canvas": {}})");
    Journal clicks;
};

TEST_F(PointerTest, TheTopmostBlockingGraphicIsHit) {
    // An image blocks even when it is fully transparent or seen from behind. It does not when it
    // is disabled, inactive, scaled to nothing or edge-on, and a canvas of order -1 puts it below
    // the other button.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Image": {"color": "#00000000"})", "Over"},
        {R"("Image": {}, "rotation": [0, 180, 0])", "Over"},
        {R"("Image": {}, "children": [{"name": "Child", "rect": {"size": 10}, "Image": {}}])", "Child"},
        {R"("Image": {"blocksTouches": false})", "Under"},
        {R"("Image": {"enabled": false})", "Under"},
        {R"("Text": {"text": "字"})", "Under"},
        {R"("Image": {}, "active": false)", "Under"},
        {R"("Image": {}, "scale": 0)", "Under"},
        {R"("Image": {}, "rotation": [0, 90, 0], "scale": 0.01)", "Under"},
        {R"("Image": {}, "Canvas": {"order": -1})", "Under"},
    };
    addButton("Under");
    for (const auto& [fields, expected] : cases) {
        Node& over = make(fmt::format(R"({{"name": "Over", "rect": {{"size": 100}}, {}}})", fields), &canvas);
        // Slightly off the centre, but still within the child of 10, which reaches 5 each way.
        EXPECT_EQ(hitAt(kMiddle + 2.0f), expected) << fields;
        // Gone at once, so that the next case has just the button below to compete with.
        over.destroyNow();
    }
}

TEST_F(PointerTest, ACanvasLiftsItsSubTreeAboveLaterSiblingsAndOutOfAMask) {
    Node& window = make(R"({"rect": {"size": 100}, "Mask": {}})", &canvas);
    Node& inner = addButton("Inner", 400, &window);
    // The mask reaches 50 from the middle, so 40 is inside and 60 is cut off, although the button
    // itself reaches 200.
    EXPECT_EQ(hitAt(kMiddle + 40.0f), "Inner");
    EXPECT_EQ(hitAt(kMiddle + 60.0f), "");

    addButton("Later");
    inner.add<Canvas>().order = 1;
    EXPECT_EQ(hitAt(kMiddle + 60.0f), "Inner");
}

TEST_F(PointerTest, AFilterOpensAHoleInItsOwnGraphicOnly) {
    addButton("Target");
    Node& overlay = addButton("Overlay", 1000);
    overlay.add<Hole>();
    addButton("Catcher", 40, &overlay);
    // The offset applies to x and y alike. At 0 the catcher is hit, as its parent's hole does not
    // apply to it; 50 is about 71 away, inside the hole, and reaches the target; 90 is about 127
    // away, where the overlay blocks again.
    for (const float away : {0.0f, 50.0f, 90.0f})
        tap(kMiddle + away);
    EXPECT_THAT(clicks, ElementsAre("Catcher", "Target", "Overlay"));
}

TEST_F(PointerTest, AButtonClicksOnlyWhenPressedAndReleasedOverItself) {
    Node& button = addButton("Go");
    make(R"({"rect": {"size": 50, "position": [200, 0]}, "Image": {}})", &button);
    const Vec2 onChild = kMiddle + Vec2(200, 0), outside{10, 10};

    // Three gestures that must not click: released outside, pressed outside and slid in, and
    // hidden while held.
    drag(kMiddle, outside);
    lift(outside);
    drag(outside, kMiddle);
    lift(kMiddle);
    drag(kMiddle, kMiddle);
    button.hide();
    lift(kMiddle);
    EXPECT_THAT(clicks, IsEmpty());

    button.show();
    // A child without a button of its own stands for its parent, and a finger that leaves and
    // comes back before it lifts still clicks.
    drag(onChild, outside);
    lift(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Go"));
}

TEST_F(PointerTest, AButtonThatIsNotInteractableSwallowsTheTouch) {
    // The touch does not climb to the outer button either.
    addButton("Inner", 100, &addButton("Outer")).require<Button>().interactable = false;
    tap(kMiddle);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, ADragStaysWithThePressedControlAndCanBePolled) {
    Node& area = addButton("Area");
    const Stick& stick = area.add<Stick>();
    pointer().press(kMiddle);
    // Five units are too few to begin a drag, so the stick hears nothing of them, but delta()
    // reports them.
    pointer().move({545, 960});
    frames();
    EXPECT_TRUE(pointer().wentDown());
    EXPECT_EQ(pointer().delta(), Vec2(5, 0));

    pointer().move({900, 960});
    frames();
    EXPECT_TRUE(pointer().isDown() && !pointer().wentDown() && !pointer().isDown(PointerButton::Secondary));

    // The finger is far outside the area by now, and the area is hidden, yet the stick still hears
    // the release and the end of its drag.
    area.hide();
    lift({900, 960});
    EXPECT_TRUE(pointer().wentUp() && !pointer().isDown());
    EXPECT_THAT(stick.heard, ElementsAre("press", "begin", "900", "release", "end"));
}

TEST_F(PointerTest, AClickMayDestroyItsButtonWithAnotherTapWaiting) {
    addButton("Under");
    Node& button = addButton("Once");
    // Connected with the canvas as owner, since the button dies in the middle of its own signal.
    // The name is noted first, and the tap that waits must then find the button underneath.
    button.require<Button>().clicked.connect(canvas, [&] { button.destroyNow(); });
    pointer().press(kMiddle);
    pointer().release(kMiddle);
    tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Once", "Under"));
}

TEST_F(PointerTest, AHandlerCanPassItsClickOrTheWholeTouchOn) {
    const Stick& stick = addButton("Target").add<Stick>();
    Node& catcher = addButton("Catcher");
    Signal<>& caught = catcher.require<Button>().clicked;
    // Hands on the click alone: the target's button clicks, but its stick hears no press.
    caught.connect(canvas, [&] { pointer().passClickBelow(catcher); });
    tap(kMiddle);
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Catcher", "Target"));
    EXPECT_THAT(stick.heard, IsEmpty());

    // The new button covers the point while the touch is being released. The target must still get
    // its click, as the press was passed to it, and the new button must get none.
    caught.reconnect(canvas, [&] { addButton("Opened"); });
    catcher.add<Sieve>();
    drag(kMiddle, {600, 960}, 1);
    lift({600, 960});
    EXPECT_THAT(clicks, ElementsAre("Catcher", "Target"));
    EXPECT_THAT(stick.heard, ElementsAre("press", "begin", "600", "release", "end"));
}

TEST_F(PointerTest, ADebugWindowKeepsTouchesFromTheGameWhileItShows) {
    addButton("Game", 1000);
    int presses = 0;
    DebugGui::get().gui.connect(canvas, [&] {
        ImGui::SetNextWindowPos({100, 500});
        ImGui::SetNextWindowSize({300, 300});
        ImGui::Begin("Tools", nullptr, ImGuiWindowFlags_NoDecoration);
        presses += ImGui::Button("Press", {200, 200});
        ImGui::End();
    });
    frames(2);
    // ImGui counts y from the top, so 1320 here is 1920 - 1320 = 600 there, inside the tool
    // button. The game's button lies under the same point and must stay silent.
    tap({200, 1320});
    frames();
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(clicks, IsEmpty());

    DebugGui::get().gui.disconnect(canvas);
    frames();
    tap({200, 1320});
    EXPECT_THAT(clicks, ElementsAre("Game"));
}

TEST_F(PointerTest, NothingIsDeliveredDuringASceneChange) {
    // Keeps the canvas and its button through the change of scene, so that there is something a
    // stray touch could click.
    scene().keepAcrossScenes(canvas);
    Ref<SceneLoad> load;
    addButton("Leave").require<Button>().clicked.connect(canvas, [&] {
        load = SceneLoader::get().load("Blank");
        // Holds the change open, so that the taps below fall in the middle of it.
        load->held = true;
    });
    pointer().press(kMiddle);
    pointer().release(kMiddle);
    tap(kMiddle);
    tap(kMiddle);
    pointer().press(kMiddle);
    frames();
    load->held = false;
    frames(2);
    // This press was made during the change, so its release afterwards does not make a click; the
    // fresh tap below does.
    lift(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Leave"));

    tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("Leave", "Leave"));
}

}  // namespace
