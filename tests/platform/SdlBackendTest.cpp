#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/SceneLoader.h"
#include "platform/SdlBackend.h"
#include "platform/Settings.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"

using namespace platform;

namespace {

// A real display (Xvfb in CI) where there is one; without one SDL's offscreen stand-in, asked for
// by name as the window bench does, so the window's code still runs.
std::unique_ptr<SdlBackend> OpenWindow() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return SdlBackend::Create();
}

bool OnTheOffscreenStandIn() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string(driver) == "offscreen";
}

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        auto backend = OpenWindow();
        if (!backend) GTEST_SKIP() << "no display";
        sdl = backend.get();
        EngineOptions options;
        options.headless = false;
        engine = std::make_unique<Engine>(options, std::move(backend));
        engine->Frame();
    }
    void TearDown() override {
        engine.reset();
        Input::Reset();
    }
    // A point of the design (y up) as the window reports it, through the letterbox.
    SDL_Point WindowPoint(Vector2 design) {
        int w = 0, h = 0;
        SDL_GetWindowSize(sdl->Window(), &w, &h);
        float scale = std::min(w / 720.0f, h / 1280.0f);
        float ox = (w - 720 * scale) / 2, oy = (h - 1280 * scale) / 2;
        return {int(ox + design.x * scale), int(oy + (1280 - design.y) * scale)};
    }
    void PushButton(Uint32 type, SDL_Point p, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(sdl->Window());
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = p.x;
        e.button.y = p.y;
        SDL_PushEvent(&e);
    }
    void PushFinger(Uint32 type, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 1;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        SDL_PushEvent(&e);
    }
    std::unique_ptr<Engine> engine;
    SdlBackend* sdl = nullptr;
};

TEST_F(SdlBackendTest, TouchTapArrivesOnceAsOneDownAndOneUpInDesignPixels) {
    SDL_Point p = WindowPoint({180, 960});
    // A touch as SDL delivers it: the finger events plus their mouse copies.
    PushFinger(SDL_FINGERDOWN, 0.25f, 0.25f);
    PushButton(SDL_MOUSEBUTTONDOWN, p, SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERUP, 0.25f, 0.25f);
    PushButton(SDL_MOUSEBUTTONUP, p, SDL_TOUCH_MOUSEID);
    engine->Frame();
    const auto& events = Input::FrameEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(events[1].type, PointerEvent::Type::Up);
    EXPECT_NEAR(events[0].position.x, 180, 2);
    EXPECT_NEAR(events[0].position.y, 960, 2) << "y grows upwards";
}

TEST_F(SdlBackendTest, PointsInALetterboxedWindowMapToTheDesign) {
    // A window wider than 9:16 gets bars left and right; the design stays 720 x 1280.
    SDL_SetWindowSize(sdl->Window(), 900, 1000);
    for (int i = 0; i < 5; ++i) engine->Frame();
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl->Window(), &w, &h);
    if (w != 900 || h != 1000) GTEST_SKIP() << "the window manager refused the size";
    SDL_Point p = WindowPoint({90, 1200});
    EXPECT_GT(p.x, 0 + (900 - 720 * 1000 / 1280) / 2) << "the point lies right of the left bar";
    PushButton(SDL_MOUSEBUTTONDOWN, p, 0);
    engine->Frame();
    ASSERT_EQ(Input::FrameEvents().size(), 1u);
    EXPECT_NEAR(Input::FrameEvents()[0].position.x, 90, 2);
    EXPECT_NEAR(Input::FrameEvents()[0].position.y, 1200, 2);
}

TEST_F(SdlBackendTest, MouseMovesWithoutAHeldButtonAreNotPointerEvents) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = SDL_GetWindowID(sdl->Window());
    SDL_Point p = WindowPoint({360, 640});
    move.motion.x = p.x;
    move.motion.y = p.y;
    SDL_PushEvent(&move);
    engine->Frame();
    EXPECT_TRUE(Input::FrameEvents().empty());
    PushButton(SDL_MOUSEBUTTONDOWN, p, 0);
    SDL_PushEvent(&move);
    engine->Frame();
    ASSERT_EQ(Input::FrameEvents().size(), 2u);
    EXPECT_EQ(Input::FrameEvents()[1].type, PointerEvent::Type::Move);
}

