/*
 * Checks the damage formulas and the clean-up of binary noise as plain functions, without starting
 * a game. Random formulas are sampled many times and judged by their extremes; the others are
 * compared with one value each, together with the warning they log. Input out of range yields a
 * fixed fallback value, so the log line is what tells an error from a true result.
 */
#include "profile/DamageManager.h"
#include "profile/Decimals.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

using Damage = EngineTest;
using Formulas = DamageManager;

TEST_F(Damage, AHitSpreadsFromNinetyToAHundredPercent) {
    std::vector<float> normal, critical;
    for (int hit = 0; hit < 1000; ++hit) {
        normal.push_back(Formulas::NormalDamage(100, 0));
        // Multiplier 4 less a quarter is 3, so dividing by 3 brings critical hits into the same 90
        // to 100 range as normal ones.
        critical.push_back(Formulas::CriticalStrikeDamage(100, 4, 0.25f) / 3);
    }
    for (const std::vector<float>& hits : {normal, critical}) {
        EXPECT_NEAR(std::ranges::min(hits), 90.1f, 0.11f);
        EXPECT_NEAR(std::ranges::max(hits), 99.9f, 0.11f);
    }
}

TEST_F(Damage, FormulasGiveTheirValueOrWarnAndFallBack) {
    std::string warning;
    // Keeps the latest line; expect empties it after each comparison, so a warning cannot leak
    // into the next case.
    const Log::Tap warnings([&](LogLevel, const std::string& line) { warning = line; });
    const auto expect = [&](float actual, float expected, const char* expectedWarning = "") {
        EXPECT_FLOAT_EQ(actual, expected);
        EXPECT_EQ(std::exchange(warning, ""), expectedWarning);
    };
    expect(Formulas::NormalDamage(0, 0), 0);
    // A reduction above 1 gives zero silently, whereas the negative attack below gives zero with a
    // warning.
    expect(Formulas::NormalDamage(100, 1.5f), 0);
    expect(Formulas::NormalDamage(-10, 0), 0, "伤害计算错误");
    expect(Formulas::CriticalStrikeDamage(10, -1, 0), 0, "暴击伤害计算错误");
    // (10 + 20 + 30) x 1.5 x 2 x 3 x 4 = 2160: the flat parts are added, each bonus multiplies on
    // its own.
    expect(Formulas::Total(10, 20, 30, 0.5f, 1, 2, 3), 2160);
    expect(Formulas::Total(0, 0, 0, 0.5f, 0, 0, 0), 0, "总攻击力/总生命值计算错误");
    expect(Formulas::Decrease(0.5f, 0.5f, 0), 1);
    // The limit itself is allowed: 1.0 passes without a word, 1.1 is cut to 1 with a warning.
    expect(Formulas::Decrease(0.5f, 0.4f, 0.2f), 1, "减伤率大于1错误");
    expect(Formulas::CriticalStrike(0.1f, -0.3f, 0.1f), 0, "暴击率小于0错误");
    expect(Formulas::CSMultiplyingPower(2, 0.1f, 0.2f, 0.2f), 3);
    // Attack times life over a thousand: 1234 x 5678 / 1000.
    expect(Formulas::FightingCapacity(1234, 5678), 7006.652f);
    expect(Formulas::CalTotalAttack(), 100);  // there is no profile
    expect(Formulas::CalTotalLife(), 10000);
}

TEST_F(Damage, DecimalsLoseOnlyTheNoiseOfBinaryArithmetic) {
    EXPECT_EQ(Decimals::asWritten(0.13f), 0.13);
    EXPECT_EQ(Decimals::cleaned(300 * 1.13), 339);
    EXPECT_EQ(Decimals::cleaned(-0.1 - 0.2), -0.3);
    EXPECT_EQ(Decimals::cleaned(1481.76), 1481.76);
    EXPECT_EQ(Decimals::cleaned(2e-300), 2e-300);  // too small and too large to be anything that is shown
    EXPECT_EQ(Decimals::cleaned(1e300), 1e300);
}

}  // namespace
