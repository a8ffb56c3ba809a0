/*
 * Checks what the engine draws, and the sprite, text layout and camera code behind it. The drawing
 * tests build a small scene from JSON, have the engine save a screenshot, load that picture back
 * and compare single pixels or pixel counts with positions worked out by hand. The scene has to be
 * complete before the capture, and the loaded picture has to be confirmed before a pixel is read.
 * Three tests instead draw one scene in two ways into software surfaces and demand equal pixels.
 * The rest read sprites, component fields, text layouts and camera points directly, with no
 * picture taken.
 */
#include <SDL2/SDL.h>
#include "platform/ImageLibrary.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/SceneLoader.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/ShapeRaster.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"

using namespace platform;
using nlohmann::json;

namespace {

// One colour read from a shot or expected by a test, with channels from 0 to 255 held as int so
// that their differences can go below zero.
struct Rgba {
    int r, g, b, a;
    // Each channel is judged alone and alpha is left out. With the default tolerance, 247 passes
    // for 255 and 246 does not; the slack absorbs rounding from blending and scaling.
    bool Near(Rgba o, int tol = 8) const {
        return std::abs(r - o.r) <= tol && std::abs(g - o.g) <= tol && std::abs(b - o.b) <= tol;
    }
    // Emoji are coloured; text and backgrounds here are greys or one flat colour.
    int Saturation() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};
// Lets a failed expectation print the colour that was really found; alpha is left out here as
// well.
std::ostream& operator<<(std::ostream& os, Rgba c) { return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Green{0, 255, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};
// Has to stay equal to the #203040 that RenderTest::SetUp gives the camera. The tests read this
// colour as "nothing was drawn here", so changing one without the other breaks them.
constexpr Rgba Backdrop{0x20, 0x30, 0x40, 255};

// A screenshot loaded back, read in design pixels with y up (the engine's UI space).
class Shot {
public:
    // Takes ownership of the loaded surface and swaps it for an ARGB8888 copy, because At()
    // unpacks pixels with shifts fixed for that format. If loading or converting fails, the
    // pointer is left null and Loaded() reports it.
    explicit Shot(const std::string& path) : surface_(platform::ImageLibrary::Load(path)) {
        if (surface_) {
            SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface_);
            surface_ = conv;
        }
    }
    ~Shot() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    // Has to be asserted before Width, Height, At or Count, which all use the surface without a
    // null check.
    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // Turns a y-up point into a row counted from the top: in a shot 1280 high, y 0 is row 1279 and
    // y 640 is row 639. Points outside are clamped, so they read the nearest edge pixel instead of
    // memory beyond the picture.
    Rgba At(float x, float yUp) const {
        int px = std::clamp(int(x), 0, surface_->w - 1);
        int py = std::clamp(surface_->h - 1 - int(yUp), 0, surface_->h - 1);
        // The pitch is the length of a row in bytes and may include padding, so the row step is
        // pitch / 4 pixels and not the width.
        uint32_t p = static_cast<uint32_t*>(surface_->pixels)[py * (surface_->pitch / 4) + px];
        // ARGB8888 is defined on the whole 32-bit value, alpha in the top byte, so these shifts
        // hold whatever the byte order of the machine.
        return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF), int(p >> 24)};
    }
    // Pixels of `r` (y up) for which `pred` holds.
    template <class P>
    int Count(Rect r, P pred) const {
        int n = 0;
        // Both ranges leave out their far end: x 300 with width 120 reads columns 300 through 419.
        // A rect reaching outside the shot would count edge pixels again, because At() clamps, so
        // callers keep theirs inside.
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                if (pred(At(float(x), float(y)))) ++n;
        return n;
    }

private:
    SDL_Surface* surface_;
};

// Node with one Image, placed by its bottom-left corner inside its parent. Under a full-screen
// canvas `r` is in design pixels; inside another panel it is relative to that panel, so {50, 50}
// in a parent at {100, 100} lands at (150, 150). The Image is always components[0], which several
// tests rely on to change its fields.
json Panel(const std::string& name, Rect r, const std::string& color, const std::string& sprite = "") {
    json image = {{"type", "Image"}, {"color", color}};
    if (!sprite.empty()) image["sprite"] = sprite;
    return {{"name", name},
            {"rect", {{"anchor", "bottomleft"}, {"pivot", {0, 0}}, {"pos", {r.x, r.y}}, {"size", {r.width, r.height}}}},
            {"components", json::array({image})}};
}

// The canvas stretches over the whole screen, so its children's positions can be read as design
// pixels. `order` decides for a root canvas; for a nested one it counts only when `override` is
// true.
json CanvasNode(const std::string& name, int order, json children, bool override = false) {
    return {{"name", name},
            {"rect", {{"anchor", "stretch"}}},
            {"components", json::array({{{"type", "Canvas"}, {"sortingOrder", order}, {"overrideSorting", override}}})},
            {"children", std::move(children)}};
}

// The engine knows no icon of its own; these tests register the ones they draw.
void RegisterTestIcons() {
    // Names are registered without the bar that marks them in a text: "crystal" here is written
    // "|crystal" there.
    TextLayout::AddIconToken("crystal", "\xF0\x9F\x92\x8E");
    TextLayout::AddIconToken("warn", "\xE2\x9A\xA0\xEF\xB8\x8F");
    TextLayout::AddIconToken("hell", "\xF0\x9F\x94\xA5");
}

// Fixture of the drawing tests: a default engine and a main camera at the origin of x and y. A
// test adds its nodes with Build() and then calls Capture().
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestIcons();
        // Without this camera's colour there would be no known backdrop to tell drawn pixels from
        // empty ones.
        SceneLoader::BuildObject({{"name", "Main Camera"},
                                  {"tag", "MainCamera"},
                                  {"pos", {0, 0, -10}},
                                  {"components", json::array({{{"type", "Camera"}, {"backgroundColor", "#203040"}}})}},
                                 nullptr, "test");
    }
    GameObject* Build(const json& node) { return SceneLoader::BuildObject(node, nullptr, "test"); }
    std::string Capture() {
        // The picture is named after the running test, so tests do not overwrite each other's
        // files. Parameterised tests have a slash before the case name, which would be taken for a
        // folder, hence the replacement below.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        std::string path = ::testing::TempDir() + "render-" + name + ".png";
        // The capture itself moves the engine on by one frame, so anything that ages with time has
        // to outlive that frame to be seen.
        engine.Frame();
        // An ASSERT cannot be used in a function that returns a value, so a failed save is only
        // recorded here; the caller's check of Loaded() is what stops the test.
        EXPECT_TRUE(engine.GetBackend().Screenshot(engine, path));
        return path;
    }
    // A member of the fixture, so it exists before SetUp() builds the camera and outlasts the body
    // of the test.
    Engine engine{EngineOptions{}};
};

TEST_F(RenderTest, ScreenshotIsTheDesignResolution) {
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.Width(), 720);
    EXPECT_EQ(shot.Height(), 1280);
    EXPECT_TRUE(shot.At(360, 640).Near(Backdrop)) << "the camera's background fills an empty screen";
}

TEST_F(RenderTest, ImageFillsItsRectWithItsColourAndNothingElse) {
    // The panel covers x 100 to 300 and y 200 to 300. The probes lie two or three pixels to either
    // side of its edges, so the result does not hang on how the border pixel itself is rounded.
    Build(CanvasNode("Canvas", 0, json::array({Panel("Panel", {100, 200, 200, 100}, "#ff0000")})));
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(102, 202).Near(Red)) << shot.At(102, 202);
    EXPECT_TRUE(shot.At(297, 297).Near(Red)) << shot.At(297, 297);
    EXPECT_TRUE(shot.At(98, 250).Near(Backdrop)) << "left of the rect";
    EXPECT_TRUE(shot.At(200, 303).Near(Backdrop)) << "above the rect";
}

