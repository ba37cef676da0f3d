/*
 * Helpers for clock stamps, Chinese numerals, ground geometry, telegraph scales and numbers that
 * count up or down on screen. They keep no state of their own between calls: the stamps read the
 * wall clock, and the screen conversion reads the main camera. Only the running count outlasts its
 * call, as a tween tied to its owner.
 */
#include "core/Util.h"

#include "engine/anim/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/time/WallClock.h"

using namespace engine;

namespace {

constexpr float kCircleReachSquared = 5;
constexpr float kCircleArtScale = 0.7916667f;
constexpr float kUsualMonsterScale = 0.4f;
constexpr float kBarArtLength = 6;

constexpr int kSmallestCountStep = 8;
constexpr int kStepsOfALongCount = 80;

std::int64_t millisecondStamp(DateTime time) {
    return time.milliseconds() - DateTime({1970, 1, 1, 8}).milliseconds();
}

/// Halves round to even.
std::int64_t secondStamp(DateTime time) {
    // 1500 ms gives 2 and 2500 ms gives 2 as well.
    return std::llrint(static_cast<double>(millisecondStamp(time)) / 1000);
}

}  // namespace

int Util::GetTimeStampSec() {
    return static_cast<int>(secondStamp(WallClock::get().local()));
}

std::string Util::GetTimeStamp() {
    return std::to_string(millisecondStamp(WallClock::get().local()));
}

// The argument picks the unit, but this overload also reads another clock: at UTC+8 its stamp is
// eight hours behind that of GetTimeStamp().
std::int64_t Util::GetTimeStamp(bool isMinseconds) {
    const DateTime now = WallClock::get().utc();
    return isMinseconds ? millisecondStamp(now) : secondStamp(now);
}

std::string Util::ConvertDightToChese(int val) {
    static constexpr const char* kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (val < 1 || val > 99)
        return kDigits[1];
    const int tens = val / 10;
    // A single ten is written without its digit, and a zero unit is left out: 15 gives "十五", 20
    // gives "二十", 10 gives "十".
    return fmt::format("{}{}{}", tens > 1 ? kDigits[tens] : "", tens > 0 ? "十" : "", kDigits[val % 10]);
}

float Util::CalTwoPositionLen(Vec3 a, Vec3 b) {
    return glm::length(flat(a - b));
}

bool Util::IsPointInCircle(Vec3 point, Vec3 centerPoint, float x, float z) {
    const Vec3 offset = centerPoint - point;
    // Compares squares, which spares a root. With x = z = 2, a point 4 away gives 16 / 4 = 4 and
    // is inside; one 5 away gives 6.25 and is outside.
    return offset.x * offset.x / (x * x) + offset.z * offset.z / (z * z) < kCircleReachSquared;
}

// Dividing by the monster's scale cancels what the telegraph inherits from its parent.
float Util::CalCircleActScl(float scale, float roleScl) {
    return scale / roleScl * kCircleArtScale;
}

float Util::CalSetorActScl(float scale, float roleScl) {
    return scale / roleScl * kUsualMonsterScale * 2;
}

Vec3 Util::GetRoleFormatScale(Vec3 oriScl, float roleSclX) {
    return oriScl / kUsualMonsterScale / roleSclX / kBarArtLength;
}

void Util::RePlayParticleSystem(Node& node) {
    restartParticles(node);
}

Vec3 Util::WorldPointToUILocalPoint(Vec3 point, const Node& cavTsf) {
    const Vec2 onScreen = Ref(Camera::main())->worldToScreen(point);
    return {cavTsf.rect().screenToLocal(onScreen).value_or(Vec2(0)), 0};
}

Tween Util::NumTtScrollDeal(const Owner& owner, int sta, int end, std::function<void(int)> cb, Callback endCb,
                            float scIntv) {
    const std::int64_t gap = std::int64_t{end} - sta;
    // Long upward counts get larger steps, so they take about 80 of them; downward counts go by 8
    // whatever their length. From 0 to 1000 the step is 12: 83 steps reach 996, and one more shows
    // 1000.
    const std::int64_t step =
        gap > 0 ? std::max<std::int64_t>(kSmallestCountStep, gap / kStepsOfALongCount) : -kSmallestCountStep;
    const auto stepsWithinGap = static_cast<int>(gap / step);
    // Has to come before `cb` is moved into the lambda below.
    cb(sta);

    // The step that would pass the end shows the end instead.
    const auto showNext = [=, cb = std::move(cb), counter = std::make_shared<int>(0)] {
        const int taken = ++*counter;
        cb(taken <= stepsWithinGap ? static_cast<int>(sta + taken * step) : end);
    };
    return owner.sequence().wait(scIntv).call(showNext).loops(stepsWithinGap + 1).onComplete(std::move(endCb));
}
