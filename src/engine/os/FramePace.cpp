#include "engine/os/FramePace.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr int kUsualRefreshRate = 60;
/// Waking a little early lets vsync, where there is one, set the pace.
constexpr auto kVsyncLead = 500us;

}  // namespace

FramePace::Duration FramePace::shortestFrame(int refreshRate, bool calm) {
    if (calm)
        return Duration(1s) / kCalmRate;
    return Duration(1s) / (refreshRate > 0 ? refreshRate : kUsualRefreshRate) - kVsyncLead;
}

}  // namespace engine
