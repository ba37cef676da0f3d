#include "profile/goods/TimeSeed.h"

#include "core/Singleton.h"
#include "engine/time/WallClock.h"

using namespace engine;

namespace {

struct LastSeed : Singleton<LastSeed> {
    std::uint32_t time = 0;
    std::uint64_t repeats = 0;
};

}  // namespace

RandomStream timeSeededRandom() {
    const auto now = WallClock::get().local().parts();
    const std::uint32_t time = ((now.hour * 100 + now.minute) * 100 + now.second) * 1000 + now.millisecond;
    LastSeed& last = LastSeed::Instance();
    last.repeats = time == last.time ? last.repeats + 1 : 0;
    last.time = time;
    return RandomStream(last.repeats << 32 | time);
}
