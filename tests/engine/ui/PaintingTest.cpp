/*
 * Checks drawings from their SVG text to the pixels on the screen. Malformed text must raise an
 * error that names the line, and sound sprites, fills, masks, buttons and text are captured into a
 * bitmap and probed at chosen points. Colours are mostly compared exactly, so the probes keep
 * clear of edges, where blending would change them. One last test swaps the real painter for one
 * that counts what it is asked to draw.
 */
#include "engine/content/ContentError.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "support/TouchTest.h"

using namespace engine;

namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

TEST(SpriteTest, AMalformedDrawingNamesItsLineAndItsFault) {
    const std::pair<std::string, const char*> cases[] = {
        {"<g>\n</svg>", "line 3: expected </g>"},
        {"<rect x=1/></svg>", "line 2: x needs a value in quotes"},
        {"<rect x=\"1/>\n<g id=\"a\"/></svg>", "line 2: the value of x lacks its closing quote"},
        {"<rect/>", "line 1: <svg> is never closed"},
        {"<!-- <g> -->\n<filter/></svg>", "line 3: <filter> cannot be drawn"},
        {"<rect fill='url(#sky)'/></svg>", "line 2: there is no gradient \"sky\""},
        {"<text font-size='2em'>字</text></svg>", "line 2: font-size takes plain numbers"},
        {"<text>\U0001F415</text></svg>", "line 2: <text> holds one line of characters that the fonts have"},
    };
    // The message must hold the file name, the line and the fault together.
    const auto expectFault = [](const std::string& svg, const std::string& fault) {
        EXPECT_THAT([&] { Sprite::parse(svg, "a.svg"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("a.svg, " + fault)));
    };
    for (const auto& [rest, fault] : cases)
        expectFault("<svg width='8' height='8'>\n" + rest, fault);
    expectFault("", "line 1: there is no element");
    expectFault("<svg/>", "line 1: expected <svg> with a width");
    // Borders of 4 from both sides use up the whole width of 8.
    expectFault("<svg width='8' height='8' data-slice='4'/>", "line 1: data-slice leaves no middle");
}

TEST(SpriteTest, LetteringIsDrawnWithItsFillOverItsStroke) {
    const auto sprite =
        Sprite::parse(R"(<svg viewBox="0 0 200 100"><text x="100" y="86" font-size="100" font-family="body"
        text-anchor="middle" fill="#f00" stroke="#00f" stroke-width="30">一</text></svg>)",
                      "a.svg");
    const Bitmap bitmap = sprite->rasterise({100, 50});
    std::vector<Pixel> bands;
    // Walks down the middle column and notes each change between pure red and pure blue, skipping
    // blended edge pixels. The character is one horizontal bar, so a fill drawn last gives blue,
    // red, blue.
    for (int y = 0; y < bitmap.height(); ++y)
        if (const Pixel pixel = bitmap.at(50, y);
            (pixel == kRed || pixel == kBlue) && (bands.empty() || bands.back() != pixel))
            bands.push_back(pixel);
    EXPECT_THAT(bands, testing::ElementsAre(kBlue, kRed, kBlue));
}

/// Shows things on a black screen, and reads pixels by their distance from its middle.
class PaintingTest : public TouchTest {
protected:
    Node& show(std::string_view json) { return make(json, &canvas); }
    void shoot(int width = 270) { shot = Renderer::get().capture({width, width * 16 / 9}); }
    // Takes screen units with y upwards, while bitmap rows run downwards. At a width of 270 the
    // scale is 0.25, so (-390, 0) reads column 37 of row 240. Needs a shoot() before it, as
    // count() does.
    Pixel at(float x, float y) const {
        const float scale = float(shot.width()) / kScreenSize.x;
        return shot.at(int((540 + x) * scale), int((960 - y) * scale));
    }
    int count(Pixel wanted) const {
        int found = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                found += shot.at(x, y) == wanted;
        return found;
    }

    Node& canvas = make(R"({"Canvas": {}, "Image": {"color": "#000000"}})");
    Bitmap shot;
};

TEST_F(PaintingTest, SlicedBordersKeepTheirWidthAtAnyResolution) {
    // The red is 20 wide on the left and 40 high at the bottom, and keeps those sizes in an image
    // of 800. Stretched eightfold it would be 160 and 320, and the probes at (-310, 390) and (390,
    // -290) would hit red instead of blue.
    const auto sprite = Sprite::parse(R"(<svg width="100" height="100" data-slice="20 40 0 0">
        <rect width="100" height="100" fill="#f00"/><rect x="20" width="80" height="60" fill="#00f"/></svg>)",
                                      "a.svg");
    show(R"({"rect": {"size": 800}, "Image": {}})").require<Image>().sprite = sprite.get();
    for (const int width : {270, 1080}) {
        shoot(width);
        EXPECT_EQ(at(-390, 0), kRed);
        EXPECT_EQ(at(-310, 390), kBlue);
        EXPECT_EQ(at(0, -370), kRed);
        EXPECT_EQ(at(390, -290), kBlue);
    }
}