TEST_F(RenderTest, WorldSpriteIsDrawnWhereTheCameraProjectsIt) {
    // One unit is 100 px through the default camera; a rect sprite is 100 px square.
    Build({{"name", "Tree"}, {"pos", {1, 2, 0}}, {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "shape:rect"}, {"color", "#00ff00"}}})}});
    // From the screen's centre (360, 640): 360 + 1 * 100 = 460 and 640 + 2 * 100 = 840. The sprite
    // then spans x 410 to 510 and y 790 to 890, which puts (412, 888) just inside and (405, 840)
    // just outside.
    Vector2 centre = Camera::WorldToScreen({1, 2, 0});
    EXPECT_FLOAT_EQ(centre.x, 460);
    EXPECT_FLOAT_EQ(centre.y, 840);
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(460, 840).Near(Green)) << shot.At(460, 840);
    EXPECT_TRUE(shot.At(412, 888).Near(Green)) << "inside the 100 px square";
    EXPECT_TRUE(shot.At(405, 840).Near(Backdrop)) << "left of the square";
    EXPECT_TRUE(shot.At(360, 640).Near(Backdrop)) << "the origin is empty";
}

TEST_F(RenderTest, MovingTheCameraMovesTheWorldAndNotTheUi) {
    // Only x and y change, z stays at -10. The camera now stands over the sprite at (1, 2), so the
    // sprite projects to the centre of the screen instead of (460, 840).
    GameObject::FindObject("Main Camera")->transform.localPosition = {1, 2, -10};
    Build({{"name", "Tree"}, {"pos", {1, 2, 0}}, {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "shape:rect"}, {"color", "#00ff00"}}})}});
    Build(CanvasNode("Canvas", 0, json::array({Panel("Panel", {0, 0, 50, 50}, "#ff0000")})));
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(360, 640).Near(Green)) << "the camera looks at the sprite";
    EXPECT_TRUE(shot.At(25, 25).Near(Red)) << "the overlay stays put";
}

TEST_F(RenderTest, OverlayUiDrawsOverWorldSprites) {
    // The sprite covers x 310 to 410 and y 590 to 690, the panel x 300 to 360 and y 600 to 680. So
    // (330, 640) lies in both and (400, 640) in the sprite alone.
    Build({{"name", "Tree"},
           {"pos", {0, 0, 0}},
           {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "shape:rect"}, {"color", "#00ff00"}, {"sortingOrder", 100}}})}});
    Build(CanvasNode("Canvas", -100, json::array({Panel("Panel", {300, 600, 60, 80}, "#ff0000")})));
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(330, 640).Near(Red)) << "even a low canvas order beats a high sprite order";
    EXPECT_TRUE(shot.At(400, 640).Near(Green)) << "the sprite shows where no UI covers it";
}

TEST_F(RenderTest, WorldSpritesDrawBySortingOrderThenHierarchy) {
    auto sprite = [](const std::string& name, float x, const std::string& color, int order) {
        return json{{"name", name},
                    {"pos", {x, 0, 0}},
                    {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "shape:rect"}, {"color", color}, {"sortingOrder", order}}})}};
    };
    // In pixels High spans x 310 to 410, Low 340 to 440 and SameLater 370 to 470. High is built
    // first and still has to end on top, which hierarchy order alone would not give.
    Build(sprite("High", 0, "#ff0000", 2));
    Build(sprite("Low", 0.3f, "#00ff00", 1));
    Build(sprite("SameLater", 0.6f, "#0000ff", 1));
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(370, 640).Near(Red)) << "order 2 covers order 1";
    EXPECT_TRUE(shot.At(400, 640).Near(Red));
    // At x 430 only Low and SameLater overlap, both of order 1, so this probe sees the tie rule
    // and nothing else.
    EXPECT_TRUE(shot.At(430, 640).Near(Blue)) << "at equal order the later object draws on top";
}

// One pair of sorting orders for two overlapping root canvases, the red one built first.
struct SortCase {
    const char* name;
    int firstOrder, secondOrder;
    Rgba expected;  // the colour seen where the two canvases overlap
};

// Adds the parameter to the drawing fixture, so each case gets a fresh engine and scene.
class CanvasSortTest : public RenderTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(CanvasSortTest, HigherSortingOrderDrawsOnTopAndTiesKeepHierarchyOrder) {
    const SortCase& c = GetParam();
    // First covers 100 to 300 on both axes and Second 200 to 400, so they share 200 to 300. The
    // probe at 250 shows the winner; those at 150 and 350 show that the other canvas was drawn too
    // and merely covered.
    Build(CanvasNode("First", c.firstOrder, json::array({Panel("A", {100, 100, 200, 200}, "#ff0000")})));
    Build(CanvasNode("Second", c.secondOrder, json::array({Panel("B", {200, 200, 200, 200}, "#0000ff")})));
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(250, 250).Near(c.expected)) << shot.At(250, 250);
    EXPECT_TRUE(shot.At(150, 150).Near(Red));
    EXPECT_TRUE(shot.At(350, 350).Near(Blue));
}

// The tie gives blue because Second is built later, and -1 beats -2, so orders compare as signed
// numbers. The lambda makes the case name part of the test name, where GoogleTest accepts only
// letters, digits and underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Orders, CanvasSortTest,
                         ::testing::Values(SortCase{"SecondHigher", 0, 5, Blue}, SortCase{"FirstHigher", 5, 0, Red},
                                           SortCase{"Tie", 3, 3, Blue}, SortCase{"Negative", -1, -2, Red}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, NestedOverrideCanvasDrawsAtItsOwnOrderAndPlainNestedOneWithItsParent) {
    // Popup and Inline both ask for order 10 inside a canvas of order 0; the override flag is
    // their only difference. The cover at order 5 lies between the two possible results and spans
    // y 450 to 650, over both panels.
    json popup = CanvasNode("Popup", 10, json::array({Panel("PopupPanel", {100, 500, 100, 100}, "#00ff00")}), true);
    json inline_ = CanvasNode("Inline", 10, json::array({Panel("InlinePanel", {400, 500, 100, 100}, "#00ff00")}), false);
    Build(CanvasNode("Low", 0, json::array({popup, inline_})));
    Build(CanvasNode("Middle", 5, json::array({Panel("Cover", {0, 450, 720, 200}, "#0000ff")})));
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(150, 550).Near(Green)) << "the overriding canvas draws at 10, over the middle one";
    EXPECT_TRUE(shot.At(450, 550).Near(Blue)) << "a nested canvas without override draws at its parent's 0";
}

TEST_F(RenderTest, ChildrenDrawOverParentsAndInactiveOrDisabledGraphicsDoNotDraw) {
    json parent = Panel("Parent", {100, 100, 300, 300}, "#ff0000");
    // Places are relative to the parent at (100, 100): Child covers 150 to 250 on both axes,
    // Hidden starts at (300, 150) and Disabled at (150, 300). Each probe below falls inside one of
    // the three.
    json child = Panel("Child", {50, 50, 100, 100}, "#00ff00");
    json hidden = Panel("Hidden", {200, 50, 50, 50}, "#0000ff");
    // `active` belongs to the node and takes the whole object out, while `enabled` two lines on
    // belongs to its Image component alone. Both must leave the red parent showing.
    hidden["active"] = false;
    json disabled = Panel("Disabled", {50, 200, 50, 50}, "#0000ff");
    disabled["components"][0]["enabled"] = false;
    parent["children"] = json::array({child, hidden, disabled});
    Build(CanvasNode("Canvas", 0, json::array({parent})));
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(200, 200).Near(Green));
    EXPECT_TRUE(shot.At(320, 170).Near(Red)) << "an inactive child draws nothing";
    EXPECT_TRUE(shot.At(170, 320).Near(Red)) << "a disabled image draws nothing";
}

TEST_F(RenderTest, RectMaskClipsItsDescendants) {
    // The view's own image has alpha 0, so any red seen comes from the child. The content reaches
    // from 100 to 500 on both axes and the mask ends at 300, so (290, 290) is kept and (350, 350)
    // is cut.
    json view = Panel("View", {100, 100, 200, 200}, "#00000000");
    view["components"].push_back({{"type", "RectMask2D"}});
    view["children"] = json::array({Panel("Content", {0, 0, 400, 400}, "#ff0000")});
    Build(CanvasNode("Canvas", 0, json::array({view})));
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(290, 290).Near(Red));
    EXPECT_TRUE(shot.At(350, 350).Near(Backdrop)) << "content outside the mask is cut";
}

