/*
 * Checks how rich text is parsed, broken into lines and shrunk to fit its rectangle. The first
 * tests call the parser and the line breaker directly; the last builds Text nodes from JSON and
 * reads back the size they settle on.
 */
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::u32string brokenAt(float ems, std::string_view markup) {
    const TextBlock block(parseRichText(markup), Font::get(Typeface::Body), ems);
    std::u32string text;
    for (const TextBlock::Line& line : block.lines()) {
        for (const Letter& letter : line.letters)
            text += letter.character;
        text += '|';
    }
    return text;
}

TEST(TextBlockTest, LinesBreakWhereAReaderExpects) {
    const std::pair<const char*, std::u32string> cases[] = {
        {"一二三四五六", U"一二三四|五六|"},
        {"一二三四。五", U"一二三|四。五|"},
        {"一二三（四）", U"一二三|（四）|"},
        {"一二三150%", U"一二三|150%|"},
        {"dog and fox", U"dog and|fox|"},
        {"1234567890", U"1234567|890|"},
        {"一\n\n二", U"一||二|"},
        {"一二三四\n五", U"一二三四|五|"},
        {"<color=#ff0000>一二三四</color>", U"一二三四|"},
        {"", U""},
    };
    // A full-width letter takes about one em, so 4.4 ems hold four. In 一二三四。五 the stop may not
    // begin a line and takes 四 down with it.
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(brokenAt(4.4f, markup), expected) << markup;
    // A line takes one letter even where none fits.
    EXPECT_EQ(brokenAt(0.1f, "一二"), U"一|二|");
}

TEST(RichTextTest, ColourTagsNestAndAnythingElseIsShownAsItIs) {
    const std::vector<Letter> letters = parseRichText("<color=#ff0000>红<color=#0000FF>蓝</color>红</color>白");
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].color, Color::hex(0x0000ff));
    EXPECT_EQ(letters[2].color, Color::hex(0xff0000));
    EXPECT_EQ(letters[3].color, std::nullopt);

    for (const char* plain : {"1<2", "</color>", "<color=red>a", "<color=#ff0000"})
        EXPECT_EQ(withoutTags(plain), plain);
    // The literal is split because \xb8a would be read as one escape.
    EXPECT_EQ(decodeUtf8("\xe4\xb8"
                         "a\x80"),
              U"\uFFFDa\uFFFD");
}

using TextTest = EngineTest;

TEST_F(TextTest, WordsShrinkToTheirRectangleAndGrowBack) {
    Text& label = make(R"({"rect": {"size": [200, 10]}, "Text": {"size": 40}})").require<Text>();
    label.setText("一二三四五六");
    // Six letters at 40 need 240 of 200 units; at 32 they need 192.
    EXPECT_EQ(label.shownSize(), 32);
    label.node().rect().setSize({10, 10});
    EXPECT_EQ(label.shownSize(), 20);
    label.node().rect().setSize({200, 10});
    label.setText("<color=#6BD85A>一二</color>");
    EXPECT_EQ(label.shownSize(), 40);
    EXPECT_EQ(label.plainText(), "一二");

    Text& body = make(R"({"rect": {"size": [130, 100]}, "Text": {"size": 40, "wrap": true}})").require<Text>();
    body.setText("一二三四五六七八");
    // At 40 three letters fill a line, and three lines need 120 of 100 units; at 30 four fit, so
    // two lines do.
    EXPECT_EQ(body.shownSize(), 30);
}

}  // namespace