TEST_F(SdlBackendTest, EscapeIsTheBackKeyAndQuitAndFocusReachTheEngine) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    engine->Frame();
    EXPECT_TRUE(Input::GetBackKeyDown());

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = SDL_GetWindowID(sdl->Window());
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    engine->Frame();
    EXPECT_TRUE(engine->Paused());
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&focus);
    engine->Frame();
    EXPECT_FALSE(engine->Paused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engine->Frame();
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(SdlBackendTest, UnchangedScreenIsPresentedOnceAndThenSkipped) {
    // The window manager's first expose and focus events may still ask for redraws.
    for (int i = 0; i < 5; ++i) engine->Frame();
    uint64_t before = sdl->PresentedFrames();
    for (int i = 0; i < 3; ++i) engine->Frame();
    EXPECT_EQ(sdl->PresentedFrames(), before) << "nothing changed, nothing drawn";
}

// The whole output, bars included: with a logical size set SDL reads only the design's viewport.
std::vector<uint32_t> ReadOutput(SDL_Renderer* target, int w, int h) {
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(target, &lw, &lh);
    SDL_RenderSetLogicalSize(target, 0, 0);
    std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0);
    EXPECT_EQ(SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), w * 4), 0) << SDL_GetError();
    SDL_RenderSetLogicalSize(target, lw, lh);
    return pixels;
}

// The camera the boards below are seen through, over a dark blue backdrop.
void BuildMainCamera() {
    using nlohmann::json;
    SceneLoader::BuildObject({{"name", "Main Camera"},
                              {"tag", "MainCamera"},
                              {"pos", {0, 0, -10}},
                              {"components", json::array({{{"type", "Camera"}, {"backgroundColor", "#203040"}}})}},
                             nullptr, "test");
}

// A world sprite of the board: `fields` are the SpriteRenderer's.
nlohmann::json BoardSprite(const std::string& name, nlohmann::json fields) {
    fields["type"] = "SpriteRenderer";
    return {{"name", name}, {"components", nlohmann::json::array({fields})}};
}

// The pixels (colour only) in which two outputs of one size differ.
size_t DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    return n;
}