// One way of filling an image: the fields laid over its Image component, a point that must be
// painted and one that must stay empty.
struct FillCase {
    const char* name;
    json fields;
    Vector2 filledPoint, emptyPoint;  // in the 200 x 100 image at (100, 100)
};

class FillTest : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FilledImageDrawsOnlyItsShare) {
    json panel = Panel("Bar", {100, 100, 200, 100}, "#ff0000");
    // Merges into the Image that Panel() puts first; keys the case does not name, such as the
    // colour, keep their value.
    panel["components"][0].update(GetParam().fields);
    Build(CanvasNode("Canvas", 0, json::array({panel})));
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    // The points count from the image's bottom-left corner, so {40, 50} is read at (140, 150) on
    // the screen.
    Vector2 f = GetParam().filledPoint, e = GetParam().emptyPoint;
    EXPECT_TRUE(shot.At(100 + f.x, 100 + f.y).Near(Red)) << shot.At(100 + f.x, 100 + f.y);
    EXPECT_TRUE(shot.At(100 + e.x, 100 + e.y).Near(Backdrop)) << shot.At(100 + e.x, 100 + e.y);
}

// A quarter of 200 px is 50 px: from the left that paints 0 to 50, between the probes at 40 and
// 60; from the right it paints 150 to 200, between 140 and 190. Half a turn clockwise from the
// bottom sweeps the left side. A full image has no empty part, so the last two cases probe at -10,
// just outside it.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(FillCase{"HorizontalFromLeft", {{"filled", true}, {"fillAmount", 0.25}}, {40, 50}, {60, 50}},
                      FillCase{"HorizontalFromRight", {{"filled", true}, {"fillAmount", 0.25}, {"fillOrigin", 1}}, {190, 50}, {140, 50}},
                      FillCase{"VerticalFromBottom", {{"filled", true}, {"fillMethod", "Vertical"}, {"fillAmount", 0.5}}, {100, 20}, {100, 80}},
                      FillCase{"RadialHalfFromBottomClockwise", {{"filled", true}, {"fillMethod", "Radial360"}, {"fillAmount", 0.5}}, {20, 50}, {180, 50}},
                      FillCase{"AmountAboveOneIsFull", {{"filled", true}, {"fillAmount", 3.0}}, {195, 50}, {-10, 50}},
                      FillCase{"NotFilledIgnoresAmount", {{"fillAmount", 0.1}}, {195, 50}, {-10, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, RichTextDrawsInkAndItsCrystalTokenAsAColouredIcon) {
    json label = {{"name", "Label"},
                  {"rect", {{"anchor", "bottomleft"}, {"pivot", {0, 0}}, {"pos", {40, 900}}, {"size", {640, 80}}}},
                  {"components", json::array({{{"type", "RichText"}, {"text", "Buy |crystal now"}, {"fontSize", 40},
                                               {"color", "#ffffff"}, {"alignment", "MiddleLeft"}}})}};
    GameObject* o = Build(CanvasNode("Canvas", 0, json::array({label})))->Find("Label");
    auto* text = o->GetComponent<Text>();
    ASSERT_NE(text, nullptr) << "RichText is found as a Text";
    // The token goes but the space on each side of it stays, hence two spaces in a row.
    EXPECT_EQ(text->VisibleText(), "Buy  now");

    auto layout = Renderer::LayoutOf(*text);
    ASSERT_EQ(layout->lines.size(), 1u);
    // Points into the runs held by `layout`, so `layout` has to stay alive as long as this is
    // used.
    const TextRun* icon = nullptr;
    for (auto& run : layout->lines[0].runs)
        if (run.kind == TextRun::Kind::Emoji) icon = &run;
    ASSERT_NE(icon, nullptr);
    Rect r = o->WorldRect();
    // For a block 46 px high in the rect at y 900 of height 80, the top is 900 + (80 + 46) / 2 =
    // 963 and the bottom 917, which leaves 17 px on each side.
    float top = r.y + (r.height + layout->height) / 2;  // MiddleLeft: the block is centred vertically
    // Runs are measured down from the top of the block while a Rect starts at its bottom and goes
    // up, so both the run's y and its height are taken off.
    Rect iconBox{r.x + icon->x, top - icon->y - icon->height, icon->width, icon->height};
    // Ends where the icon begins, so it holds the text before the icon and none of the icon's
    // pixels.
    Rect wordBox{r.x, r.y, icon->x, r.height};

    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    int ink = shot.Count(wordBox, [](Rgba c) { return !c.Near(Backdrop, 30); });
    // The backdrop's own channels lie 32 apart (0x40 - 0x20), and mixing in white only brings them
    // closer. Soft letter edges therefore stay below the 60 asked for, and only real colour is
    // counted.
    int colouredInWord = shot.Count(wordBox, [](Rgba c) { return c.Saturation() > 60 && !c.Near(Backdrop, 30); });
    int colouredIcon = shot.Count(iconBox, [](Rgba c) { return c.Saturation() > 60 && !c.Near(Backdrop, 30); });
    EXPECT_GT(ink, 100) << "the word before the icon is drawn";
    EXPECT_EQ(colouredInWord, 0) << "white text has no colour";
    EXPECT_GT(colouredIcon, 100) << "the crystal is a colour emoji";
}

// One screen of everything a game screen is made of: a world sprite under a canvas that holds an
// image, a rich text with an icon token and a button. Each must land where it was laid out.
TEST_F(RenderTest, ScreenOfSpriteImageIconTextAndButtonMatchesItsLayout) {
    // Projects to (360 + 200, 640 - 400) = (560, 240), clear of the image that ends at x 240, so
    // neither can hide the other.
    Build({{"name", "Rock"},
           {"pos", {2.0, -4.0, 0}},
           {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "shape:rect"}, {"color", "#ff0000"}}})}});
    json label = {{"name", "Label"},
                  {"rect", {{"anchor", "bottomleft"}, {"pivot", {0, 0}}, {"pos", {40, 1000}}, {"size", {640, 80}}}},
                  {"components", json::array({{{"type", "RichText"}, {"text", "|crystal"}, {"fontSize", 60},
                                               {"color", "#ffffff"}, {"alignment", "MiddleCenter"}}})}};
    json button = Panel("Button", {220, 600, 280, 120}, "#0000ff");
    // The Button joins the Image on the same node; the blue that is looked for later is the
    // Image's.
    button["components"].push_back({{"type", "Button"}, {"transition", "None"}});
    Build(CanvasNode("Canvas", 0, json::array({Panel("Image", {40, 200, 200, 200}, "#00ff00"), label, button})));

    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    Vector2 rock = Camera::WorldToScreen({2.0f, -4.0f, 0});
    EXPECT_TRUE(shot.At(rock.x, rock.y).Near(Red)) << shot.At(rock.x, rock.y);
    EXPECT_TRUE(shot.At(140, 300).Near(Green)) << shot.At(140, 300);
    EXPECT_TRUE(shot.At(360, 660).Near(Blue)) << shot.At(360, 660);
    EXPECT_TRUE(shot.At(30, 300).Near(Backdrop, 12)) << "nothing drawn outside the image";
    // The label is centred on (360, 1040), so its only content, the icon, has to fall in this box
    // of 120 by 80 around that point.
    int icon = shot.Count({300, 1000, 120, 80}, [](Rgba c) { return c.Saturation() > 60 && !c.Near(Backdrop, 30); });
    EXPECT_GT(icon, 200) << "the crystal token is drawn as a colour icon";
}

TEST_F(RenderTest, WorldTextMeshDrawsAroundItsAnchorPoint) {
    // Font size 40 under a 0.1 scale is 40 px tall through the default camera.
    Build({{"name", "Label"},
           {"pos", {0, 3, 0}},
           {"scale", {0.1, 0.1, 1}},
           {"components", json::array({{{"type", "TextMesh"}, {"text", "HELLO"}, {"fontSize", 40}, {"anchor", "MiddleCenter"}, {"color", "#ffffff"}}})}});
    // The anchor point (0, 3) projects to (360, 940). The first box below holds the line around
    // it, the second the same width 60 px lower, the third a strip 100 to 160 px left of the
    // centre.
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    auto ink = [](Rgba c) { return !c.Near(Backdrop, 40); };
    EXPECT_GT(shot.Count({300, 920, 120, 40}, ink), 200) << "letters around (360, 940)";
    EXPECT_EQ(shot.Count({300, 860, 120, 40}, ink), 0) << "nothing a line below";
    EXPECT_EQ(shot.Count({200, 920, 60, 40}, ink), 0) << "centred: nothing far to the left";
}

