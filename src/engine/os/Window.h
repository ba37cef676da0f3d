#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The game's resizable window and its GL context. It feeds the mouse or the first finger to the Pointer and keys to
/// the Keyboard, and paces the frames. It has to outlive the Engine, whose textures live in its context. It stays
/// hidden until the first frame is drawn, so that a game that refuses its content as it starts ends with its one line
/// and never shows an empty window.
class Window {
public:
    /// Without a size it is as large as fits the display, and a size too large for the display is shrunk to fit.
    /// Throws std::runtime_error, with one line for the player, if there is no display or no OpenGL ES 3.0.
    Window(const std::string& title, std::optional<PixelSize> size);
    ~Window();

    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    float waitForFrame();
    /// Hands on the input that has arrived. False once the player has closed the window.
    bool handleEvents();
    /// Draws the scene and shows it; the first time, it shows the window too.
    void present();

private:
    using Clock = std::chrono::steady_clock;

    struct Video {
        Video();
        ~Video();
    };

    void handle(const SDL_Event& event);
    bool isVisible() const;
    bool isCalm() const;
    Clock::duration shortestFrame(bool calm) const;
    /// Sleeps until `due`, or until something happens in the window.
    void awaitInputUntil(Clock::time_point due);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<Clock::time_point> lastFrame;
    Clock::time_point lastActivity = Clock::now();
    /// The first frame has been drawn, and the window shown with it.
    bool shown = false;
};

}  // namespace engine