TEST_F(SdlBackendTest, LayeredFramesInTheScaledWindowMatchWholeFrames) {
    using nlohmann::json;
    BuildMainCamera();
    json board = json::array();
    board.push_back(BoardSprite("Sky", {{"sprite", "shape:gradient"}, {"size", {9, 15}}}));
    board.push_back(BoardSprite("Frame", {{"sprite", "shape:rounded@40"}, {"color", "#2f3f1ccc"}, {"size", {7, 9}}}));
    board.push_back(
        {{"name", "Piece"},
         {"components",
          json::array({{{"type", "SpriteRenderer"}, {"sprite", "emoji:\xF0\x9F\xAA\xB5"}, {"sortingOrder", 2}}})}});
    SceneLoader::BuildObject({{"name", "Board"}, {"children", board}}, nullptr, "test");
    GameObject* piece = GameObject::FindObject("Piece");
    SDL_Renderer* target = SDL_GetRenderer(sdl->Window());
    // The window as it opens, with bars beside the design, with bars above and below it, and
    // back to the design's shape: each size follows another, as a player drags the window.
    for (SDL_Point size :
         {SDL_Point{0, 0}, SDL_Point{900, 1000}, SDL_Point{400, 1000}, SDL_Point{540, 960}, SDL_Point{1000, 700}}) {
        if (size.x > 0) {
            // The stand-in's GL surface keeps the size it opened at, whatever the window is given.
            if (OnTheOffscreenStandIn()) break;
            SDL_SetWindowSize(sdl->Window(), size.x, size.y);
            engine->Frame();
            int ww = 0, wh = 0;
            SDL_GetWindowSize(sdl->Window(), &ww, &wh);
            if (ww != size.x || wh != size.y)
                GTEST_SKIP() << "the window manager refused " << size.x << " x " << size.y;
        }
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(target, &w, &h);
        bool letterboxed = std::abs(float(w) / float(h) - 720.0f / 1280.0f) >= 0.0001f;
        Renderer renderer(target);
        renderer.SetRasterScale(std::min(w / 720.0f, h / 1280.0f));
        for (int f = 0; f < 8; ++f) {
            piece->transform.localPosition = {0.1f * f, 0.2f * f, 0};
            engine->Frame();
            renderer.Prepare(*engine);
            renderer.Draw();
            std::vector<uint32_t> whole = ReadOutput(target, w, h);
            // After a present the back buffer holds anything; a layered frame must paint it all.
            SDL_SetRenderDrawColor(target, 255, 0, 255, 255);
            SDL_RenderClear(target);
            renderer.Draw(Renderer::DrawMode::Layered);
            std::vector<uint32_t> layered = ReadOutput(target, w, h);
            size_t magenta = 0;
            for (uint32_t px : layered) magenta += (px & 0xFFFFFF) == 0xFF00FF;
            EXPECT_EQ(DifferingPixels(layered, whole), 0u) << "frame " << f << " of a " << w << " x " << h << " window";
            EXPECT_EQ(magenta, 0u) << "frame " << f << " of a " << w << " x " << h << " window";
            // Once the backdrop has stood still a moment it comes from the kept layer, bars or none.
            if (f >= 3) {
                EXPECT_GT(renderer.LastFrameCost().fromLayer, 0)
                    << "frame " << f << " of a " << w << " x " << h << (letterboxed ? " letterboxed" : "") << " window";
            }
        }
    }
}