TEST_F(RenderTest, ParticlesOfAUiSystemDrawAtTheirCanvasPositionsInHierarchyOrder) {
    json spark = Panel("Spark", {300, 300, 100, 100}, "#00000000");
    // Replaces the Image that Panel() made, so the node draws nothing but its particles.
    spark["components"] = json::array({{{"type", "ParticleSystem"}}});
    json cover = Panel("Cover", {200, 340, 300, 20}, "#0000ff");  // a later sibling draws over
    GameObject* canvas = Build(CanvasNode("Canvas", 0, json::array({spark, cover})));
    auto* ps = canvas->Find("Spark")->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    ps->sprite = Sprite::Get("shape:rect");
    // No speed keeps the particle in the middle of its node at (350, 350), a lifetime of 10
    // carries it past the frame that the capture runs, and without fading it stays pure red.
    ps->speed = {0, 0};
    ps->size = {40, 40};
    ps->lifetime = {10, 10};
    ps->startColor = ps->endColor = Color{1, 0, 0, 1};
    ps->fade = false;
    ps->Emit(1);
    // The particle covers y 330 to 370 and the cover 340 to 360. At y 335 the particle shows, at
    // 350 the cover hides it, and 375 is above both.
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(350, 335).Near(Red)) << shot.At(350, 335);
    EXPECT_TRUE(shot.At(350, 350).Near(Blue)) << "the later sibling covers the particle";
    EXPECT_TRUE(shot.At(350, 375).Near(Backdrop)) << "a 40 px particle ends 20 px above the centre";
}

TEST_F(RenderTest, EmojiSpriteImageIsDrawnInColour) {
    Build(CanvasNode("Canvas", 0, json::array({Panel("Apple", {300, 300, 128, 128}, "#ffffff", "emoji:\xF0\x9F\x8D\x8E")})));
    Shot shot(Capture());
    ASSERT_TRUE(shot.Loaded());
    // Asks for 2000 of the 128 * 128 = 16384 pixels, about an eighth, which leaves room for the
    // transparent surround and for parts of another colour.
    int red = shot.Count({300, 300, 128, 128}, [](Rgba c) { return c.r > 150 && c.g < 90 && c.b < 90; });
    EXPECT_GT(red, 2000) << "the apple is red";
}

TEST_F(RenderTest, ScreenshotNeedsNoDisplay) {
    const char* display = std::getenv("DISPLAY");
    // Copied, because the pointer from getenv may stop being valid once the environment is
    // changed.
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    Build(CanvasNode("Canvas", 0, json::array({Panel("Panel", {0, 0, 10, 10}, "#ff0000")})));
    Shot shot(Capture());
    // Put back before the assertion, which may leave the test early, so later tests in the process
    // find the variable as it was. If it was unset before, it stays unset.
    if (display) setenv("DISPLAY", saved.c_str(), 1);
    ASSERT_TRUE(shot.Loaded());
    EXPECT_TRUE(shot.At(5, 5).Near(Red));
}

TEST_F(RenderTest, UnchangedFrameKeepsItsDigestAndAVisibleChangeAltersIt) {
    // The test brings its own surface and software renderer, so it can call Prepare() directly and
    // needs no window or file.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        GameObject* canvas = Build(CanvasNode("Canvas", 0, json::array({Panel("Panel", {0, 0, 10, 10}, "#ff0000")})));
        auto* image = canvas->Find("Panel")->GetComponent<Image>();
        // Lives in an inner block so that it is gone before the SDL renderer it works with is
        // destroyed.
        Renderer renderer(sdl);
        uint64_t first = renderer.Prepare(engine);
        // The repeat without a change has to come first: if the digest varied by itself, the
        // differences checked below would prove nothing.
        EXPECT_EQ(renderer.Prepare(engine), first);
        // The field is written directly, with no call that marks the image as changed, so
        // Prepare() has to notice it from the values it reads.
        image->color = Color{0, 0, 1, 1};
        uint64_t recoloured = renderer.Prepare(engine);
        EXPECT_NE(recoloured, first);
        canvas->Find("Panel")->rect().anchoredPosition.x += 1;
        // Compared with the digest after the recolouring and not with the first, so that the move
        // by one pixel is the only difference being judged.
        EXPECT_NE(renderer.Prepare(engine), recoloured);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// A window draws frame after frame through the kept bottom layer and skips what a full-screen
// opaque graphic hides; every frame must still come out exactly as a screenshot draws it.
TEST_F(RenderTest, LayeredFramesMatchWholeFramesPixelForPixel) {
    json board = json::array();
    // 9 by 15 units are 900 by 1500 px, more than the 720 by 1280 screen, so the sky leaves no gap
    // at the edges.
    board.push_back({{"name", "Sky"},
                      {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "shape:gradient"}, {"color", "#80c0ff"}, {"size", {9, 15}}}})}});
    board.push_back({{"name", "Frame"},
                      {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "shape:rounded@40"}, {"color", "#2f3f1ccc"}, {"size", {7, 9}}}})}});
    // Six columns and four rows, one unit apart: i / 6 is an integer division, so cell 3 stands at
    // (0.5, -2) and cell 23 at (2.5, 1). At 0.9 units a cell leaves 10 px to the next.
    for (int i = 0; i < 24; ++i)
        board.push_back({{"name", "Cell" + std::to_string(i)},
                         {"pos", {-2.5 + (i % 6), -2 + (i / 6), 0}},
                         {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "shape:rounded@20"}, {"color", "#f4ead5c0"}, {"sortingOrder", 1}, {"size", {0.9, 0.9}}}})}});
    // Order 2 puts the piece above the cells of order 1, so it can move without any cell having to
    // be drawn over it.
    board.push_back({{"name", "Piece"}, {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", "emoji:\xF0\x9F\xAA\xB5"}, {"sortingOrder", 2}}})}});
    Build({{"name", "Board"}, {"children", board}});
    // The curtain comes after the bar and has no alpha in its colour, so once active it hides the
    // whole screen, bar included.
    json hud = json::array({Panel("Bar", {0, 1160, 720, 120}, "#1b2433d8"), Panel("Curtain", {0, 0, 720, 1280}, "#102030")});
    hud[0]["children"] = json::array({{{"name", "Score"},
                                       {"rect", {{"anchor", "stretch"}}},
                                       {"components", json::array({{{"type", "Text"}, {"text", "0"}, {"fontSize", 40}, {"color", "#ffffff"}}})}}});
    GameObject* canvas = Build(CanvasNode("Canvas", 0, hud));
    GameObject* piece = GameObject::FindObject("Piece");
    GameObject* curtain = canvas->Find("Curtain");
    // Starts hidden; the fourth step is the one that shows it.
    curtain->SetActive(false);
    auto* score = canvas->Find("Bar/Score")->GetComponent<Text>();
    auto* cell = GameObject::FindObject("Cell3")->GetComponent<SpriteRenderer>();

    // A named change to the scene, applied before each of its six frames with the frame number 0
    // to 5. State carries over from one step to the next, so their order matters.
    struct Step {
        const char* what;
        std::function<void(int)> change;
    };
    // The piece goes from (0, 2.5) to (1, 1), onto the top row of cells. The cell turns yellow on
    // even frames and red on odd ones, so a kept layer that was not renewed would show at once.
    // The curtain is down from frame 2 of its step, and the step after it checks that the scene
    // beneath comes back right.
    const Step steps[] = {
        {"a piece falls over the kept cells", [&](int f) { piece->transform.localPosition = {0.2f * f, 2.5f - 0.3f * f, 0}; }},
        {"the score counts up over the moving piece", [&](int f) { score->SetText(std::to_string(f * 10)); }},
        {"a kept cell changes colour", [&](int f) { cell->color = Color{1, f % 2 ? 0.0f : 1.0f, 0, 1}; }},
        {"an opaque curtain covers everything", [&](int f) { curtain->SetActive(f >= 2); piece->transform.localPosition = {0, -0.1f * f, 0}; }},
        {"the curtain lifts", [&](int) { curtain->SetActive(false); }},
    };
    // The design's own size, then letterboxed outputs with bars beside it and above and below it.
    struct Output {
        int w, h;
        bool letterboxed;
    };
    // At 900 by 1000 the scale is min(1.25, 0.78) = 0.78, so the picture is about 562 px wide with
    // bars at the sides. At 400 by 1000 it is min(0.56, 0.78) = 0.56, so the picture is about 711
    // px high with bars above and below.
    for (Output out : {Output{720, 1280, false}, Output{900, 1000, true}, Output{400, 1000, true}}) {
        auto target = [&] { return SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_RGB888); };
        SDL_Surface* layeredSurface = target();
        SDL_Surface* wholeSurface = target();
        SDL_Renderer* layeredSdl = SDL_CreateSoftwareRenderer(layeredSurface);
        SDL_Renderer* wholeSdl = SDL_CreateSoftwareRenderer(wholeSurface);
        ASSERT_TRUE(layeredSdl && wholeSdl);
        if (out.letterboxed) {
            // SDL now maps 720 by 1280 design pixels onto the output with their proportions kept,
            // and this mapping is what leaves the bars.
            SDL_RenderSetLogicalSize(layeredSdl, 720, 1280);
            SDL_RenderSetLogicalSize(wholeSdl, 720, 1280);
        }
        {
            // Two renderers read the same scene, each with its own SDL renderer and surface, so
            // what one keeps between frames cannot help or spoil the other. They end with this
            // block, before their SDL renderers are destroyed.
            Renderer layered(layeredSdl), whole(wholeSdl);
            // The same factor by which the logical size shrinks the picture. Both renderers get
            // it, as shapes and letters made at different sizes could not match pixel for pixel.
            layered.SetRasterScale(std::min(out.w / 720.0f, out.h / 1280.0f));
            whole.SetRasterScale(std::min(out.w / 720.0f, out.h / 1280.0f));
            int keptFrames = 0;
            for (const Step& step : steps)
                for (int f = 0; f < 6; ++f) {
                    step.change(f);
                    engine.Frame();
                    // A window's back buffer holds anything after a present; a layered frame must
                    // paint every pixel of it, bars included.
                    SDL_SetRenderDrawColor(layeredSdl, 255, 0, 255, 255);
                    SDL_RenderClear(layeredSdl);
                    layered.Prepare(engine);
                    layered.Draw(Renderer::DrawMode::Layered);
                    // SDL may hold drawing commands back in a queue; without the flush the surface
                    // compared below could still show an earlier state.
                    SDL_RenderFlush(layeredSdl);
                    whole.Prepare(engine);
                    whole.Draw();
                    SDL_RenderFlush(wholeSdl);
                    // Counts the frames that took something from the kept layer. Without it the
                    // test would also pass if the layered mode drew everything anew each time.
                    if (layered.LastFrameCost().fromLayer > 0) ++keptFrames;
                    int differing = 0;
                    for (int y = 0; y < out.h; ++y) {
                        auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(layeredSurface->pixels) + y * layeredSurface->pitch);
                        auto* b = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(wholeSurface->pixels) + y * wholeSurface->pitch);
                        // RGB888 leaves the top byte of a pixel unused, so its content is masked
                        // off before comparing.
                        for (int x = 0; x < out.w; ++x) differing += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
                    }
                    ASSERT_EQ(differing, 0) << step.what << ", frame " << f << ", " << out.w << " x " << out.h;
                    if (curtain->activeSelf()) {
                        // One fill is the area of the whole screen: one for the clear, one for the
                        // curtain, and 0.01 for float rounding. The sky alone would add about one
                        // more if it were still drawn.
                        EXPECT_LE(layered.LastFrameCost().fills, 2.01f) << "the clear and the curtain, nothing under it";
                    }
                }
            // Of the 5 * 6 = 30 frames for each output. Not all can use the layer, since some
            // steps change what is in it or cover it.
            EXPECT_GT(keptFrames, 10) << "the still cells came from the kept layer, " << out.w << " x " << out.h;
        }
        SDL_DestroyRenderer(layeredSdl);
        SDL_DestroyRenderer(wholeSdl);
        SDL_FreeSurface(layeredSurface);
        SDL_FreeSurface(wholeSurface);
    }
}

