#pragma once

#include "app/FaultWatch.h"
#include "app/Game.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "playtest/Settings.h"

class ScriptedHost;

namespace playtest {

/// The game on a virtual clock, and the one finger that plays it. Whatever lets time pass throws a Failure as soon as
/// the game has thrown or missed a resource.
class Player : engine::Object {
public:
    /// Sets everything up short of the first scene, so that the profile can still be prepared.
    explicit Player(const Settings& settings);
    /// Puts up the first scene.
    void start() { game.start(); }

    void frame();
    void wait(double seconds);
    /// Plays until `holds` does, for at most that long. False if it never did.
    bool waitUntil(const std::function<bool()>& holds, double seconds);

    // The finger, on the 1080 x 1920 screen. These three take no time: the next frame sees them.
    void press(engine::Vec2 point);
    void slide(engine::Vec2 point);
    void release();

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds, double hold = 0);

    /// Saves the picture of this moment; no time passes.
    void shoot(const std::string& file);

    ScriptedHost& host() { return scriptedHost; }
    /// For the player's own whims, which leave the game's random numbers alone.
    engine::RandomStream& random() { return whims; }

private:
    int framesIn(double seconds) const;
    void noteFault(const std::string& what);
    void failOnFault() const;

    Settings settings;
    std::string fault;
    Game game;
    FaultWatch faults;
    ScriptedHost& scriptedHost;
    engine::RandomStream whims;
    engine::Vec2 finger{0};
};

}  // namespace playtest
