#include "platform/SdlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/ImageLibrary.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Settings.h"
#include "platform/audio/Audio.h"

namespace platform {

std::unique_ptr<SdlBackend> SdlBackend::Create(const std::string& title) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    if (!b->Open(title)) return nullptr;
    return b;
}

bool SdlBackend::Open(const std::string& title) {
    // Touches come to us as mouse events only (SDL marks them with SDL_TOUCH_MOUSEID), and the
    // mouse makes no touches: one path, so a tap is seen once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Audio opens on its own (Audio::Init), after the window shows its launch frame.
    if (!OpenDisplay()) return false;
    // Nothing goes out to the web before the first scene frame is up (BeginFrame releases it).
    Http::Hold(true);
    counterStart_ = SDL_GetPerformanceCounter();
    int height = Renderer::DesignHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        height = std::min(height, int(usable.h * DesktopHeightShare));
    int width = height * Renderer::DesignWidth / Renderer::DesignHeight;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("SDL: cannot open the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, Renderer::DesignWidth / 4, Renderer::DesignHeight / 4);
    sdl_ = SDL_CreateRenderer(window_, -1,
                              SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        Log::Error(std::string("SDL: cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(sdl_, Renderer::DesignWidth, Renderer::DesignHeight);
    PresentLaunchFrame();
    renderer_ = std::make_unique<Renderer>(sdl_);
    UpdateRasterScale();
    Device::SetScreenSize(Renderer::DesignWidth, Renderer::DesignHeight);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl_, &info) == 0)
        Log::Info(std::string("SDL: ") + SDL_GetCurrentVideoDriver() + " video, " + info.name + " renderer");
    return true;
}

bool SdlBackend::OpenDisplay() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    bool standInAsked = asked && *asked;
    for (int attempt = 1;; ++attempt) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("SDL: cannot open a display: ") + SDL_GetError());
            return false;
        }
        const char* current = SDL_GetCurrentVideoDriver();
        std::string driver = current ? current : "";
        if (standInAsked || (driver != "offscreen" && driver != "dummy")) return true;
        // SDL fell back to a stand-in because no display answered, which a resetting X
        // server does for a moment after its last client left.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (attempt >= DisplayAttempts) {
            Log::Error("SDL: cannot open a display: only SDL's " + driver + " stand-in answered");
            return false;
        }
        SDL_Delay(DisplayRetryMilliseconds);
    }
}

SdlBackend::~SdlBackend() {
    if (leaveToExit_) {
        // Nothing of these holds the player's data; the display frees what it keeps for us
        // when the process's connection closes.
        (void)renderer_.release();
        return;
    }
    renderer_.reset();  // its textures belong to sdl_
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Color SdlBackend::LaunchColor() {
    std::string text = Settings::Get(LaunchColorSetting);
    Color color = Color::Black();
    if (!text.empty() && !Color::FromHex(text.c_str(), color)) {
        Log::Warning(std::string("SDL: ") + LaunchColorSetting + " is not a #rrggbb colour; the launch frame is black");
        color = Color::Black();
    }
    color.a = 1;
    return color;
}

void SdlBackend::PresentLaunchFrame() {
    // As a phone shows its launch screen: the window's first frame is up before the scene, its
    // fonts and its pictures are built, which the first engine frame then does.
    Color c = LaunchColor();
    SDL_SetRenderDrawColor(sdl_, c.R8(), c.G8(), c.B8(), 255);
    SDL_RenderClear(sdl_);
    SDL_RenderPresent(sdl_);
    ++presented_;
    Log::Info("SDL: first frame presented (launch colour); the scene follows");
}

double SdlBackend::Now() {
    return double(SDL_GetPerformanceCounter() - counterStart_) / double(SDL_GetPerformanceFrequency());
}

void SdlBackend::UpdateRasterScale() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    renderer_->SetRasterScale(std::min(float(w) / Renderer::DesignWidth, float(h) / Renderer::DesignHeight));
}

Vector2 SdlBackend::WindowToDesign(float x, float y) const {
    // SDL has already mapped mouse events into the logical 720 x 1280 space; flip to y up.
    return {x, float(Renderer::DesignHeight) - y};
}

