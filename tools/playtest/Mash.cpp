#include "playtest/Mash.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float kShareOnControls = 0.8f;
constexpr float kShareOfDrags = 0.2f;
constexpr float kLongestGesture = 0.4f;
constexpr float kLongestPause = 0.3f;

Vec2 anywhere(RandomStream& random) {
    const float x = random.unit();
    return Vec2(x, random.unit()) * kScreenSize;
}

Vec2 aim(RandomStream& random) {
    std::vector<Vec2> controls;
    for (const Button* button : Scene::get().root().getAllBelow<Button>())
        if (button->active() && isOnScreen(screenPoint(button->node())))
            controls.push_back(screenPoint(button->node()));
    if (controls.empty() || random.unit() > kShareOnControls)
        return anywhere(random);
    return controls[random.range(0, int(controls.size()))];
}

}  // namespace

void mashFor(Player& player, double seconds) {
    RandomStream& random = player.random();
    const double end = GameTime::get().realNow() + seconds;
    while (GameTime::get().realNow() < end) {
        const Vec2 start = aim(random);
        if (random.unit() < kShareOfDrags) {
            const Vec2 goal = anywhere(random);
            const float moving = random.range(0.f, kLongestGesture);
            player.drag(start, goal, moving, random.range(0.f, kLongestGesture));
        } else {
            player.tap(start);
        }
        // Squared, so that many touches follow each other at once: that is where double presses hide.
        player.wait(kLongestPause * std::pow(random.unit(), 2));
    }
}

}  // namespace playtest