// A board and a HUD with every kind of graphic the renderer draws: copies of one texture in a
// row (cells of one rounded box, pieces of one emoji), a rotated and a flipped piece between
// them, clipped children, filled bars and a pie, text with an outline. Drawn with the copies of
// one texture sent as one list of triangles, the frame is the one drawn copy by copy.
TEST_F(SdlBackendTest, BatchedCopiesDrawTheFrameEachCopyDraws) {
    using nlohmann::json;
    auto panel = [](const std::string& name, SDL_Rect r, const std::string& color, const std::string& sprite) {
        json image = {{"type", "Image"}, {"color", color}};
        if (!sprite.empty()) image["sprite"] = sprite;
        return json{{"name", name},
                    {"rect", {{"anchor", "bottomleft"}, {"pivot", {0, 0}}, {"pos", {r.x, r.y}}, {"size", {r.w, r.h}}}},
                    {"components", json::array({image})}};
    };
    BuildMainCamera();
    json board = json::array();
    board.push_back(BoardSprite("Sky", {{"sprite", "shape:gradient"}, {"size", {9, 15}}}));
    const char* kinds[] = {"\xF0\x9F\xAA\xB5", "\xF0\x9F\x8D\x8E", "\xF0\x9F\xAA\xA8"};
    for (int i = 0; i < 30; ++i) {
        json at = {-2.5 + (i % 6), -2.5 + (i / 6), 0};
        board.push_back({{"name", "Cell" + std::to_string(i)},
                         {"pos", at},
                         {"components", json::array({{{"type", "SpriteRenderer"},
                                                      {"sprite", "shape:rounded@20"},
                                                      {"color", i % 3 ? "#f4ead5c0" : "#d0e0ffa0"},
                                                      {"sortingOrder", 1},
                                                      {"size", {0.93, 0.93}}}})}});
        json piece = {{"type", "SpriteRenderer"},
                      {"sprite", std::string("emoji:") + kinds[(i / 4) % 3]},
                      {"sortingOrder", 2},
                      {"size", {0.8, 0.8}}};
        if (i == 13) piece["flipX"] = true;
        json node = {{"name", "Piece" + std::to_string(i)}, {"pos", at}, {"components", json::array({piece})}};
        if (i == 7) node["rot"] = {0, 0, 30};
        board.push_back(node);
    }
    SceneLoader::BuildObject({{"name", "Board"}, {"children", board}}, nullptr, "test");
    json view = panel("View", {60, 60, 300, 160}, "#00000040", "shape:rounded@16");
    view["components"].push_back({{"type", "RectMask2D"}});
    view["children"] = json::array({panel("Inside", {-40, -30, 420, 120}, "#ff8040", "shape:rounded@24"),
                                    panel("Chip", {200, 100, 60, 60}, "#ffffff", "emoji:\xF0\x9F\x8D\x8E")});
    json bar = panel("Bar", {400, 80, 260, 40}, "#40c040", "shape:bar");
    bar["components"][0].update({{"filled", true}, {"fillAmount", 0.6}});
    json pie = panel("Pie", {420, 140, 80, 80}, "#ffd040", "shape:circle");
    pie["components"][0].update({{"filled", true}, {"fillMethod", "Radial360"}, {"fillAmount", 0.7}});
    json label = {{"name", "Label"},
                  {"rect", {{"anchor", "bottomleft"}, {"pivot", {0, 0}}, {"pos", {40, 1140}}, {"size", {640, 100}}}},
                  {"components", json::array({{{"type", "Text"},
                                               {"text", "Wood 12  Stone 4"},
                                               {"fontSize", 44},
                                               {"color", "#ffffff"},
                                               {"outline", true},
                                               {"outlineWidth", 2},
                                               {"outlineColor", "#000000"}}})}};
    json hud = json::array({panel("Top", {0, 1120, 720, 160}, "#1b2433d8", "shape:rounded@30"), label, view, bar, pie});
    SceneLoader::BuildObject({{"name", "Canvas"},
                              {"rect", {{"anchor", "stretch"}}},
                              {"components", json::array({{{"type", "Canvas"}}})},
                              {"children", hud}},
                             nullptr, "test");
    SDL_Renderer* target = SDL_GetRenderer(sdl->Window());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target, &w, &h);
    Renderer batched(target), single(target);
    batched.SetBatching(true);
    single.SetBatching(false);
    for (Renderer* r : {&batched, &single}) r->SetRasterScale(std::min(w / 720.0f, h / 1280.0f));
    engine->Frame();
    batched.Prepare(*engine);
    batched.Draw();
    std::vector<uint32_t> one = ReadOutput(target, w, h);
    int batchedCalls = batched.LastFrameCost().calls;
    single.Prepare(*engine);
    single.Draw();
    std::vector<uint32_t> each = ReadOutput(target, w, h);
    EXPECT_EQ(DifferingPixels(one, each), 0u) << "of a " << w << " x " << h << " window";
    EXPECT_LT(batchedCalls * 2, single.LastFrameCost().calls) << "the cells and the pieces of one kind go together";
}

