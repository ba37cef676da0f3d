#include <gtest/gtest.h>

#include "engine/os/WindowSize.h"

using namespace engine;

namespace {

TEST(WindowSizeTest, ASizeFitsTheDisplayAsTheUsualOneDoes) {
    struct Case {
        std::optional<PixelSize> asked;
        std::optional<PixelSize> display;
        PixelSize opened;
    };
    for (const Case c : {
             Case{std::nullopt, PixelSize{1280, 1024}, {518, 921}},  // the usual size, enlarged to fill the display
             Case{std::nullopt, PixelSize{3840, 2160}, {1093, 1943}},
             Case{PixelSize{1080, 1920}, PixelSize{1280, 1024}, {518, 921}},    // too tall: shrunk, keeping its shape
             Case{PixelSize{1920, 1080}, PixelSize{1280, 1024}, {1152, 648}},   // too wide
             Case{PixelSize{1080, 1920}, PixelSize{3840, 2160}, {1080, 1920}},  // room to spare: as asked
             Case{PixelSize{400, 300}, PixelSize{1280, 1024}, {400, 300}},
             Case{PixelSize{1080, 1920}, std::nullopt, {1080, 1920}},  // an unknown display
             Case{std::nullopt, std::nullopt, {540, 960}},
         }) {
        const PixelSize opened = windowSize(c.asked, c.display);
        EXPECT_EQ(opened, c.opened) << opened.width << "x" << opened.height;
    }
}

}  // namespace
