// Backend: what the engine needs of the machine it runs on: a clock, events, a screen.
// SdlBackend is the real game's window; HeadlessBackend runs tests and scripts as fast as the
// machine goes, advancing its clock by 1/60 s per frame. Game code never sees a backend.
#pragma once
#include <string>

namespace platform {

class Engine;

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Headless() const = 0;
    // Real, monotonic seconds since the backend started.
    virtual double Now() = 0;
    // Called at the start of a frame: gather input and window events into Input and the engine.
    virtual void BeginFrame(Engine& engine) = 0;
    virtual void Draw(Engine& engine) = 0;
    // Called at the very end of a frame: present and pace.
    virtual void EndFrame(Engine& engine) = 0;
    // Renders the current frame into a PNG file (the headless one through SDL's software renderer).
    virtual bool Screenshot(Engine& engine, const std::string& path) = 0;
    // Draws the current frame as the window draws it (from its kept layer) and again whole, and
    // says how they differ: "" when every pixel is the same. Only a window keeps a layer.
    virtual std::string CompareWindowFrameToWhole(Engine&) { return "no window: nothing is drawn from a kept layer"; }
    // The process ends as soon as this backend is gone (the binary's own quit, never a test):
    // what the system takes back at exit anyway is left to it instead of being taken down first.
    virtual void LeaveToExit() {}
};

class HeadlessBackend : public Backend {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    bool Headless() const override { return true; }
    double Now() override { return now_; }
    void BeginFrame(Engine& engine) override;
    void Draw(Engine&) override {}
    void EndFrame(Engine&) override {}
    bool Screenshot(Engine& engine, const std::string& path) override;

private:
    double now_ = 0;
};

}  // namespace platform
