/*
 * Tests the helpers for numerals, time stamps, fonts, ground geometry, screen positions and
 * counting numbers. Most are plain calls, but the clock is simulated and the counting number needs
 * game time to run.
 */
#include "core/CoreTest.h"
#include "core/NumToChinese.h"
#include "core/ResManager.h"
#include "core/Util.h"
#include "engine/content/ContentError.h"
#include "engine/ui/text/Font.h"

using namespace engine;

namespace {

using Utilities = CoreTest;

TEST_F(Utilities, ChineseNumerals) {
    // Ten and eleven start with the sign for ten alone, while from 20 on a digit stands before it:
    // 35 is three, ten, five.
    const std::pair<int, const char*> cases[] = {{1, "一"},      {10, "十"},     {11, "十一"}, {20, "二十"},
                                                 {35, "三十五"}, {99, "九十九"}, {100, "一"}};
    for (const auto& [number, numeral] : cases)
        EXPECT_EQ(Util::ConvertDightToChese(number), numeral);
    EXPECT_EQ(NumToChinese::ConvertNum(20), "二十");
    EXPECT_EQ(NumToChinese::ConvertNum(0) + NumToChinese::ConvertNum(21), "");
}

TEST_F(Utilities, TimeStampsCountFromEightInTheMorningAndRoundHalvesToEven) {
    WallClock::get().simulate(DateTime({1970, 1, 1, 8, 0, 2, 500}), 3600);
    EXPECT_EQ(Util::GetTimeStamp(), "2500");
    // 2.5 s rounds to the even 2, and one second later 3.5 s rounds to the even 4.
    EXPECT_EQ(Util::GetTimeStampSec(), 2);
    EXPECT_EQ(Util::GetTimeStamp(true), 2500 - 3'600'000);
    WallClock::get().advance(1);
    EXPECT_EQ(Util::GetTimeStampSec(), 4);
}

TEST_F(Utilities, AFontOfTheContentIsLoadedByNameAndABrokenOneIsNamed) {
    write("Prefabs/Font/noise.ttf", "noise");
    std::filesystem::copy_file(Font::file(Typeface::Title), *this / "Prefabs/Font/slanted.ttf");
    EXPECT_GT(ResManager::LoadFont("slanted")->advance(U'狗'), 0);
    EXPECT_THAT([] { ResManager::LoadFont("noise"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Prefabs/Font/noise.ttf")));
}

TEST_F(Utilities, GroundGeometryIgnoresHeight) {
    // The sides are 3 along x and 4 along z, which gives 5. The 7 of height is left out.
    EXPECT_EQ(Util::CalTwoPositionLen({0, 5, 0}, {3, -2, 4}), 5);
    // The reach differs by axis: along x the edge lies between 4.4 and 4.5, while 2.3 along z is
    // already outside.
    EXPECT_TRUE(Util::IsPointInCircle({4.4f, 50, 0}, kZero, 2, 1));
    EXPECT_FALSE(Util::IsPointInCircle({4.5f, 0, 0}, kZero, 2, 1));
    EXPECT_FALSE(Util::IsPointInCircle({0, 0, 2.3f}, kZero, 2, 1));
}

TEST_F(Utilities, AWorldPointLandsWhereTheCameraShowsItOnARectangle) {
    make(R"({"position": [0, 0, -10], "Camera": {}})");
    const Node& canvas = make(R"({"Canvas": {}, "children": [{"name": "Bars", "rect": {"position": [100, -40]}}]})");
    // The camera looks straight at the origin, which therefore shows at the canvas centre. Seen
    // from a rectangle at (100, -40), that is (-100, 40).
    expectNear(Util::WorldPointToUILocalPoint(kZero, canvas.at("Bars")), {-100, 40, 0}, 0.1f);
}

TEST_F(Utilities, ACountingNumberStepsToItsEndAndThenSaysSo) {
    static constexpr int kDone = -1;
    const auto count = [this](int from, int to) {
        std::vector<int> shown;
        Util::NumTtScrollDeal(
            scene().sceneOwner(), from, to, [&](int value) { shown.push_back(value); }, [&] { shown.push_back(kDone); },
            0.02f);
        EXPECT_EQ(shown, std::vector{from});
        // The callbacks write to the local list, so the count has to finish before the lambda
        // returns.
        play(2);
        return shown;
    };
    EXPECT_EQ(count(0, 20), (std::vector{0, 8, 16, 20, kDone}));
    // The end value is shown by itself after the last step, so a count that lands on 16 shows it
    // twice.
    EXPECT_EQ(count(0, 16), (std::vector{0, 8, 16, 16, kDone}));
    EXPECT_EQ(count(20, 0), (std::vector{20, 12, 4, 0, kDone}));
    EXPECT_EQ(count(5, 5), (std::vector{5, 5, kDone}));
    // A longer way takes larger steps: 30 after three of them, where a short count would be at 24.
    EXPECT_EQ(count(0, 800).at(3), 30);
}

}  // namespace
