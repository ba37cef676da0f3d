#include "engine/os/WindowSize.h"

#include <algorithm>

namespace engine {
namespace {

constexpr PixelSize kUsualSize{540, 960};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;

}  // namespace

PixelSize windowSize(std::optional<PixelSize> asked, std::optional<PixelSize> usableDisplay) {
    const PixelSize wanted = asked.value_or(kUsualSize);
    if (!usableDisplay)
        return wanted;
    const float room = kShareOfDisplay * std::min(static_cast<float>(usableDisplay->width) / wanted.width,
                                                  static_cast<float>(usableDisplay->height) / wanted.height);
    // An asked size is a largest size: on a display with room to spare it stays as it is.
    const float scale = asked ? std::min(room, 1.0f) : room;
    return {static_cast<int>(wanted.width * scale), static_cast<int>(wanted.height * scale)};
}

}  // namespace engine