// What a later opaque graphic covers whole is left out of the frame, and the frame is the one
// drawn with everything: texts (one outlined) and an emoji under an opaque card are left out;
// a text half under it, a text whose line runs out past it, the card's own corners and what lies
// under a card that is not quite opaque are all drawn.
TEST_F(RenderTest, GraphicsUnderAnOpaqueCardAreLeftOutAndTheFrameIsTheSame) {
    auto label = [](const std::string& name, Rect r, const std::string& text, bool outline) {
        // Without wrapping, a text wider than its box runs on past the edge, which the label
        // "Long" depends on.
        json t = {{"type", "Text"}, {"text", text}, {"fontSize", 36}, {"color", "#ffffff"}, {"wrap", false}};
        if (outline) t.update({{"outline", true}, {"outlineWidth", 3}, {"outlineColor", "#000000"}});
        return json{{"name", name},
                    {"rect", {{"anchor", "bottomleft"}, {"pivot", {0, 0}}, {"pos", {r.x, r.y}}, {"size", {r.width, r.height}}}},
                    {"components", json::array({t})}};
    };
    // The card covers x 100 to 620 and y 360 to 800. "Half" begins 80 px left of it; the box of
    // "Long" lies inside, but its line does not. "Corner" lies within the card's bounds yet pokes
    // out past the rounded corner: its far point (104, 794) is about 27 px from the arc's centre
    // (124, 776), more than the radius of 24.
    json under = json::array({
        label("Title", {120, 660, 480, 60}, "Veltrana", true),
        Panel("Icon", {300, 560, 100, 100}, "#ffffff", "emoji:\xF0\x9F\x8D\x8E"),
        label("Play", {200, 480, 320, 50}, "Play", false),
        label("Half", {20, 420, 300, 50}, "Half under", false),
        label("Long", {300, 380, 80, 40}, "A line far longer than its box runs past the card", false),
        label("Dimmed", {200, 160, 320, 50}, "Under the veil", false),
        Panel("Corner", {104, 784, 10, 10}, "#ff0000"),
    });
    // Added after the others, so as later siblings the card and the veil draw over them.
    under.push_back(Panel("Card", {100, 360, 520, 440}, "#f4ead5", "shape:rounded@24"));
    // Alpha f0 is 240 of 255, so "Dimmed" still shines through a little and must not be left out.
    under.push_back(Panel("Veil", {100, 120, 520, 140}, "#203040f0", "shape:rounded@24"));
    Build(CanvasNode("Canvas", 0, under));
    auto target = [] { return SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888); };
    SDL_Surface *cutSurface = target(), *allSurface = target();
    SDL_Renderer *cutSdl = SDL_CreateSoftwareRenderer(cutSurface), *allSdl = SDL_CreateSoftwareRenderer(allSurface);
    ASSERT_TRUE(cutSdl && allSdl);
    {
        Renderer cut(cutSdl), all(allSdl);
        // This renderer draws hidden graphics as well and gives the picture to compare with.
        all.SetCulling(false);
        engine.Frame();
        cut.Prepare(engine);
        cut.Draw();
        all.Prepare(engine);
        all.Draw();
        SDL_RenderFlush(cutSdl);
        SDL_RenderFlush(allSdl);
        EXPECT_EQ(cut.LastFrameCost().underOpaque, 3) << "the title, the icon and Play";
        EXPECT_EQ(all.LastFrameCost().underOpaque, 0);
        // The two counts may differ by exactly the three hidden graphics, so nothing else was
        // dropped or drawn twice.
        EXPECT_EQ(cut.LastFrameCost().drawn + 3, all.LastFrameCost().drawn);
        int differing = 0;
        for (int y = 0; y < 1280; ++y) {
            auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(cutSurface->pixels) + y * cutSurface->pitch);
            auto* b = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(allSurface->pixels) + y * allSurface->pitch);
            for (int x = 0; x < 720; ++x) differing += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
        }
        EXPECT_EQ(differing, 0);
    }
    SDL_DestroyRenderer(cutSdl);
    SDL_DestroyRenderer(allSdl);
    SDL_FreeSurface(cutSurface);
    SDL_FreeSurface(allSurface);
}