// The kept layer repainted only where it changed: a kept cell changing colour, a piece that
// stood still a while moving on, a HUD counter over a kept bar. Every layered frame is the
// whole frame, and the small changes repaint a part of the layer, not all of it.
TEST_F(SdlBackendTest, LayerRepaintedWhereItChangedMatchesWholeFrames) {
    using nlohmann::json;
    BuildMainCamera();
    json board = json::array();
    board.push_back(BoardSprite("Sky", {{"sprite", "shape:gradient"}, {"size", {9, 15}}}));
    board.push_back(BoardSprite("Frame", {{"sprite", "shape:rounded@40"}, {"color", "#2f3f1ccc"}, {"size", {7, 9}}}));
    for (int i = 0; i < 24; ++i)
        board.push_back({{"name", "Cell" + std::to_string(i)},
                         {"pos", {-2.5 + (i % 6), -2 + (i / 6), 0}},
                         {"components", json::array({{{"type", "SpriteRenderer"},
                                                      {"sprite", "shape:rounded@20"},
                                                      {"color", "#f4ead5c0"},
                                                      {"sortingOrder", 1},
                                                      {"size", {0.9, 0.9}}}})}});
    for (int i = 0; i < 2; ++i)
        board.push_back({{"name", "Piece" + std::to_string(i)},
                         {"pos", {-1.5 + 2 * i, 1, 0}},
                         {"components", json::array({{{"type", "SpriteRenderer"},
                                                      {"sprite", "emoji:\xF0\x9F\xAA\xB5"},
                                                      {"sortingOrder", 2},
                                                      {"size", {0.8, 0.8}}}})}});
    SceneLoader::BuildObject({{"name", "Board"}, {"children", board}}, nullptr, "test");
    json bar = {
        {"name", "Bar"},
        {"rect", {{"anchor", "bottomleft"}, {"pivot", {0, 0}}, {"pos", {0, 1160}}, {"size", {720, 120}}}},
        {"components", json::array({{{"type", "Image"}, {"color", "#1b2433d8"}, {"sprite", "shape:rounded@24"}}})},
        {"children",
         json::array({{{"name", "Score"},
                       {"rect", {{"anchor", "stretch"}}},
                       {"components",
                        json::array({{{"type", "Text"}, {"text", "0"}, {"fontSize", 40}, {"color", "#ffffff"}}})}}})}};
    SceneLoader::BuildObject({{"name", "Canvas"},
                              {"rect", {{"anchor", "stretch"}}},
                              {"components", json::array({{{"type", "Canvas"}}})},
                              {"children", json::array({bar})}},
                             nullptr, "test");
    GameObject* mover = GameObject::FindObject("Piece0");
    GameObject* rester = GameObject::FindObject("Piece1");
    auto* score = GameObject::FindObject("Score")->GetComponent<Text>();
    auto* cell = GameObject::FindObject("Cell9")->GetComponent<SpriteRenderer>();
    SDL_Renderer* target = SDL_GetRenderer(sdl->Window());
    // The window as it opens, then one whose scale leaves the last column a part of a design
    // pixel, and one with bars beside the design.
    for (SDL_Point size : {SDL_Point{0, 0}, SDL_Point{388, 691}, SDL_Point{900, 1000}}) {
        if (size.x > 0) {
            if (OnTheOffscreenStandIn()) break;
            SDL_SetWindowSize(sdl->Window(), size.x, size.y);
            engine->Frame();
            int ww = 0, wh = 0;
            SDL_GetWindowSize(sdl->Window(), &ww, &wh);
            if (ww != size.x || wh != size.y)
                GTEST_SKIP() << "the window manager refused " << size.x << " x " << size.y;
        }
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(target, &w, &h);
        Renderer renderer(target);
        renderer.SetRasterScale(std::min(w / 720.0f, h / 1280.0f));
        int patched = 0, repainted = 0;
        for (int f = 0; f < 110; ++f) {
            // A piece keeps falling; every 20 frames the score counts and a cell flashes; the other
            // piece stands still for 70 frames, then moves on.
            mover->transform.localPosition = {-1.5f, 2.5f - 0.05f * float(f % 60), 0};
            if (f % 20 == 0) score->SetText(std::to_string(f));
            cell->color = (f / 20) % 2 ? Color{1, 0.8f, 0.2f, 1} : Color{0.96f, 0.92f, 0.84f, 0.75f};
            if (f > 70) rester->transform.localPosition = {0.5f, 1 - 0.02f * float(f - 70), 0};
            engine->Frame();
            renderer.Prepare(*engine);
            renderer.Draw();
            std::vector<uint32_t> whole = ReadOutput(target, w, h);
            SDL_SetRenderDrawColor(target, 255, 0, 255, 255);
            SDL_RenderClear(target);
            renderer.Draw(Renderer::DrawMode::Layered);
            std::vector<uint32_t> layered = ReadOutput(target, w, h);
            ASSERT_EQ(DifferingPixels(layered, whole), 0u) << "frame " << f << " of a " << w << " x " << h << " window";
            patched += renderer.LastFrameCost().layerPatched;
            repainted += renderer.LastFrameCost().layerPainted;
        }
        SDL_RendererInfo info;
        SDL_GetRendererInfo(target, &info);
        if (std::string(info.name) != "software") {
            // The cell's first flash and the resting piece moving on take them out of the layer.
            EXPECT_GE(patched, 2) << "the cell's flash and the piece moving on repaint the layer where they are";
            EXPECT_LT(repainted, 4) << "the layer is painted whole only while it first settles";
        }
    }
}

}  // namespace

