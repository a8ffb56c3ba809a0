// SdlBackend: the desktop game's window. It letterboxes the 720 x 1280 design into a resizable
// portrait window, turns mouse and touch into the one pointer path (a tap arrives once), maps the
// back key and the application's focus to the engine, and paces frames: 60 per second while the
// screen changes, and while nothing changes and no input comes it skips drawing and sleeps on
// the event queue so an idle screen costs almost no CPU. It never touches game state.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/Vector.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {

class Renderer;

class SdlBackend : public Backend {
public:
    static constexpr int FrameRate = 60;
    // How long an idle frame waits for an event before running the engine again.
    static constexpr int IdleWaitMilliseconds = 100;
    // Share of the desktop's usable height the window opens at.
    static constexpr float DesktopHeightShare = 0.9f;
    // The colour of the launch frame, "#rrggbb": the start screen's sky, so the scene appears
    // over it without a flash.
    static constexpr const char* LaunchColorSetting = "window.launchColor";
    // An X server whose last client has just left resets and refuses connections for a moment;
    // the display is asked this many times, this far apart, before the game does without it.
    static constexpr int DisplayAttempts = 20;
    static constexpr int DisplayRetryMilliseconds = 50;

    // The launch colour from the settings; black (one warning when malformed) without one.
    static Color LaunchColor();

    // Opens the window and the renderer and presents the launch frame; nullptr (and one log line)
    // without a display. SDL's stand-in drivers (offscreen, dummy) count as a display only when
    // SDL_VIDEODRIVER names them: they show nothing, and the offscreen one keeps its first GL
    // surface whatever size the window is given.
    static std::unique_ptr<SdlBackend> Create(const std::string& title = "Veltrana");
    ~SdlBackend() override;

    bool Headless() const override { return false; }
    double Now() override;
    void BeginFrame(Engine& engine) override;
    void Draw(Engine& engine) override;
    void EndFrame(Engine& engine) override;
    // The current frame at 720 x 1280, whatever the window's size.
    bool Screenshot(Engine& engine, const std::string& path) override;
    std::string CompareWindowFrameToWhole(Engine& engine) override;
    // The window, its GL context and its textures then go with the process: closing the
    // connection to the display frees them there, and the process's memory goes whole.
    void LeaveToExit() override { leaveToExit_ = true; }

    // Frames that were drawn and presented, the launch frame first; idle frames are not.
    uint64_t PresentedFrames() const { return presented_; }
    // Logical (letterboxed 720 x 1280, y down) event coordinates to design pixels, y up.
    Vector2 WindowToDesign(float x, float y) const;
    SDL_Window* Window() const { return window_; }

private:
    SdlBackend() = default;
    bool Open(const std::string& title);
    static bool OpenDisplay();
    void Handle(const SDL_Event& e, Engine& engine);
    void UpdateRasterScale();
    void PresentLaunchFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    uint64_t counterStart_ = 0;
    double frameStart_ = 0;
    uint64_t lastDigest_ = 0;
    uint64_t presented_ = 0;
    bool webReleased_ = false;
    bool leaveToExit_ = false;
    bool dirty_ = true;  // the window needs a redraw whatever the scene says
    bool drewThisFrame_ = false;
    bool inputThisFrame_ = false;
    bool pointerDown_ = false;
};

}  // namespace platform