// A rounded box is drawn as one copy of its nine slices put together; it must come out exactly
// as the nine scaled slice copies over the same backdrop.
TEST_F(RenderTest, RoundedBoxesDrawnInOneCopyMatchTheirNineSlicesPixelForPixel) {
    // A rounded panel by its design rect, corner radius and colour with alpha.
    struct Box {
        Rect r;
        int radius;
        const char* color;
    };
    const Box boxes[] = {
        {{50, 50, 100, 100}, 20, "#f4ead5c0"},             // corners kept, sides stretched
        {{200, 60, 30, 30}, 20, "#2f3f1ccc"},              // corners squeezed into a small box
        {{300, 300, 300, 41}, 20, "#1b2433d8"},            // a middle one pixel high
        {{40, 500, 7, 200}, 12, "#ff8000ff"},              // narrower than its corners
        {{10.4f, 820.6f, 80.3f, 60.7f}, 16, "#3366cc80"},  // off the pixel grid: snapped
        {{0, 1180, 720, 100}, 40, "#102030e0"},            // across the whole width, at the top
    };
    json panels = json::array();
    for (size_t i = 0; i < std::size(boxes); ++i)
        panels.push_back(Panel("Box" + std::to_string(i), boxes[i].r, boxes[i].color,
                               "shape:rounded@" + std::to_string(boxes[i].radius)));
    GameObject* canvas = Build(CanvasNode("Canvas", 0, panels));
    engine.Frame();
    {
        auto target = [] { return SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888); };
        SDL_Surface* drawn = target();
        SDL_Surface* expected = target();
        SDL_Renderer* drawnSdl = SDL_CreateSoftwareRenderer(drawn);
        SDL_Renderer* expectedSdl = SDL_CreateSoftwareRenderer(expected);
        ASSERT_TRUE(drawnSdl && expectedSdl);
        {
            Renderer renderer(drawnSdl);
            // First a frame without the boxes, so both pictures start from the same backdrop. The
            // colours are mostly translucent, and any difference beneath would show through.
            for (size_t i = 0; i < std::size(boxes); ++i) canvas->Find("Box" + std::to_string(i))->SetActive(false);
            renderer.Prepare(engine);
            renderer.Draw();
            SDL_RenderFlush(drawnSdl);
            // Has to follow the flush, or the clear might not be in the surface yet when it is
            // copied.
            SDL_BlitSurface(drawn, nullptr, expected, nullptr);
            for (size_t i = 0; i < std::size(boxes); ++i) canvas->Find("Box" + std::to_string(i))->SetActive(true);
            renderer.Prepare(engine);
            renderer.Draw();
            SDL_RenderFlush(drawnSdl);
            // Six boxes and the clear make 7; a box drawn slice by slice would add up to nine
            // calls of its own.
            EXPECT_EQ(renderer.LastFrameCost().calls, 1 + int(std::size(boxes))) << "the clear and one copy a box";
        }
        // The nine slices, as the renderer drew a rounded box before it put them together.
        for (const Box& b : boxes) {
            // The texture made from it on the next line holds its own copy of the pixels, so the
            // surface can be freed right away.
            SDL_Surface* corners = ShapeRaster::RoundedCorners(b.radius);
            SDL_Texture* tex = SDL_CreateTextureFromSurface(expectedSdl, corners);
            SDL_FreeSurface(corners);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);  // as every texture of the renderer
            Color c;
            ASSERT_TRUE(Color::FromHex(b.color, c));
            SDL_SetTextureColorMod(tex, c.R8(), c.G8(), c.B8());
            SDL_SetTextureAlphaMod(tex, c.A8());
            // Edges are rounded, not the width, so a box keeps to whole pixels. The fifth box goes
            // from 10.4 to 90.7, which becomes 10 to 91. Rows count from the top: 1280 - 820.6 -
            // 60.7 = 398.7 gives 399, and 1280 - 820.6 = 459.4 gives 459.
            float x0 = std::round(b.r.x), x3 = std::round(b.r.x + b.r.width);
            float y0 = std::round(1280 - b.r.y - b.r.height), y3 = std::round(1280 - b.r.y);
            // Corners shrink when the box is too small for two of them: radius 20 in a 30 px box
            // gives 15. In the box 7 px wide half is 3.5, which rounds to 4, so the two corners
            // overlap by one column.
            float k = std::round(std::min({float(b.radius), (x3 - x0) / 2, (y3 - y0) / 2}));
            float xs[4] = {x0, x0 + k, x3 - k, x3}, ys[4] = {y0, y0 + k, y3 - k, y3};
            int R = b.radius, S = 2 * b.radius + 2;
            // The source holds a corner, two middle pixels and a corner: for radius 20 the cuts
            // are 0, 20, 22 and 42. Only the two middle pixels are stretched.
            int us[4] = {0, R, S - R, S};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    SDL_FRect d{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                    // Squeezed boxes have no middle part: with 15 px corners in 30 px its width is
                    // 0, and in the 7 px box it is 43 - 44 = -1.
                    if (d.w <= 0 || d.h <= 0) continue;
                    SDL_Rect src{us[i], us[j], us[i + 1] - us[i], us[j + 1] - us[j]};
                    SDL_RenderCopyF(expectedSdl, tex, &src, &d);
                }
            // Carries out the waiting copies while their texture still exists.
            SDL_RenderFlush(expectedSdl);
            SDL_DestroyTexture(tex);
        }
        int differing = 0;
        for (int y = 0; y < 1280; ++y) {
            auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(drawn->pixels) + y * drawn->pitch);
            auto* e =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch);
            for (int x = 0; x < 720; ++x) differing += (a[x] & 0xFFFFFF) != (e[x] & 0xFFFFFF);
        }
        EXPECT_EQ(differing, 0);
        SDL_DestroyRenderer(drawnSdl);
        SDL_DestroyRenderer(expectedSdl);
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(expected);
    }
}

// ---- sprites ---------------------------------------------------------------------------------

struct SpriteCase {
    // The id to parse, whether it must be accepted and, if so, what the sprite must report. For
    // refused ids the last three fields are unused.
    const char* id;
    bool valid;
    Sprite::Kind kind;
    Vector2 pixels;
    float corner;
};