void SdlBackend::Handle(const SDL_Event& e, Engine& engine) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            engine.RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (!engine.Paused()) engine.Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (engine.Paused()) engine.Pause(false);
            dirty_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!engine.Paused()) engine.Pause(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (engine.Paused()) engine.Pause(false);
                    dirty_ = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateRasterScale();
                    dirty_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    dirty_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                Input::PushBackKey();
                inputThisFrame_ = true;
            } else if (Input::TextInputWanted() &&
                       (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_RETURN)) {
                Input::PushText(e.key.keysym.sym == SDLK_BACKSPACE ? "\b" : "\n");
                inputThisFrame_ = true;
            }
            break;
        case SDL_TEXTINPUT:
            Input::PushText(e.text.text);
            inputThisFrame_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            pointerDown_ = true;
            inputThisFrame_ = true;
            Input::PushPointer(PointerEvent::Type::Down, WindowToDesign(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // A phone has no hover: only a held pointer moves.
            if (!pointerDown_) break;
            inputThisFrame_ = true;
            Input::PushPointer(PointerEvent::Type::Move, WindowToDesign(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !pointerDown_) break;
            pointerDown_ = false;
            inputThisFrame_ = true;
            Input::PushPointer(PointerEvent::Type::Up, WindowToDesign(float(e.button.x), float(e.button.y)));
            break;
        default:
            // Finger events are ignored: SDL repeats every touch as a mouse event above.
            break;
    }
}

void SdlBackend::BeginFrame(Engine& engine) {
    // An idle screen (the last frame drew nothing new and nobody touched it) waits for an event
    // instead of spinning; the engine still runs a frame at least every IdleWaitMilliseconds.
    bool idle = !drewThisFrame_ && !inputThisFrame_ && !dirty_ && presented_ > 0 && !engine.Paused();
    bool paused = engine.Paused();
    inputThisFrame_ = false;
    // The on-screen keyboard (or the desktop's text input) follows whatever field has focus.
    if (Input::TextInputWanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (Input::TextInputWanted())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event e;
    if (idle || paused) {
        if (SDL_WaitEventTimeout(&e, IdleWaitMilliseconds)) Handle(e, engine);
    }
    while (SDL_PollEvent(&e)) Handle(e, engine);
    // The launch frame and the first scene frame are up: the web may be asked now.
    if (presented_ >= 2 && !webReleased_) {
        webReleased_ = true;
        Http::Hold(false);
    }
    Audio::Pump();
    frameStart_ = Now();
}

void SdlBackend::Draw(Engine& engine) {
    uint64_t digest = renderer_->Prepare(engine);
    drewThisFrame_ = dirty_ || digest != lastDigest_;
    if (!drewThisFrame_) return;
    renderer_->Draw(Renderer::DrawMode::Layered);
    lastDigest_ = digest;
    dirty_ = false;
}

void SdlBackend::EndFrame(Engine&) {
    if (!drewThisFrame_) return;
    SDL_RenderPresent(sdl_);
    ++presented_;
    // Vsync may be missing (virtual displays); the cap keeps an animating screen at 60 fps.
    double spent = Now() - frameStart_;
    double budget = 1.0 / FrameRate;
    if (spent < budget) SDL_Delay(Uint32(std::lround((budget - spent) * 1000)));
}

std::string SdlBackend::CompareWindowFrameToWhole(Engine& engine) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) return "the window has no size";
    // The whole output, bars included: the logical size is set aside while it is read.
    auto read = [&](std::vector<uint32_t>& pixels) {
        int lw = 0, lh = 0;
        SDL_RenderGetLogicalSize(sdl_, &lw, &lh);
        SDL_RenderSetLogicalSize(sdl_, 0, 0);
        pixels.assign(size_t(w) * size_t(h), 0);
        bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
        SDL_RenderSetLogicalSize(sdl_, lw, lh);
        return ok;
    };
    std::vector<uint32_t> layered, whole;
    renderer_->Prepare(engine);
    renderer_->Draw(Renderer::DrawMode::Layered);
    bool ok = read(layered);
    renderer_->Draw(Renderer::DrawMode::Whole);
    ok = read(whole) && ok;
    dirty_ = true;  // the back buffer now holds the whole frame, not the next one
    if (!ok) return std::string("cannot read the window's pixels: ") + SDL_GetError();
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < layered.size(); ++i)
        if ((layered[i] & 0xFFFFFF) != (whole[i] & 0xFFFFFF) && differing++ == 0) first = i;
    if (differing == 0) return "";
    return std::to_string(differing) + " of " + std::to_string(layered.size()) +
           " pixels differ from the frame drawn whole, the first at " + std::to_string(first % size_t(w)) + "," +
           std::to_string(first / size_t(w)) + " of a " + std::to_string(w) + " x " + std::to_string(h) + " window";
}

bool SdlBackend::Screenshot(Engine& engine, const std::string& path) {
    SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            Renderer::DesignWidth, Renderer::DesignHeight);
    if (!target || SDL_SetRenderTarget(sdl_, target) != 0) {
        if (target) SDL_DestroyTexture(target);
        return Renderer::SoftwareScreenshot(engine, path);
    }
    renderer_->Prepare(engine);
    renderer_->Draw();
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, Renderer::DesignWidth, Renderer::DesignHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_DestroyTexture(target);
    dirty_ = true;  // the window's back buffer no longer holds the frame
    if (ok && !ImageLibrary::SavePng(shot, path)) {
        Log::Error("Screenshot: cannot write " + path + ": " + ImageLibrary::LastError());
        ok = false;
    }
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace platform