TEST_F(PaintingTest, AnOpaqueBackdropStandsUprightAndCanStillBeDimmedAndFaded) {
    const auto sprite = Sprite::parse(R"(<svg width="1080" height="1920">
        <rect width="1080" height="1920" fill="#f00"/><rect width="1080" height="960" fill="#00f"/></svg>)",
                                      "a.svg");
    Image& backdrop = show(R"({"rect": {"anchor": "stretch"}, "Image": {}})").require<Image>();
    backdrop.sprite = sprite.get();
    show(R"({"rect": {"size": 200}, "Image": {"color": "#00000080"}})");
    shoot();
    EXPECT_EQ(at(0, 400), kBlue);
    EXPECT_EQ(at(0, -400), kRed);
    // Black at alpha 0x80 lets about half of the red through: 255 * (1 - 128 / 255) = 127.
    EXPECT_NEAR(at(0, -50).r, 128, 2);

    backdrop.color.a = 0.5f;
    shoot();
    EXPECT_NEAR(at(0, -400).r, 128, 2);
}

TEST_F(PaintingTest, AFillGrowsFromTheLeftOrClockwiseFromTheTop) {
    Image& image = show(R"({"rect": {"size": 400}, "Image": {"fillAmount": 0.25}})").require<Image>();
    shoot();
    // A quarter of 400 is 100, so the fill ends at x = -200 + 100 = -100, between the two probes.
    EXPECT_EQ(at(-110, 0), kWhite);
    EXPECT_EQ(at(-90, 0), kBlack);

    image.fill = Fill::Radial;
    image.fillTo(0.625f, 0.1f);
    play(0.2);
    EXPECT_EQ(image.fillAmount(), 0.625f);
    shoot();
    // 0.625 of a turn is 225 degrees clockwise from the top. (-100, -130) lies at about 218 and is
    // filled; (-130, -100) lies at about 232 and is not.
    for (const Vec2 filled : {Vec2(20, 180), Vec2(180, -180), Vec2(-100, -130)})
        EXPECT_EQ(at(filled.x, filled.y), kWhite);
    for (const Vec2 empty : {Vec2(-130, -100), Vec2(-20, 180)})
        EXPECT_EQ(at(empty.x, empty.y), kBlack);

    image.setFillAmount(NAN);
    EXPECT_EQ(image.fillAmount(), 0);
}

TEST_F(PaintingTest, GroupsFadeAndMaskWhatIsBelowThemOnly) {
    show(R"({"rect": {"size": 200}, "Mask": {}, "GroupAlpha": {"alpha": 0.5},
             "children": [{"rect": {"size": 600}, "Image": {}}]})");
    show(R"({"rect": {"size": 100, "position": [0, 400]}, "Image": {}})");
    shoot();
    // Half of white over black. The child reaches to 300, but the mask cuts it off at 100, and the
    // sibling keeps its full white.
    EXPECT_NEAR(at(90, 90).r, 128, 2);
    EXPECT_EQ(at(110, 0), kBlack);
    EXPECT_EQ(at(0, 400), kWhite);
}

TEST_F(PaintingTest, AHeldButtonSinksWithoutItsNodeChanging) {
    const Node& button = show(R"({"rect": {"size": 400}, "Image": {}, "Button": {}})");
    drag(centerOf(button), centerOf(button));
    shoot();
    // The button reaches to 200, so black at 196 means that it is drawn smaller while held,
    // although its local scale stays as it was.
    EXPECT_EQ(at(196, 0), kBlack);
    EXPECT_EQ(button.localScale(), kOne);
    lift({0, 0});
    play(0.3);
    shoot();
    EXPECT_EQ(at(196, 0), kWhite);
}

TEST_F(PaintingTest, TextShowsItsTagsAndItsOutline) {
    Text& text = show(R"({"Text": {"text": "国<color=#ff0000>国</color>", "size": 300,
                                   "outline": {"width": 12, "color": "#0000ff"}}})")
                     .require<Text>();
    shoot();
    EXPECT_GT(count(kWhite), 500);
    // The same character stands once in each colour, so both cover about the same area.
    EXPECT_NEAR(count(kRed), count(kWhite), 50);
    EXPECT_GT(count(kBlue), 500);

    text.color.a = 0.5f;
    shoot();
    // At half alpha no pure colour is left, which shows that the fade reaches the tagged text and
    // the outline too.
    EXPECT_EQ(count(kWhite) + count(kRed) + count(kBlue), 0);
}

// Draws nothing. The stored texture starts as null, so the first textured call counts as one
// change, and calls that keep to that texture add none.
struct CountingPainter : Painter {
    float pixelsPerUnit() const override { return 0.5f; }
    void triangles(const Paint& paint, std::span<const Vertex>, std::span<const std::uint16_t>) override {
        ++polygons;
        textureChanges += std::exchange(texture, paint.texture) != paint.texture;
    }
    void cameraView(const Camera&, const ScreenArea&, Color) override {}
    void pushClip(const ScreenArea&) override {}
    void popClip() override {}

    const Texture* texture = nullptr;
    int polygons = 0, textureChanges = 0;
};

TEST_F(PaintingTest, AFullBagDrawsOnlyTheCellsInViewFromOneTexture) {
    show(R"({"extends": "Prefabs/Kit/ScrollGrid", "at": {"Viewport/Content": {"children": [
        {"each": 200, "extends": "Prefabs/Kit/ItemCell", "with": {"quality": "=1 + $i % 6"}}]}}})");
    CountingPainter painter;
    Ui::get().paint(painter);
    // Two calls for each of 16 cells and one more, out of 200 cells that exist. Their qualities
    // differ, yet the texture never does.
    EXPECT_EQ(painter.polygons, 1 + 16 * 2);
    EXPECT_EQ(painter.textureChanges, 1);
}

}  // namespace
