#include <gmock/gmock.h>

#include "engine/base/Log.h"

using namespace engine;

namespace {

TEST(LogOnce, ForgetsALineOnlyAfterSoManyOthersSinceItLastCame) {
    constexpr int kMemory = int(Log::kOnceRemembers);
    // The line comes, and again after each gap of other lines; whether each later coming is told.
    const std::pair<std::vector<int>, std::vector<bool>> cases[] = {
        {{0, kMemory - 1}, {false, false}},
        {{kMemory}, {true}},
        {{kMemory - 1, kMemory - 1}, {false, false}},  // each coming makes it the latest again
        {{kMemory - 1, kMemory}, {false, true}},
    };
    std::vector<std::string> told;
    const Log::Tap tap([&](LogLevel, const std::string& line) { told.push_back(line); });
    int others = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [gaps, expected] = cases[i];
        const std::string line = fmt::format("case {}", i);
        Log::once(LogLevel::Info, line);
        std::vector<bool> toldAgain;
        for (const int gap : gaps) {
            for (int other = 0; other < gap; ++other)
                Log::once(LogLevel::Info, fmt::format("other {}", ++others));
            told.clear();
            Log::once(LogLevel::Info, line);
            toldAgain.push_back(told == std::vector{line});
        }
        EXPECT_EQ(toldAgain, expected) << line;
    }
}

}  // namespace
