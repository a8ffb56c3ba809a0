// Renderer: draws a frame of the engine's scenes onto an SDL renderer at the 720 x 1280 design
// resolution: world sprites and text meshes through the main camera, in sorting order, then the
// overlay canvases in sorting order, each drawing its graphics depth-first. Shared by the window
// and by the software screenshots of headless runs. It reads the scene and never changes it;
// the textures it makes are cached and freed with it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vector.h"

struct SDL_Renderer;

namespace platform {

class Engine;
class Graphic;
class Text;
struct LaidOutText;

class Renderer {
public:
    static constexpr int DesignWidth = 720;
    static constexpr int DesignHeight = 1280;

    // `target` is borrowed and must outlive this renderer; its output is design pixels (a window
    // sets a logical size, a screenshot draws onto a 720 x 1280 surface).
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // How a frame is drawn. Whole paints everything from a clear, as a screenshot needs. Layered
    // is for a window that draws frame after frame: nothing under an opaque full-screen graphic
    // is drawn, and the graphics that stayed the same (the backdrop, a still HUD) are kept in a
    // texture of the output's size and copied in one go while the rest animates over them;
    // every pixel comes out as a whole frame draws it, bars of a letterboxed window included.
    enum class DrawMode { Whole, Layered };

    // What the last Draw painted, in full screens: every clear, layer copy and graphic counts
    // its area cut to the screen and its clip, so six overlapping backdrops count six.
    struct FrameCost {
        float fills = 0;
        int drawn = 0;              // graphics drawn
        int calls = 0;              // draw calls made on the SDL renderer: clears, copies, fills, geometry
        int hidden = 0;             // graphics left out under an opaque full-screen one
        int underOpaque = 0;        // graphics left out because a later opaque one covers them whole
        int fromLayer = 0;          // graphics that came from the kept texture
        bool layerPainted = false;  // the kept texture was painted anew (and counted) this frame
        bool layerPatched = false;  // the kept texture was repainted where it changed only (and counted)
    };

    // Collects what this frame draws and returns a digest of it: two frames with the same digest
    // look the same, so a window may skip drawing the second.
    uint64_t Prepare(Engine& engine);
    // Draws what Prepare collected (clears first).
    void Draw(DrawMode mode = DrawMode::Whole);
    const FrameCost& LastFrameCost() const;
    // Output pixels per design pixel; text and shapes are rasterised at this scale so that a
    // large window stays crisp. 1 for screenshots.
    void SetRasterScale(float scale);
    size_t CachedTextures() const;
    // Copies of one texture that follow one another go to the target as one list of triangles.
    // On by default where the target draws on a GPU; SDL's software renderer gains nothing by it.
    bool Batching() const;
    void SetBatching(bool on);
    // Graphics that a later opaque graphic covers whole are left out (on by default; the frame
    // is the same pixel for pixel). Takes effect at the next Prepare.
    void SetCulling(bool on);

    // Renders the current frame into a 720 x 1280 PNG through SDL's software renderer; needs
    // no display and no video subsystem.
    static bool SoftwareScreenshot(Engine& engine, const std::string& path);
    // Size the text needs when laid out at `width` (0 = one line per line feed), design pixels.
    static Vector2 MeasureText(const Text& text, float width);
    // The layout the renderer draws for a text in its rect (best fit applied).
    static std::shared_ptr<const LaidOutText> LayoutOf(const Text& text);
    // Where the first occurrence of `fragment` of the text's VisibleText() is drawn, as a screen
    // rect (design pixels, y up) on the line where it starts; false when it is not shown.
    static bool LocateText(const Text& text, std::string_view fragment, Rect& out);

    // One UI graphic of a frame as the renderer places it (design pixels, y down).
    struct DrawnGraphic {
        const Graphic* graphic = nullptr;
        bool isText = false;
        Rect box;              // the rect it is drawn in
        bool clipped = false;  // a mask above it cuts it to `clip`
        Rect clip;
        Rect ink;                 // a text: where its laid-out lines land; an image: its box
        float drawnFontSize = 0;  // a text: the pixel size of its largest run as drawn
        Vector2 laidOut;          // a text: the size its lines need, in its rect's own pixels
        Vector2 rectSize;         // a text: its rect's own size (before the scales of its parents)
    };
    // The canvases' graphics of the current frame in the order a frame draws them (world
    // sprites are left out). For layout checks: it reads the scene and draws nothing.
    static std::vector<DrawnGraphic> DrawnUi(Engine& engine);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
