/*
 * Opens the game's window and GL context, paces its frames, passes SDL's input to `Pointer` and
 * `Keyboard`, and presents what `Renderer` draws. `handleEvents` also notes when something last
 * happened, and `waitForFrame` uses that time to choose between a plain sleep and a longer wait
 * that an event can cut short. The window is created hidden and `present` shows it.
 */
#include "engine/os/Window.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/os/FramePace.h"
#include "engine/os/Keyboard.h"
#include "engine/os/WindowSize.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr PixelSize kSmallestSize{180, 320};
// Holds a window that nobody can see to 20 frames a second at most, whatever its display could do.
constexpr auto kHiddenFrame = 50ms;

[[noreturn]] void fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

// The first display's area without the space that the desktop keeps for its bars, or nothing if
// SDL cannot tell.
std::optional<PixelSize> usableDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return std::nullopt;
    return PixelSize{usable.w, usable.h};
}

// The GL attributes come before the window, because SDL chooses the window's pixel format by them.
SDL_Window* openWindow(const std::string& title, PixelSize size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window)
        fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, kSmallestSize.width, kSmallestSize.height);
    return window;
}

// Buttons other than left and right give nothing, and `handle` then leaves the pointer alone.
std::optional<PointerButton> pointerButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT)
        return PointerButton::Primary;
    return event.button == SDL_BUTTON_RIGHT ? std::optional(PointerButton::Secondary) : std::nullopt;
}

/// A touch, a key, or something that happened to the window: coming back from another app, whose video may have paid
/// a reward, is worth smooth frames too.
bool isActivity(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP: return true;
        default: return false;
    }
}

// SDL gives mouse positions in window units, which on a dense display are larger than pixels. They
// are therefore measured against the window's size, not the drawable size that `present` uses.
Vec2 toScreen(SDL_Window* window, int x, int y) {
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return Renderer::windowToScreen({x, y}, size);
}

}  // namespace

Window::Video::Video() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Left to choose, SDL would settle for a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
    // Touches arrive as mouse events too, so `handle` needs no cases for fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, std::optional<PixelSize> size)
    : window(openWindow(title, windowSize(size, usableDisplay())), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context)
        fail("this display offers no OpenGL ES 3.0");
    // Applies to the current context, which creating the context has just made this one.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or an input method would swallow the keys
}

Window::~Window() = default;

// Gives the seconds since the previous call's wake-up, so a late frame reports its real length. At
// 60 Hz a frame is due 16.67 - 0.5 = 16.17 ms after the last one, and on a calm screen after 50
// ms. The first call does not wait and reports the shortest frame, which is 0.05 s while the
// window is hidden.
float Window::waitForFrame() {
    if (lastFrame) {
        const bool calm = isCalm();
        const Clock::time_point due = *lastFrame + shortestFrame(calm);
        if (calm)
            awaitInputUntil(due);  // the first touch of a calm screen is answered at once
        else
            std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - lastFrame.value_or(now - shortestFrame(false));
    lastFrame = now;
    return elapsed.count();
}

void Window::awaitInputUntil(Clock::time_point due) {
    for (auto left = due - Clock::now(); left > Clock::duration::zero(); left = due - Clock::now()) {
        // Rounded up, since 0.4 ms cut to 0 would not wait at all and the loop would spin until
        // the frame is due.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        // With a null pointer SDL leaves the event in its queue, where `handleEvents` finds it.
        if (SDL_WaitEventTimeout(nullptr, int(milliseconds)) == 1)
            return;
    }
}

bool Window::isCalm() const {
    // Without the `FramePace` service no screen counts as calm.
    return FramePace::running() && FramePace::get().isCalm(Clock::now() - lastActivity);
}

Window::Clock::duration Window::shortestFrame(bool calm) const {
    if (!isVisible())
        return kHiddenFrame;
    // Starts zeroed, so if SDL cannot tell the mode, the rate stays 0 and `FramePace` assumes its
    // usual one. Asking every time follows a window that is dragged to another display.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return FramePace::shortestFrame(mode.refresh_rate, calm);
}

bool Window::isVisible() const {
    return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

// Empties SDL's queue, so the coming frame sees all input so far. False means that the player
// wants to quit; events behind that one are not handled.
bool Window::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        handle(event);
    }
    return true;
}

void Window::handle(const SDL_Event& event) {
    if (isActivity(event))
        lastActivity = Clock::now();
    Pointer& pointer = Pointer::get();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (const auto button = pointerButton(event.button))
                pointer.press(toScreen(window.get(), event.button.x, event.button.y), *button);
            break;
        case SDL_MOUSEBUTTONUP:
            if (const auto button = pointerButton(event.button))
                pointer.release(toScreen(window.get(), event.button.x, event.button.y), *button);
            break;
        case SDL_MOUSEMOTION: pointer.move(toScreen(window.get(), event.motion.x, event.motion.y)); break;
        case SDL_KEYDOWN:
            // SDL's code for a printable key is its character, with letters in lower case: Q gives
            // 'q', 113. Arrow and function keys have codes far above SDLK_z that would not fit a
            // char. Repeats are skipped, so a held key counts as one press.
            if (!event.key.repeat && event.key.keysym.sym <= SDLK_z)
                Keyboard::get().press(static_cast<char>(event.key.keysym.sym));
            break;
        default: break;
    }
}

void Window::present() {
    // The window is hidden before its first frame as well, so `shown` lets that one through. Later
    // a minimized window is neither drawn nor swapped.
    if (shown && !isVisible())
        return;
    PixelSize pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.width, &pixels.height);
    Renderer::get().draw(pixels);
    // Drawn before it is shown, so that the first thing the player sees is the first frame, not an empty window.
    if (!std::exchange(shown, true))
        SDL_ShowWindow(window.get());
    SDL_GL_SwapWindow(window.get());
}

}  // namespace engine
