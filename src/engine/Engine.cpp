#include "engine/Engine.h"

#include <exception>

#include "engine/anim/AnimComponents.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Shutdown.h"
#include "engine/java/Host.h"
#include "engine/os/FramePace.h"
#include "engine/os/Keyboard.h"
#include "engine/os/Platform.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Storage.h"
#include "engine/time/WallClock.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Ui.h"

namespace engine {

/// Each may use those before it.
struct Engine::Services {
    explicit Services(const EngineOptions& options) : random(options.seed), resources(options.contentOverlays) {}

    Random random;
    GameTime time;
    WallClock wallClock;
    ComponentTypes componentTypes;
    Resources resources;
    Storage storage;
    Audio audio;
    Host host;

    Timers timers;
    Tweens tweens;
    Routines routines;
    Physics physics;
    Keyboard keyboard;
    Platform platform;
    FramePace framePace;

    Stage stage;
    Renderer renderer;
    Ui ui;
    Pointer pointer;
    DebugGui debugGui;

    Scene scene;
    SceneLoader sceneLoader;
};

Engine::Engine(const EngineOptions& options)
    : services(std::make_unique<Services>(options)), callbackEnds([this] {
          if (!cutShort)
              services->storage.settle();
      }) {
    addRenderComponents(services->componentTypes);
    addAnimComponents(services->componentTypes);
    services->renderer.setOverlay([](Painter& painter) {
        Ui::get().paint(painter);
        DebugGui::get().paint(painter);
    });
}

Engine::~Engine() {
    // An engine that goes with an exception, as one from the set-up of the first scene, or after a frame that one cut
    // short, writes nothing more that is its own: not what the callback that it cut short saved, nor what the scene's
    // end saves after it.
    cutShort = cutShort || std::uncaught_exceptions() > 0;
    services->scene.clear();
    if (cutShort)
        services->storage.dropUnsettled();
    runShutdown();
}

void Engine::frame(double seconds, const std::function<void()>& draw) {
    try {
        play(seconds, draw);
    } catch (...) {
        // Whatever the exception, the game ends with it, and what it cut short is not to reach the disk half done.
        cutShort = true;
        services->storage.dropUnsettled();
        throw;
    }
}

void Engine::play(double seconds, const std::function<void()>& draw) {
    Services& s = *services;
    s.time.beginFrame(seconds);
    s.wallClock.advance(seconds);
    s.keyboard.beginFrame();
    s.audio.advance(s.time.realDelta());
    s.host.deliverCallbacks();
    s.pointer.update();

    while (s.time.nextStep()) {
        s.scene.runPhysicsStep();
        s.physics.step();
    }

    s.scene.runFrame();
    s.timers.update();
    s.tweens.update(s.time.delta());
    s.routines.update();
    s.physics.holdBodiesAtWalls();
    s.scene.runLateFrame();
    s.ui.settle();
    s.debugGui.update();

    if (draw)
        draw();

    s.routines.endFrame();
    s.sceneLoader.update();
    s.scene.endFrame();
    s.storage.commit();
}

}  // namespace engine
