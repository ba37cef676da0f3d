#include "engine/ui/Shine.h"

#include "engine/ui/Brush.h"
#include "engine/ui/sprites/Patch.h"

namespace engine {
namespace {

constexpr float kSweepSeconds = 0.7f;
constexpr float kStrength = 0.55f;
constexpr Vec2 kAcross{1, -0.45f};
/// Where the broad and the narrow stripe begin and end, behind the band's front, in heights of the image.
constexpr std::array kStripes{Vec2(0, 0.4f), Vec2(0.52f, 0.64f)};

}  // namespace

// The image is added to itself, so the light keeps to its shape and leaves its dark outline dark.
void Shine::paintOver(Brush& brush, const Box2& area, std::span<const Patch> patches, const Texture* texture) const {
    const float progress = float(std::fmod(GameTime::get().realNow() - since, period)) / kSweepSeconds;
    if (!(progress < 1))
        return;
    const float height = area.size().y;
    const Vec2 front{blend(area.min.x - height / 2, area.max.x + height, progress), area.center().y};
    for (const Vec2 stripe : kStripes) {
        const Vec2 begin = front - Vec2(stripe[0] * height, 0), end = front - Vec2(stripe[1] * height, 0);
        for (const Patch& patch : patches) {
            const Patch lit = patch.cut(begin, -kAcross).cut(end, kAcross).faded(kStrength);
            brush.polygon({.texture = texture, .blend = Blend::Additive}, lit.corners());
        }
    }
}

}  // namespace engine