TEST(SpriteTest, IdsParseIntoKindSizeAndCornerOrAreRefusedWithOneLine) {
    // Without a number an emoji is 128 px and a rounded corner 16. Refused are a character cut off
    // in the middle, an empty, negative or huge size, an unknown shape, a number on a shape that
    // takes none, and file paths that are empty, absolute, missing or climb out with "..".
    const SpriteCase cases[] = {
        {"emoji:\xF0\x9F\x8D\x8E", true, Sprite::Kind::Emoji, {128, 128}, 0},
        {"emoji:\xF0\x9F\x8D\x8E@64", true, Sprite::Kind::Emoji, {64, 64}, 0},
        {"shape:rounded", true, Sprite::Kind::Shape, {100, 100}, 16},
        {"shape:rounded@24", true, Sprite::Kind::Shape, {100, 100}, 24},
        {"shape:circle", true, Sprite::Kind::Shape, {100, 100}, 0},
        {"shape:rect", true, Sprite::Kind::Shape, {100, 100}, 0},
        {"shape:bar", true, Sprite::Kind::Shape, {100, 100}, 0},
        {"shape:ring@8", true, Sprite::Kind::Shape, {100, 100}, 8},
        {"shape:gradient", true, Sprite::Kind::Shape, {100, 100}, 0},
        {"", false, {}, {}, 0},
        {"apple", false, {}, {}, 0},
        {"emoji:", false, {}, {}, 0},
        {"emoji:\xF0\x9F", false, {}, {}, 0},
        {"emoji:\xF0\x9F\x8D\x8E@", false, {}, {}, 0},
        {"emoji:\xF0\x9F\x8D\x8E@-3", false, {}, {}, 0},
        {"emoji:\xF0\x9F\x8D\x8E@99999", false, {}, {}, 0},
        {"shape:hexagon", false, {}, {}, 0},
        {"shape:circle@4", false, {}, {}, 0},
        {"shape:rounded@x", false, {}, {}, 0},
        {"file:", false, {}, {}, 0},
        {"file:../secret.png", false, {}, {}, 0},
        {"file:icons/../../secret.png", false, {}, {}, 0},
        {"file:/etc/passwd", false, {}, {}, 0},
        {"file:missing/nothing.png", false, {}, {}, 0},
    };
    for (const auto& c : cases) {
        // A new capture for each id, so the counts below start from zero and belong to this id
        // alone.
        LogCapture log;
        SpriteRef s = Sprite::Get(c.id);
        if (!c.valid) {
            EXPECT_EQ(s, nullptr) << c.id;
            EXPECT_EQ(log.Count(LogSeverity::Error), 1) << c.id;
            continue;
        }
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(log.Count(), 0) << c.id;
        EXPECT_EQ(s->GetKind(), c.kind) << c.id;
        EXPECT_EQ(s->PixelSize(), c.pixels) << c.id;
        EXPECT_FLOAT_EQ(s->CornerRadius(), c.corner) << c.id;
        // Asking again must give the very same sprite, not merely an equal one.
        EXPECT_EQ(Sprite::Get(c.id), s) << "cached: " << c.id;
    }
}

TEST(SpriteTest, EmojiSpriteKeepsItsTextAndWorldSizeIsPixelsOverHundred) {
    SpriteRef s = Sprite::Get("emoji:\xF0\x9F\xAA\xB5@64");
    ASSERT_NE(s, nullptr);
    // The size suffix is not part of the source text; it only sets the size, here 64 / 100 = 0.64
    // units.
    EXPECT_EQ(s->Source(), "\xF0\x9F\xAA\xB5");
    EXPECT_EQ(s->WorldSize(), (Vector2{0.64f, 0.64f}));
}

TEST(SpriteTest, FileSpriteReadsItsSizeFromThePngUnderTheAssets) {
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "render-assets";
    std::filesystem::create_directories(dir / "icons");
    // Width and height differ, so a mix-up of the two would be noticed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(platform::ImageLibrary::SavePng(s, (dir / "icons/flag.png").string()));
    SDL_FreeSurface(s);
    EngineOptions options;
    options.assetsDir = dir.string();
    // Created before the sprite is asked for, because file ids are looked up under the assets
    // folder given in its options.
    Engine engine(options);
    SpriteRef sprite = Sprite::Get("file:icons/flag.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetKind(), Sprite::Kind::File);
    EXPECT_EQ(sprite->PixelSize(), (Vector2{30, 20}));
}

// ---- component data ----------------------------------------------------------------------------

TEST(ImageTest, FillAmountIsClampedToZeroThroughOne) {
    struct Case {
        float in, out;
    };
    // Not-a-number needs its own case: it compares false with both limits, so a plain std::clamp
    // would let it through.
    const Case cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {7, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    Image image;
    for (const auto& c : cases) {
        image.SetFillAmount(c.in);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.out) << c.in;
    }
}

TEST(ImageTest, SceneDataSetsSpriteFillAndAspect) {
    Engine engine{EngineOptions{}};
    GameObject* o = SceneLoader::BuildObject(
        {{"name", "Timer"},
         {"rect", {{"size", {50, 50}}}},
         {"components", json::array({{{"type", "Image"}, {"sprite", "shape:circle"}, {"filled", true},
                                      {"fillMethod", "Radial360"}, {"fillAmount", 1.5}, {"preserveAspect", true},
                                      {"raycastTarget", false}, {"color", "#11223344"}}})}},
        nullptr, "test");
    auto* image = o->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, Sprite::Get("shape:circle"));
    EXPECT_TRUE(image->filled);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial360);
    // The 1.5 in the data is limited just as by SetFillAmount().
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_FALSE(image->raycastTarget);
    // With eight hex digits the last pair is alpha.
    EXPECT_EQ(image->color.A8(), 0x44);
}

TEST(TextTest, SceneDataSetsTextFieldsAndRefusesBadAlignmentWithOneLine) {
    Engine engine{EngineOptions{}};
    LogCapture log;
    GameObject* o = SceneLoader::BuildObject(
        {{"name", "Title"},
         {"components", json::array({{{"type", "Text"}, {"text", "Camp"}, {"fontSize", 48}, {"alignment", "UpperRight"},
                                      {"bold", true}, {"wrap", false}, {"bestFit", true}, {"outline", true}, {"language", "ar"}},
                                     {{"type", "Text"}, {"alignment", "Sideways"}}})}},
        nullptr, "test");
    // Both texts sit on one object and come back in the order of the data: the good one first, the
    // one with the bad alignment second.
    auto texts = o->GetComponents<Text>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->GetText(), "Camp");
    EXPECT_EQ(texts[0]->fontSize, 48);
    EXPECT_EQ(texts[0]->alignment, Text::Align::UpperRight);
    EXPECT_TRUE(texts[0]->bold && !texts[0]->wrap && texts[0]->bestFit && texts[0]->outline);
    EXPECT_EQ(texts[0]->language, "ar");
    EXPECT_EQ(texts[1]->alignment, Text::Align::MiddleCenter) << "a bad name keeps the default";
    // Exactly one line for both components, so the valid fields of the first were read without
    // complaint.
    EXPECT_EQ(log.Count(LogSeverity::Error), 1);
    EXPECT_TRUE(log.Contains("alignment"));
}

TEST(TextTest, VisibleTextStripsMarkupAndRichTextAlsoItsIconTokens) {
    // These tests do not use RenderTest, whose SetUp registers the icons, so they have to be added
    // here for the test to pass when run alone.
    RegisterTestIcons();
    struct Case {
        const char* in;
        const char* plain;  // Text
        const char* rich;   // RichText
    };
    // A known token goes only in rich text, and the spaces around it stay; an unknown one stays in
    // both. An opening tag with a bad colour is kept as text while its closing tag still goes, and
    // loose angle brackets are left alone.
    const Case cases[] = {
        {"<b>Wood</b> x3", "Wood x3", "Wood x3"},
        {"<color=#ff0000>Low</color> <i>health</i>", "Low health", "Low health"},
        {"<color=red>A</color><size=20>B</size>", "AB", "AB"},
        {"Cost: 5|crystal", "Cost: 5|crystal", "Cost: 5"},
        {"|warn Storm |hell", "|warn Storm |hell", " Storm "},
        {"|unknown token", "|unknown token", "|unknown token"},
        {"a < b > c", "a < b > c", "a < b > c"},
        {"<color=#zzzzzz>x</color>", "<color=#zzzzzz>x", "<color=#zzzzzz>x"},
        {"line\nbreak", "line\nbreak", "line\nbreak"},
    };
    // One text of each kind serves all cases, so every SetText() must also replace what the
    // previous case left behind.
    Text text;
    RichText rich;
    for (const auto& c : cases) {
        text.SetText(c.in);
        rich.SetText(c.in);
        EXPECT_EQ(text.VisibleText(), c.plain) << c.in;
        EXPECT_EQ(rich.VisibleText(), c.rich) << c.in;
    }
}

// ---- layout ------------------------------------------------------------------------------------

class LayoutTest : public ::testing::Test {
protected:
    // Puts each label under a canvas of its own, so one test can lay out several without them
    // affecting each other. The font size is 32, which the expected heights below build on.
    Text* MakeText(const std::string& s, float width, float height = 400) {
        json label = {{"name", "Label"},
                      {"rect", {{"size", {width, height}}}},
                      {"components", json::array({{{"type", "Text"}, {"text", s}, {"fontSize", 32}}})}};
        GameObject* canvas = SceneLoader::BuildObject(CanvasNode("Canvas", 0, json::array({label})), nullptr, "test");
        return canvas->Find("Label")->GetComponent<Text>();
    }
    Engine engine{EngineOptions{}};
};