TEST(SdlBackendLaunch, WindowPresentsItsLaunchFrameBeforeAnyEngineFrame) {
    auto backend = OpenWindow();
    if (!backend) GTEST_SKIP() << "no display";
    EXPECT_EQ(backend->PresentedFrames(), 1u) << "the window is up before the scene is built";
}

// With no display answering, SDL would settle on its offscreen stand-in: a game nobody sees, whose
// surface ignores resizes. The game runs without a window instead.
TEST(SdlBackendLaunch, AnUnreachableDisplayOpensNoWindow) {
    auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return std::pair<std::string, bool>(value ? value : "", value != nullptr);
    };
    auto display = keep("DISPLAY"), wayland = keep("WAYLAND_DISPLAY"), driver = keep("SDL_VIDEODRIVER");
    ::setenv("DISPLAY", ":4719", 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    auto backend = SdlBackend::Create();
    bool opened = backend != nullptr;
    std::string where = opened ? SDL_GetCurrentVideoDriver() : "";
    backend.reset();
    for (auto [name, value] :
         {std::pair{"DISPLAY", display}, std::pair{"WAYLAND_DISPLAY", wayland}, std::pair{"SDL_VIDEODRIVER", driver}}) {
        if (value.second)
            ::setenv(name, value.first.c_str(), 1);
        else
            ::unsetenv(name);
    }
    EXPECT_FALSE(opened) << "a window opened on SDL's " << where << " driver";
}

TEST(SdlBackendLaunch, LaunchColourComesFromTheSettingsAndFallsBackToBlack) {
    struct Case {
        const char* setting;
        Color expected;
    };
    const Case cases[] = {
        {"#2a8fbd", Color(0x2a / 255.0f, 0x8f / 255.0f, 0xbd / 255.0f)},
        {"#11223300", Color(0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f)},  // a window has no see-through frame
        {"", Color::Black()},
        {"skyblue", Color::Black()},
        {"#2a8fbz", Color::Black()},
    };
    for (const Case& c : cases) {
        Settings::Set(SdlBackend::LaunchColorSetting, c.setting);
        EXPECT_EQ(SdlBackend::LaunchColor(), c.expected) << "\"" << c.setting << "\"";
    }
    Settings::Reset();
}

// The launch frame and the start screen's sky are one colour, so the scene appears without a flash.
TEST(SdlBackendLaunch, LaunchColourIsTheStartScreensSky) {
    Settings::Reset();
    std::ifstream in(std::string(VELTRANA_ASSETS_DIR) + "/scenes/Start.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    std::string sky;
    for (const auto& root : scene["objects"])
        if (root.value("name", "") == "Canvas")
            for (const auto& child : root["children"])
                if (child.value("name", "") == "Sky")
                    for (const auto& component : child["components"])
                        if (component.value("type", "") == "Image") sky = component.value("color", "");
    Color expected;
    ASSERT_TRUE(Color::FromHex(sky.c_str(), expected)) << "Start.json: Canvas/Sky: Image: color";
    expected.a = 1;
    EXPECT_EQ(SdlBackend::LaunchColor(), expected);
}
