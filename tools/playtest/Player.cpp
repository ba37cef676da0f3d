/*
 * Plays the game frame by frame in steps of equal length, with one simulated finger. Waits, taps
 * and drags pass time through frame(), which throws once the watch has noted a fault. Pressing,
 * sliding and releasing only set the pointer, for the next frame to see.
 */
#include "playtest/Player.h"

#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Ui.h"
#include "host/ScriptedHost.h"
#include "playtest/Script.h"

using namespace engine;

namespace playtest {
namespace {

constexpr double kTapSeconds = 0.05;
constexpr PixelSize kUsualPicture{540, 960};

}  // namespace

// The whims are seeded with the inverted seed, so that they do not repeat the random numbers that
// the game draws from the seed itself.
Player::Player(const Settings& settings)
    : settings(settings),
      game(settings.game, settings.seed),
      faults(FaultWatch::Heed::Everything, [this](const std::string& what) { noteFault(what); }),
      scriptedHost(ScriptedHost::connect()),
      whims(~settings.seed) {
    WallClock::get().simulate(settings.clock.local, settings.clock.zoneSeconds);
}

void Player::noteFault(const std::string& what) {
    // Only the first fault is kept, as later ones may just follow from it.
    if (fault.empty())
        fault = what;
}

void Player::failOnFault() const {
    if (!fault.empty())
        throw Failure(fault);
}

void Player::frame() {
    game.frame(1.0 / settings.framesPerSecond);
    Ui::get().settle();  // as drawing would, so that a script finds controls where a player sees them
    failOnFault();
}

int Player::framesIn(double seconds) const {
    // Rounds up, less a hair for floating-point error: 0.05 s at 60 frames a second gives 3
    // frames, and 0 s gives none.
    return int(std::ceil(seconds * settings.framesPerSecond - 1e-6));
}

void Player::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Player::waitUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is tested before the first frame and again after the last, so a time of 0
    // still tests it once.
    for (int left = framesIn(seconds); !holds(); --left) {
        if (left <= 0)
            return false;
        frame();
    }
    return true;
}

void Player::press(Vec2 point) {
    Pointer::get().press(finger = point);
}

void Player::slide(Vec2 point) {
    Pointer::get().move(finger = point);
}

void Player::release() {
    Pointer::get().release(finger);
}

void Player::tap(Vec2 point) {
    press(point);
    wait(kTapSeconds);
    release();
    frame();
}

void Player::drag(Vec2 from, Vec2 to, double seconds, double hold) {
    press(from);
    frame();
    // At least one step, so that even a drag of 0 s arrives at its end point.
    const int frames = std::max(framesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) {
        slide(blend(from, to, float(i) / float(frames)));
        frame();
    }
    wait(hold);
    release();
    frame();
}

void Player::shoot(const std::string& file) {
    if (const auto folder = std::filesystem::path(file).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder);
    Renderer::get().capture(settings.game.size.value_or(kUsualPicture)).savePng(file);
    // Drawing the picture can bring up a fault too, and no frame() follows here to report it.
    failOnFault();
}

}  // namespace playtest