TEST_F(LayoutTest, PreferredHeightGrowsAsTheRectNarrowsAndCountsLineFeeds) {
    Text* wide = MakeText("The storm washed the raft ashore before dawn", 2000);
    Text* narrow = MakeText("The storm washed the raft ashore before dawn", 200);
    Text* twoLines = MakeText("Wood\nStone", 2000);
    float one = wide->PreferredHeight();
    // A line of size 32 has to be somewhat taller than the font but less than two lines, so these
    // bounds show that the wide text did not wrap.
    EXPECT_GT(one, 30);
    EXPECT_LT(one, 50);
    EXPECT_GE(narrow->PreferredHeight(), 3 * one);
    EXPECT_FLOAT_EQ(twoLines->PreferredHeight(), 2 * one);
    EXPECT_LE(Renderer::MeasureText(*narrow, 200).x, 200);
}

TEST_F(LayoutTest, BestFitShrinksTheFontUntilTheTextFits) {
    Text* t = MakeText("Gather wood, stone and rope to rebuild the camp", 300, 60);
    t->bestFit = true;
    t->bestFitMinSize = 10;
    auto layout = Renderer::LayoutOf(*t);
    // Eight words of size 32 do not fit 300 by 60, so the size has to drop, though never below the
    // minimum set above. The half pixel below allows for rounding.
    EXPECT_LT(layout->fontSize, 32);
    EXPECT_GE(layout->fontSize, 10);
    EXPECT_LE(layout->height, 60.5f);
    t->bestFit = false;
    // Fitting must not change the text's own font size: once it is switched off, the layout is
    // back at 32.
    EXPECT_EQ(Renderer::LayoutOf(*t)->fontSize, 32);
}

TEST_F(LayoutTest, LongWordIsCutBetweenCharactersToStayInsideTheRect) {
    Text* t = MakeText("https://veltrana.invalid/privacy/policy/full-text", 150);
    auto layout = Renderer::LayoutOf(*t);
    EXPECT_GT(layout->lines.size(), 1u);
    // With no space to break at, the whole word would otherwise stay on one line far wider than
    // 150.
    for (auto& line : layout->lines) EXPECT_LE(line.width, 150.5f);
}

TEST_F(LayoutTest, ScriptsPickTheirFaceAndArabicRunsRightToLeft) {
    struct Case {
        const char* text;
        const char* language;
        FontFace face;
        bool rtl;
    };
    // An empty language leaves the direction to the letters. The last case separates the two
    // questions: the letters choose the face, while the language hint sets the direction.
    const Case cases[] = {
        {"\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", "", FontFace::Arabic, true},   // مرحبا
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "", FontFace::Hebrew, true},           // שלום
        {"\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5", "", FontFace::Thai, false},
        {"\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87", "", FontFace::Devanagari, false},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", "zh", FontFace::Cjk, false},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "", FontFace::Latin, false},  // Привет: DejaVu
        {"OK", "ar", FontFace::Latin, true},  // Latin letters stay in DejaVu; the hint sets the direction
    };
    for (const auto& c : cases) {
        TextRequest rq;
        rq.text = c.text;
        rq.language = c.language;
        auto l = TextLayout::Lay(rq);
        ASSERT_EQ(l->lines.size(), 1u) << c.text;
        // Asserted because the next check reads runs[0], which must not happen on an empty list.
        ASSERT_FALSE(l->lines[0].runs.empty()) << c.text;
        EXPECT_EQ(l->lines[0].runs[0].face, c.face) << c.text;
        EXPECT_EQ(l->rightToLeft, c.rtl) << c.text;
        EXPECT_GT(l->width, 10) << c.text;
    }
}

TEST_F(LayoutTest, RightToLeftLinesPlaceTheFirstWordRightmost) {
    TextRequest rq;
    rq.text = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 OK";  // مرحبا OK
    auto l = TextLayout::Lay(rq);
    ASSERT_EQ(l->lines.size(), 1u);
    const auto& runs = l->lines[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].face, FontFace::Arabic);
    // Runs are kept in reading order while x is the place on screen, so in a right-to-left line x
    // falls from one run to the next.
    EXPECT_GT(runs[0].x, runs[1].x) << "the Arabic word comes first, at the right";
}

TEST_F(LayoutTest, CjkWrapsBetweenCharactersWithoutSpaces) {
    TextRequest rq;
    rq.text = "\xE6\x88\x91\xE4\xBB\xAC\xE5\x9C\xA8\xE5\xB2\x9B\xE4\xB8\x8A\xE5\xBB\xBA\xE9\x80\xA0\xE8\x90\xA5\xE5\x9C\xB0";
    rq.width = 100;
    auto l = TextLayout::Lay(rq);
    // The text has no space, so breaking only at spaces would leave one line wider than the 100
    // allowed.
    EXPECT_GE(l->lines.size(), 3u);
    for (auto& line : l->lines) EXPECT_LE(line.width, 100.5f);
}

TEST_F(LayoutTest, LocateTextFindsALaterWordToTheRightOfAnEarlierOne) {
    Text* t = MakeText("Accept the privacy policy", 600, 100);
    // With the text at the left edge, the bounds checked against the whole rect are tight on that
    // side.
    t->alignment = Text::Align::MiddleLeft;
    Rect accept, policy;
    ASSERT_TRUE(Renderer::LocateText(*t, "Accept", accept));
    ASSERT_TRUE(Renderer::LocateText(*t, "policy", policy));
    EXPECT_GT(policy.x, accept.x + accept.width);
    // Equal heights show that both words were found on the same line.
    EXPECT_NEAR(policy.y, accept.y, 0.5f);
    Rect whole = t->gameObject().WorldRect();
    EXPECT_GE(accept.x, whole.x - 0.5f);
    EXPECT_LE(policy.x + policy.width, whole.x + whole.width);
    // A word that is not there has to be reported by the return value.
    EXPECT_FALSE(Renderer::LocateText(*t, "terms", accept));
}

// ---- camera -------------------------------------------------------------------------------------

TEST(CameraTest, WorldAndScreenPointsRoundTripThroughTheMainCamera) {
    Engine engine{EngineOptions{}};
    struct Case {
        Vector3 world;
        Vector2 screenAtOrigin;
    };
    // Half the screen is 3.6 by 6.4 units at 100 px each, so these points are the centre, the
    // bottom-left and the top-right corner. The last one has z 5, which must not change the
    // result.
    const Case cases[] = {{{0, 0, 0}, {360, 640}}, {{-3.6f, -6.4f, 0}, {0, 0}}, {{3.6f, 6.4f, 5}, {720, 1280}}};
    for (const auto& c : cases) {
        Vector2 s = Camera::WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screenAtOrigin.x, 1e-3) << "no camera acts as one at the origin";
        EXPECT_NEAR(s.y, c.screenAtOrigin.y, 1e-3);
    }
    GameObject* cam = SceneLoader::BuildObject(
        {{"name", "Cam"}, {"pos", {2, -1, -10}}, {"components", json::array({{{"type", "Camera"}, {"orthographicSize", 3.2}}})}},
        nullptr, "test");
    // This camera carries no MainCamera tag, and as the only one in the scene it still has to be
    // found.
    ASSERT_EQ(Camera::Main(), cam->GetComponent<Camera>());
    Vector2 s = Camera::WorldToScreen({3, -1, 0});
    // Half the height, 640 px, over size 3.2 gives 200 px per unit. The point lies 3 - 2 = 1 unit
    // right of the camera and level with it, so x is 360 + 200 = 560.
    EXPECT_NEAR(s.x, 360 + 200, 1e-3) << "half the size doubles the pixels per unit";
    // Goes back the other way: (560 - 360) / 200 + 2 = 3, so the camera's position and size both
    // have to be undone.
    Vector3 w = Camera::ScreenToWorld(s);
    EXPECT_NEAR(w.x, 3, 1e-4);
    EXPECT_NEAR(w.y, -1, 1e-4);
}

}  // namespace
