#include "platform/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/ImageLibrary.h"
#include "platform/Log.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/CopyBatch.h"
#include "platform/render/FontCache.h"
#include "platform/render/LayerPatch.h"
#include "platform/render/ShapeRaster.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"

namespace platform {
namespace {

constexpr float ScreenH = float(Renderer::DesignHeight);
constexpr float Pi = 3.14159265358979f;
// Corner radius of the texture bars are cut from; bars of any height scale it.
constexpr int BarTextureRadius = 32;
// A world text smaller than this many pixels is unreadable; it is not drawn at all.
constexpr float MinTextMeshPixels = 2.0f;
constexpr float MinRasterScale = 0.25f;
constexpr float MaxRasterScale = 4.0f;
// A kept bottom layer costs one opaque copy a frame; below this many screens of painting it
// saves nothing worth the texture.
constexpr float LayerMinFills = 1.5f;
// Frames (a second) a graphic beside the live ones must stay still, with nothing changing near
// it, before the layer is redrawn to take it in: pieces resting a moment in a cascade would
// otherwise join the layer and throw it away, backdrop and all, as soon as they fall again.
constexpr int LayerGrowFrames = 60;
// Redrawing the layer costs a few screens; a still graphic is taken in only with enough others
// to pay that back within a few seconds.
constexpr float LayerGrowMinFills = 0.05f;
// Where the kept layer changed in no more than this many screens, in at most this many places,
// it is repainted there only (on a GPU target).
constexpr float LayerPatchMaxFills = 0.6f;
constexpr size_t LayerPatchMaxPlaces = 8;
// Where something changed lately is kept on a grid of cells this many design pixels wide.
constexpr int ChangeCell = 40;
constexpr int ChangeCols = (Renderer::DesignWidth + ChangeCell - 1) / ChangeCell;
constexpr int ChangeRows = (Renderer::DesignHeight + ChangeCell - 1) / ChangeCell;
constexpr float ScreenArea = float(Renderer::DesignWidth) * float(Renderer::DesignHeight);

SDL_FRect ToScreen(const Rect& r) { return {r.x, ScreenH - (r.y + r.height), r.width, r.height}; }

SDL_Rect ClipOf(const SDL_FRect& f) {
    int x0 = int(std::floor(f.x)), y0 = int(std::floor(f.y));
    int x1 = int(std::ceil(f.x + f.w)), y1 = int(std::ceil(f.y + f.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_FRect FitAspect(const SDL_FRect& box, float w, float h) {
    if (w <= 0 || h <= 0 || box.w <= 0 || box.h <= 0) return box;
    float s = std::min(box.w / w, box.h / h);
    float fw = w * s, fh = h * s;
    return {box.x + (box.w - fw) / 2, box.y + (box.h - fh) / 2, fw, fh};
}

struct Item {
    enum class Kind : uint8_t { Image, Text, Sprite, TextMesh, Particles };
    Kind kind = Kind::Image;
    const Component* c = nullptr;
    SDL_FRect dst{};  // UI: the rect; sprite: the box centred on the object; text mesh: anchor point
    float scale = 1;  // text: drawn / laid-out size; sprite: screen px per sprite px; mesh: font px
    float angle = 0;  // degrees clockwise on screen
    bool flipX = false;
    bool flipY = false;
    bool clipped = false;
    SDL_Rect clip{};
};

struct Batch {
    int order = 0;
    size_t seq = 0;
    std::vector<Item> items;
};

class Digest {
public:
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Add(const std::string& s) {
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    void Add(const Color& c) { Add(std::array<float, 4>{c.r, c.g, c.b, c.a}); }
    uint64_t Value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

Canvas* EnabledCanvas(const GameObject* o) {
    for (auto& c : o->Components())
        if (c->IsAlive())
            if (auto* cv = dynamic_cast<Canvas*>(c.get())) return cv;
    return nullptr;
}

// Line origins of a layout placed in a box (design px, y down) by alignment.
struct Placement {
    float top = 0;
    std::vector<float> left;
};
Placement Place(const LaidOutText& l, float boxW, float boxH, Text::Align align) {
    int a = static_cast<int>(align);
    int row = a / 3, col = a % 3;
    // Right-to-left paragraphs read from the right edge: a left-aligned Arabic label hugs the right.
    if (l.rightToLeft && col != 1) col = 2 - col;
    Placement p;
    p.top = row == 0 ? 0 : row == 1 ? (boxH - l.height) / 2 : boxH - l.height;
    for (auto& line : l.lines) p.left.push_back(col == 0 ? 0 : col == 1 ? (boxW - line.width) / 2 : boxW - line.width);
    return p;
}

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* r;
    TextureCache cache;
    float rs = 1;
    Color clear = Color::Black();
    std::vector<Item> world;
    std::vector<Batch> batches;
    // The frame in drawing order, each graphic's own digest, and where drawing may start: the
    // last opaque graphic that covers the whole screen (0 when none does and the clear shows).
    std::vector<const Item*> seq;
    std::vector<uint64_t> sums;
    size_t coverFrom = 0;
    bool covered = false;
    Renderer::FrameCost cost;
    bool clipping = false;  // the clip rect in force, for counting
    SDL_Rect clipNow{};

    // Graphics a later opaque one covers whole are left out of the frame.
    bool culling = true;
    int underOpaque = 0;  // left out of the last frame prepared

    bool measuring = false;  // drawing calls only add to `measured`
    Box measured;

    // Copies of one texture in a row go to SDL as one list of triangles on a GPU target, where
    // that is one draw call instead of many; SDL's software renderer splits such a list back
    // into copies, so there every copy goes as it is.
    bool batching = false;
    CopyBatch batch;
    // A GPU target cuts a draw to the clip rect without moving any of its pixels (SDL's software
    // renderer resamples a scaled copy that is cut), so there the kept layer may be repainted
    // where it changed only.
    bool gpu = false;
    bool patching = false;  // every draw is also cut to `patchClip`
    SDL_Rect patchClip{};
    // The clip rect last set on SDL (`clipKnown` false: not known, set it again).
    bool clipKnown = false;
    bool clipSet = false;
    SDL_Rect clipSetTo{};

    // The kept layer: the clear and the graphics whose digests are `layerKept`, in drawing order,
    // painted at the window's transform into a texture of the output's size. A frame may take
    // them from it when they come in the same order and no graphic it draws itself lies under
    // one of them, so that every pixel still sees its graphics in the frame's order.
    SDL_Texture* layer = nullptr;
    int layerW = 0, layerH = 0;
    float layerSx = 0, layerSy = 0;
    bool layerBroken = false;  // the target cannot draw into textures: never tried again
    std::vector<uint64_t> layerKept;
    std::vector<Box> layerKeptBoxes;
    Color layerClear;

    // What the frames before this one showed: each digest's box and for how many frames in a row
    // it was drawn; and, on a coarse grid of the screen, the frame where something last changed.
    std::unordered_map<uint64_t, Box> boxOf;
    std::unordered_map<uint64_t, int> ageOf;
    std::vector<int64_t> changedAt;
    int64_t frameNo = 0;
    Color lastClear;
    // This frame's graphics: their boxes and whether each comes from the kept layer.
    std::vector<const Box*> boxes;
    std::vector<uint8_t> fromLayer;

    explicit Impl(SDL_Renderer* target) : r(target), cache(target), batch(target) {
        SDL_RendererInfo info;
        gpu = SDL_GetRendererInfo(r, &info) == 0 && info.name && std::string_view(info.name) != "software";
        batching = gpu;
    }
    ~Impl() { DropLayer(); }

    void DropLayer() {
        if (layer) SDL_DestroyTexture(layer);
        layer = nullptr;
        layerKept.clear();
        layerKeptBoxes.clear();
    }

    // Forgets what earlier frames showed, as after a change of scale that moves every pixel.
    void Forget() {
        DropLayer();
        boxOf.clear();
        ageOf.clear();
        changedAt.clear();
    }

    // A put-together rounded box larger than this is drawn in its nine slices.
    static constexpr int SlicedWholeMaxPixels = 512 * 512;

    float Snap(float v) const { return std::round(v * rs) / rs; }

    // ---- collecting ----------------------------------------------------------------------

    void CollectWorld(Engine& engine) {
        struct Keyed {
            int order;
            size_t seq;
            Item item;
        };
        std::vector<Keyed> found;
        float ppu = Camera::MainPixelsPerUnit();
        engine.VisitAll(false, [&](GameObject* o) {
            for (auto& comp : o->Components()) {
                if (!comp->IsAlive()) continue;
                if (auto* sr = dynamic_cast<SpriteRenderer*>(comp.get())) {
                    if (!sr->Visible()) continue;
                    Vector3 scale = o->LossyScale();
                    Vector2 size = sr->DrawSize();
                    Vector2 centre = Camera::WorldToScreen(o->Position());
                    float w = std::abs(size.x * scale.x) * ppu, h = std::abs(size.y * scale.y) * ppu;
                    Item it;
                    it.kind = Item::Kind::Sprite;
                    it.c = sr;
                    it.dst = {centre.x - w / 2, ScreenH - centre.y - h / 2, w, h};
                    it.scale = ppu / Sprite::PixelsPerUnit * std::abs(scale.y);
                    it.angle = -o->WorldRotationZ();
                    it.flipX = sr->flipX != (scale.x < 0);
                    it.flipY = sr->flipY != (scale.y < 0);
                    found.push_back({sr->sortingOrder, found.size(), it});
                } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp.get())) {
                    // Systems on UI objects draw with their canvas.
                    if (o->IsUI() || !ps->enabled() || ps->Particles().empty()) continue;
                    Item it;
                    it.kind = Item::Kind::Particles;
                    it.c = ps;
                    it.scale = ppu;
                    found.push_back({ps->sortingOrder, found.size(), it});
                } else if (auto* tm = dynamic_cast<TextMesh*>(comp.get())) {
                    if (!tm->Visible()) continue;
                    Vector2 p = Camera::WorldToScreen(o->Position());
                    Item it;
                    it.kind = Item::Kind::TextMesh;
                    it.c = tm;
                    it.dst = {p.x, ScreenH - p.y, 0, 0};
                    it.scale = tm->EmWorldHeight() * std::abs(o->LossyScale().y) * ppu;
                    if (it.scale < MinTextMeshPixels) continue;
                    found.push_back({tm->sortingOrder, found.size(), it});
                }
            }
        });
        std::stable_sort(found.begin(), found.end(), [](const Keyed& a, const Keyed& b) { return a.order < b.order; });
        world.clear();
        for (auto& k : found) world.push_back(k.item);
    }

    void WalkCanvas(GameObject* o, size_t batch, bool batchRoot, bool clipped, SDL_Rect clip) {
        if (!o->activeSelf()) return;
        if (Canvas* cv = EnabledCanvas(o); cv && !batchRoot) {
            if (!cv->enabled()) return;
            if (cv->overrideSorting) {
                batches.push_back({cv->EffectiveSortingOrder(), batches.size(), {}});
                WalkCanvas(o, batches.size() - 1, true, false, {});
                return;
            }
        }
        bool drawOwn = true;
        bool clipsChildren = false;
        for (auto& comp : o->Components()) {
            if (!comp->IsAlive() || !comp->enabled()) continue;
            if (auto* m = dynamic_cast<Mask*>(comp.get())) {
                clipsChildren = true;
                if (!m->showMaskGraphic) drawOwn = false;
            } else if (dynamic_cast<RectMask2D*>(comp.get())) {
                clipsChildren = true;
            }
        }
        SDL_FRect rect = ToScreen(o->WorldRect());
        if (drawOwn)
            for (auto& comp : o->Components()) {
                if (!comp->IsAlive()) continue;
                if (auto* ps = dynamic_cast<ParticleSystem*>(comp.get())) {
                    if (!ps->enabled() || ps->Particles().empty()) continue;
                    Item it;
                    it.kind = Item::Kind::Particles;
                    it.c = ps;
                    it.clipped = clipped;
                    it.clip = clip;
                    batches[batch].items.push_back(it);
                    continue;
                }
                auto* g = dynamic_cast<Graphic*>(comp.get());
                if (!g || !g->Visible()) continue;
                Item it;
                it.c = g;
                it.dst = rect;
                it.clipped = clipped;
                it.clip = clip;
                if (dynamic_cast<Image*>(g)) {
                    it.kind = Item::Kind::Image;
                } else if (dynamic_cast<Text*>(g)) {
                    it.kind = Item::Kind::Text;
                    Vector2 laid = o->RectSize();
                    it.scale = laid.y > 0 ? rect.h / laid.y : (laid.x > 0 ? rect.w / laid.x : 1.0f);
                } else {
                    continue;
                }
                batches[batch].items.push_back(it);
            }
        if (clipsChildren) {
            SDL_Rect mine = ClipOf(rect);
            if (clipped) {
                SDL_Rect both{};
                if (!SDL_IntersectRect(&clip, &mine, &both)) both = {0, 0, 0, 0};
                clip = both;
            } else {
                clip = mine;
            }
            clipped = true;
        }
        for (GameObject* child : o->Children()) WalkCanvas(child, batch, false, clipped, clip);
    }

    void FindCanvases(GameObject* o) {
        if (!o->activeSelf()) return;
        if (Canvas* cv = EnabledCanvas(o)) {
            if (!cv->enabled()) return;
            batches.push_back({cv->EffectiveSortingOrder(), batches.size(), {}});
            WalkCanvas(o, batches.size() - 1, true, false, {});
            return;
        }
        for (GameObject* child : o->Children()) FindCanvases(child);
    }

    uint64_t Prepare(Engine& engine) {
        Camera* cam = Camera::Main();
        clear = cam ? cam->backgroundColor : Color::Black();
        CollectWorld(engine);
        batches.clear();
        for (GameObject* root : engine.ActiveScene().roots) FindCanvases(root);
        for (GameObject* root : engine.LongLivedScene().roots) FindCanvases(root);
        std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
            return a.order != b.order ? a.order < b.order : a.seq < b.seq;
        });
        seq.clear();
        for (auto& it : world) seq.push_back(&it);
        for (auto& b : batches)
            for (auto& it : b.items) seq.push_back(&it);
        underOpaque = 0;
        if (culling && r) LeaveOutHidden();
        sums.clear();
        coverFrom = 0;
        covered = false;
        Digest d;
        d.Add(clear);
        for (size_t i = 0; i < seq.size(); ++i) {
            Digest one;
            AddToDigest(one, *seq[i]);
            sums.push_back(one.Value());
            d.Add(one.Value());
            if (CoversScreenOpaquely(*seq[i])) {
                coverFrom = i;
                covered = true;
            }
        }
        return d.Value();
    }

    // Where a graphic paints every pixel with full opacity (design px, y down), if it has such a
    // place: a UI image of an opaque colour, plain, a gradient, or rounded (inside its corners).
    static bool OpaqueInside(const Item& it, SDL_FRect& out) {
        if (it.kind != Item::Kind::Image) return false;
        const auto& img = *static_cast<const Image*>(it.c);
        if (img.color.a < 1 || img.filled) return false;
        float inset = 0;
        if (const Sprite* sp = img.sprite.get()) {
            if (sp->GetKind() != Sprite::Kind::Shape) return false;
            if (sp->Source() == "rounded")
                inset = sp->CornerRadius() + 2;
            else if (sp->Source() != "rect" && sp->Source() != "gradient")
                return false;
        }
        SDL_FRect in{it.dst.x + inset, it.dst.y + inset, it.dst.w - 2 * inset, it.dst.h - 2 * inset};
        if (it.clipped) {
            SDL_FRect clip{float(it.clip.x), float(it.clip.y), float(it.clip.w), float(it.clip.h)};
            if (!SDL_IntersectFRect(&in, &clip, &out)) return false;
        } else {
            out = in;
        }
        return out.w > 0 && out.h > 0;
    }

    // A box the graphic stays inside (design px, y down), if it is one that can be left out
    // under an opaque one: a UI image, an upright world sprite, a UI text (its laid-out lines and
    // outline). Grown by the pad, as SDL rounds a box out to whole output pixels.
    bool PaintsInside(const Item& it, float pad, SDL_FRect& out) const {
        SDL_FRect b = it.dst;
        if (it.kind == Item::Kind::Text) {
            const Text& t = *static_cast<const Text*>(it.c);
            Vector2 laid = t.gameObject().RectSize();
            auto layout = TextLayout::Lay(TextRequest::From(t, laid.x, laid.y));
            float sc = it.scale > 0 ? it.scale : 1.0f;
            Placement p = Place(*layout, it.dst.w / sc, it.dst.h / sc, t.alignment);
            if (layout->lines.empty()) return false;
            float x0 = 1e9f, x1 = -1e9f;
            for (size_t i = 0; i < layout->lines.size(); ++i) {
                x0 = std::min(x0, it.dst.x + p.left[i] * sc);
                x1 = std::max(x1, it.dst.x + (p.left[i] + layout->lines[i].width) * sc);
            }
            float y0 = it.dst.y + p.top * sc, y1 = it.dst.y + (p.top + layout->height) * sc;
            // Glyphs reach a little past their advances (italics, accents); half the font size
            // and the outline more on every side holds them.
            float o = 0.5f * float(std::max(t.fontSize, 1)) * sc +
                      (t.outline ? float(std::max(t.outlineWidth, 0)) * sc : 0.0f);
            b = {x0 - o, y0 - o, x1 - x0 + 2 * o, y1 - y0 + 2 * o};
        } else if (it.kind == Item::Kind::Sprite) {
            if (it.angle != 0) return false;
        } else if (it.kind != Item::Kind::Image) {
            return false;
        }
        SDL_FRect grown{b.x - pad, b.y - pad, b.w + 2 * pad, b.h + 2 * pad};
        if (it.clipped) {
            SDL_FRect clip{float(it.clip.x) - pad, float(it.clip.y) - pad, float(it.clip.w) + 2 * pad,
                           float(it.clip.h) + 2 * pad};
            if (!SDL_IntersectFRect(&grown, &clip, &out)) out = {grown.x, grown.y, 0, 0};
        } else {
            out = grown;
        }
        return true;
    }

    // Leaves out of the frame each graphic that a later opaque one covers whole: it could not
    // show, and its texture need not even be made (a window over the start screen's titles).
    void LeaveOutHidden() {
        std::vector<std::pair<size_t, SDL_FRect>> opaque;
        for (size_t i = 0; i < seq.size(); ++i) {
            SDL_FRect in;
            if (OpaqueInside(*seq[i], in)) opaque.push_back({i, in});
        }
        if (opaque.empty()) return;
        float pad = Pad();
        std::vector<const Item*> kept;
        kept.reserve(seq.size());
        for (size_t i = 0; i < seq.size(); ++i) {
            // Only a graphic whose rect meets a later opaque place is measured (a text's lines
            // are laid out); missing one that overflows its rect only draws it.
            bool near = false;
            for (const auto& [j, in] : opaque) near = near || (j > i && SDL_HasIntersectionF(&seq[i]->dst, &in));
            SDL_FRect b;
            bool hidden = false;
            if (near && PaintsInside(*seq[i], pad, b))
                for (const auto& [j, in] : opaque)
                    if (j > i && b.x >= in.x && b.y >= in.y && b.x + b.w <= in.x + in.w && b.y + b.h <= in.y + in.h) {
                        hidden = true;
                        break;
                    }
            if (hidden)
                ++underOpaque;
            else
                kept.push_back(seq[i]);
        }
        seq.swap(kept);
    }

    // True when the graphic paints every pixel of the screen with full opacity, so whatever was
    // drawn before it cannot show.
    bool CoversScreenOpaquely(const Item& it) const {
        if (it.clipped) return false;
        const SDL_FRect& b = it.dst;
        if (b.x > 0 || b.y > 0 || b.x + b.w < float(Renderer::DesignWidth) || b.y + b.h < ScreenH) return false;
        auto opaqueShape = [](const Sprite* sp) {
            return !sp ||
                   (sp->GetKind() == Sprite::Kind::Shape && (sp->Source() == "rect" || sp->Source() == "gradient"));
        };
        if (it.kind == Item::Kind::Image) {
            auto& img = *static_cast<const Image*>(it.c);
            return img.color.a >= 1 && !img.filled && !img.preserveAspect && opaqueShape(img.sprite.get());
        }
        if (it.kind == Item::Kind::Sprite) {
            auto& sr = *static_cast<const SpriteRenderer*>(it.c);
            return sr.color.a >= 1 && it.angle == 0 && sr.sprite && opaqueShape(sr.sprite.get());
        }
        return false;
    }

    // Screens of painting the graphic costs: its box cut to the screen and its clip.
    static float AreaOf(const Item& it) {
        auto cut = [&](SDL_FRect b) {
            float x0 = std::max(b.x, 0.0f), y0 = std::max(b.y, 0.0f);
            float x1 = std::min(b.x + b.w, float(Renderer::DesignWidth)), y1 = std::min(b.y + b.h, ScreenH);
            if (it.clipped) {
                x0 = std::max(x0, float(it.clip.x));
                y0 = std::max(y0, float(it.clip.y));
                x1 = std::min(x1, float(it.clip.x + it.clip.w));
                y1 = std::min(y1, float(it.clip.y + it.clip.h));
            }
            return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) / ScreenArea : 0.0f;
        };
        if (it.kind != Item::Kind::Particles) return cut(it.dst);
        auto& ps = *static_cast<const ParticleSystem*>(it.c);
        bool canvas = ps.gameObject().IsUI();
        float area = 0;
        for (const Particle& p : ps.Particles()) {
            Vector2 c = canvas ? p.position : Camera::WorldToScreen(Vector3{p.position});
            float side = canvas ? p.size : p.size * it.scale;
            if (side > 0) area += cut({c.x - side / 2, ScreenH - c.y - side / 2, side, side});
        }
        return area;
    }

    static void AddToDigest(Digest& d, const Item& it) {
        d.Add(it.kind);
        d.Add(std::array<float, 6>{it.dst.x, it.dst.y, it.dst.w, it.dst.h, it.scale, it.angle});
        d.Add(std::array<bool, 3>{it.flipX, it.flipY, it.clipped});
        if (it.clipped) d.Add(it.clip);
        switch (it.kind) {
            case Item::Kind::Image: {
                auto& img = *static_cast<const Image*>(it.c);
                d.Add(img.color);
                d.Add(img.sprite.get());
                d.Add(std::array<float, 3>{img.fillAmount(), float(img.fillOrigin), float(img.fillMethod)});
                d.Add(std::array<bool, 3>{img.filled, img.preserveAspect, img.fillClockwise});
                break;
            }
            case Item::Kind::Text: {
                auto& t = *static_cast<const Text*>(it.c);
                d.Add(t.color);
                d.Add(t.GetText());
                d.Add(t.language);
                d.Add(std::array<int, 5>{t.fontSize, int(t.alignment), t.bestFitMinSize, t.outlineWidth,
                                         t.DrawsIconTokens()});
                d.Add(std::array<bool, 5>{t.wrap, t.bold, t.richText, t.bestFit, t.outline});
                if (t.outline) d.Add(t.outlineColor);
                break;
            }
            case Item::Kind::Sprite: {
                auto& s = *static_cast<const SpriteRenderer*>(it.c);
                d.Add(s.color);
                d.Add(s.sprite.get());
                break;
            }
            case Item::Kind::Particles: {
                auto& ps = *static_cast<const ParticleSystem*>(it.c);
                d.Add(ps.sprite.get());
                d.Add(ps.Particles().size());
                for (auto& p : ps.Particles())
                    d.Add(std::array<float, 8>{p.position.x, p.position.y, p.size, p.rotation, p.color.r, p.color.g,
                                               p.color.b, p.color.a});
                break;
            }
            case Item::Kind::TextMesh: {
                auto& t = *static_cast<const TextMesh*>(it.c);
                d.Add(t.color);
                d.Add(t.text);
                d.Add(std::array<int, 3>{int(t.anchor), int(t.alignment), int(t.bold)});
                d.Add(t.lineSpacing);
                break;
            }
        }
    }

    // ---- textures ------------------------------------------------------------------------

    const TextureCache::Entry& Solid() {
        return cache.Get("solid", [] { return ShapeRaster::Solid(); });
    }
    const TextureCache::Entry& Corners(int radiusPx) {
        return cache.Get("corners|" + std::to_string(radiusPx), [=] { return ShapeRaster::RoundedCorners(radiusPx); });
    }
    const TextureCache::Entry& Emoji(const std::string& utf8, float side) {
        int bucket = ShapeRaster::Bucket(side * rs);
        return cache.Get("emoji|" + std::to_string(bucket) + "|" + utf8,
                         [&] { return ShapeRaster::Emoji(utf8, bucket); });
    }
    const TextureCache::Entry& File(const std::string& path) {
        return cache.Get("file|" + path, [&]() -> SDL_Surface* {
            // A picture decoded off the frame costs this frame only its upload.
            if (SDL_Surface* handed = ImageLibrary::TakeHanded(path)) return handed;
            SDL_Surface* s = ImageLibrary::Load(path);
            if (!s) Log::Error("Renderer: cannot load " + path + ": " + ImageLibrary::LastError());
            return s;
        });
    }
    const TextureCache::Entry& Glyphs(const TextRun& run, int outlinePx) {
        int px = std::max(1, int(std::lround(run.size * rs)));
        std::string key = "glyphs|" + std::to_string(int(run.face)) + "|" + std::to_string(px) + "|" +
                          (run.bold ? "b" : "-") + (run.italic ? "i" : "-") + "|" + std::to_string(outlinePx) + "|" +
                          run.text;
        return cache.Get(key, [&]() -> SDL_Surface* {
            TTF_Font* f = outlinePx > 0 ? FontCache::GetOutlined(run.face, px, run.bold, run.italic, outlinePx)
                                        : FontCache::Get(run.face, px, run.bold, run.italic);
            if (!f && run.face != FontFace::Latin)
                f = outlinePx > 0 ? FontCache::GetOutlined(FontFace::Latin, px, run.bold, run.italic, outlinePx)
                                  : FontCache::Get(FontFace::Latin, px, run.bold, run.italic);
            if (!f) return nullptr;
            return TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        });
    }
    // The texture of a non-sliced shape drawn over `box` (design px).
    const TextureCache::Entry& ShapeTexture(const Sprite& sp, const SDL_FRect& box, float strokeScale) {
        const std::string& name = sp.Source();
        float side = std::max(box.w, box.h);
        if (name == "circle") {
            int b = ShapeRaster::Bucket(side * rs);
            return cache.Get("circle|" + std::to_string(b), [=] { return ShapeRaster::Circle(b); });
        }
        if (name == "ring") {
            int b = ShapeRaster::Bucket(side * rs);
            float t = side > 0 ? sp.CornerRadius() * strokeScale * b / side : 1.0f;
            int half = int(std::lround(t * 2));
            return cache.Get("ring|" + std::to_string(b) + "|" + std::to_string(half),
                             [=] { return ShapeRaster::Ring(b, half / 2.0f); });
        }
        if (name == "gradient") {
            int b = ShapeRaster::Bucket(box.h * rs);
            return cache.Get("gradient|" + std::to_string(b), [=] { return ShapeRaster::Gradient(b); });
        }
        if (name == "rounded" || name == "bar") {
            int radius = name == "bar" ? BarTextureRadius : std::max(1, int(std::lround(sp.CornerRadius() * rs)));
            return Corners(radius);
        }
        return Solid();
    }

    // ---- drawing -------------------------------------------------------------------------

    void Tint(SDL_Texture* t, Color c) {
        SDL_SetTextureColorMod(t, c.R8(), c.G8(), c.B8());
        SDL_SetTextureAlphaMod(t, c.A8());
    }

    // Sends the copies waiting to be drawn; every other call on SDL comes after this.
    void Flush() {
        if (batch.Flush()) ++cost.calls;
    }

    // `src` of the texture (nullptr: all of it) over `dst`, tinted as the texture is now.
    void Copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst) {
        if (batching) {
            if (batch.Add(t, src, dst)) ++cost.calls;
            return;
        }
        ++cost.calls;
        SDL_RenderCopyF(r, t, src, &dst);
    }

    // A copy turned about its centre and flipped; an upright unflipped one joins the batch.
    void CopyTurned(SDL_Texture* t, const SDL_FRect& box, float angle, SDL_RendererFlip flip) {
        if (batching && angle == 0 && flip == SDL_FLIP_NONE) return Copy(t, nullptr, box);
        Flush();
        ++cost.calls;
        SDL_RenderCopyExF(r, t, nullptr, &box, angle, nullptr, flip);
    }

    // Sets the clip rect (nullptr: none) unless it is already in force.
    void SetClip(const SDL_Rect* clip) {
        bool on = clip != nullptr;
        if (clipKnown && on == clipSet &&
            (!on ||
             (clip->x == clipSetTo.x && clip->y == clipSetTo.y && clip->w == clipSetTo.w && clip->h == clipSetTo.h)))
            return;
        Flush();
        SDL_RenderSetClipRect(r, clip);
        clipKnown = true;
        clipSet = on;
        if (on) clipSetTo = *clip;
    }

    // Counts what one draw call paints: its box cut to the screen and the clip in force (a
    // turned box counts its own area; a pie its share). While measuring nothing is drawn or
    // counted; the pixels the call could touch are added to `measured` instead.
    void Paint(const SDL_FRect& b, float share = 1.0f, float angle = 0.0f) {
        float x0 = std::max(b.x, 0.0f), y0 = std::max(b.y, 0.0f);
        float x1 = std::min(b.x + b.w, float(Renderer::DesignWidth)), y1 = std::min(b.y + b.h, ScreenH);
        if (measuring && angle != 0) {
            // A box turned about its centre reaches out to its corners.
            float a = angle * Pi / 180, c = std::abs(std::cos(a)), sn = std::abs(std::sin(a));
            float hw = (b.w * c + b.h * sn) / 2, hh = (b.w * sn + b.h * c) / 2;
            float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
            x0 = std::max(cx - hw, 0.0f);
            y0 = std::max(cy - hh, 0.0f);
            x1 = std::min(cx + hw, float(Renderer::DesignWidth));
            y1 = std::min(cy + hh, ScreenH);
        }
        if (clipping) {
            x0 = std::max(x0, float(clipNow.x));
            y0 = std::max(y0, float(clipNow.y));
            x1 = std::min(x1, float(clipNow.x + clipNow.w));
            y1 = std::min(y1, float(clipNow.y + clipNow.h));
        }
        if (patching && !measuring) {
            x0 = std::max(x0, float(patchClip.x));
            y0 = std::max(y0, float(patchClip.y));
            x1 = std::min(x1, float(patchClip.x + patchClip.w));
            y1 = std::min(y1, float(patchClip.y + patchClip.h));
        }
        if (!(x1 > x0 && y1 > y0)) return;
        if (measuring)
            measured.Add(x0, y0, x1, y1);
        else
            cost.fills += (x1 - x0) * (y1 - y0) / ScreenArea * std::clamp(share, 0.0f, 1.0f);
    }

    void FillRect(const SDL_FRect& rect, Color c) {
        if (!measuring) {
            Flush();
            SDL_SetRenderDrawColor(r, c.R8(), c.G8(), c.B8(), c.A8());
            ++cost.calls;
            SDL_RenderFillRectF(r, &rect);
        }
        Paint(rect);
    }

    // Nine slices of a rounded-corner texture: the corners keep their radius at any size.
    void DrawSliced(SDL_FRect dst, float corner, int radiusPx, Color c) {
        if (dst.w <= 0 || dst.h <= 0) return;
        const auto& e = Corners(radiusPx);
        if (!e.texture) return FillRect(dst, c);
        Tint(e.texture, c);
        // Whole output pixels, so that the slices meet without seams.
        float x0 = Snap(dst.x), y0 = Snap(dst.y), x3 = Snap(dst.x + dst.w), y3 = Snap(dst.y + dst.h);
        float k = Snap(std::min({corner, (x3 - x0) / 2, (y3 - y0) / 2}));
        float xs[4] = {x0, x0 + k, x3 - k, x3}, ys[4] = {y0, y0 + k, y3 - k, y3};
        int R = radiusPx, S = e.width;
        int us[4] = {0, R, S - R, S};
        const TextureCache::Entry* whole = measuring ? nullptr : SlicedWhole(e, radiusPx, xs, ys, us);
        if (whole) {
            Tint(whole->texture, c);
            Copy(whole->texture, nullptr, {x0, y0, x3 - x0, y3 - y0});
        }
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                SDL_FRect d{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                if (d.w <= 0 || d.h <= 0) continue;
                SDL_Rect s{us[i], us[j], us[i + 1] - us[i], us[j + 1] - us[j]};
                if (!measuring && !whole) Copy(e.texture, &s, d);
                Paint(d);
            }
    }

    // The nine slices of a rounded box put together once, at the pixels they land on, so that
    // a box is one copy instead of nine scaled ones. Each slice is sampled exactly as the
    // software renderer samples a scaled copy of it (linearly, as every texture here is), so
    // the box comes out the same pixel for pixel. Only where that holds: output pixels are design
    // pixels, the slice edges fall on whole pixels and no clip or screen edge cuts the box (a
    // cut scaled copy is resampled).
    // nullptr means: draw the nine slices.
    const TextureCache::Entry* SlicedWhole(const TextureCache::Entry& corners, int radiusPx, const float* xs,
                                           const float* ys, const int* us) {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(r, &sx, &sy);
        if (sx != 1 || sy != 1 || rs != 1) return nullptr;
        for (int i = 0; i < 4; ++i)
            if (xs[i] != std::floor(xs[i]) || ys[i] != std::floor(ys[i])) return nullptr;
        float x0 = xs[0], y0 = ys[0], x3 = xs[3], y3 = ys[3];
        if (x0 < 0 || y0 < 0 || x3 > Renderer::DesignWidth || y3 > ScreenH) return nullptr;
        if (clipping && (x0 < clipNow.x || y0 < clipNow.y || x3 > clipNow.x + clipNow.w || y3 > clipNow.y + clipNow.h))
            return nullptr;
        int w = int(x3 - x0), h = int(y3 - y0);
        if (w <= 0 || h <= 0 || w * h > SlicedWholeMaxPixels) return nullptr;
        Uint32 format = 0;
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        if (SDL_QueryTexture(corners.texture, &format, nullptr, nullptr, nullptr) != 0 ||
            SDL_BYTESPERPIXEL(format) != 4 || SDL_GetTextureScaleMode(corners.texture, &mode) != 0 ||
            mode != SDL_ScaleModeLinear)
            return nullptr;
        int dx[4], dy[4];
        for (int i = 0; i < 4; ++i) {
            dx[i] = int(xs[i] - x0);
            dy[i] = int(ys[i] - y0);
        }
        std::string key = "sliced|" + std::to_string(radiusPx) + "|" + std::to_string(format) + "|";
        for (int i = 1; i < 3; ++i) key += std::to_string(dx[i]) + "," + std::to_string(dy[i]) + "|";
        key += std::to_string(w) + "x" + std::to_string(h);
        const auto& made = cache.Get(key, [&]() -> SDL_Surface* {
            SDL_Surface* shape = ShapeRaster::RoundedCorners(radiusPx);
            if (!shape) return nullptr;
            SDL_Surface* src = SDL_ConvertSurfaceFormat(shape, format, 0);
            SDL_FreeSurface(shape);
            if (!src) return nullptr;
            SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
            if (out) {
                SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i) {
                        SDL_Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                        SDL_Rect s{us[i], us[j], us[i + 1] - us[i], us[j + 1] - us[j]};
                        if (d.w <= 0 || d.h <= 0) continue;
                        if (s.w == d.w && s.h == d.h)
                            SDL_BlitSurface(src, &s, out, &d);
                        else
                            SDL_SoftStretchLinear(src, &s, out, &d);
                    }
            }
            SDL_FreeSurface(src);
            return out;
        });
        if (!made.texture || made.width != w || made.height != h) return nullptr;
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        return &made;
    }

    // A pie of `amount` of a full turn over `box`, cut from the texture's `src` (or plain).
    void DrawRadial(const SDL_FRect& box, SDL_Texture* tex, SDL_FRect uv, Color c, float amount, int origin,
                    bool clockwise) {
        if (amount <= 0 || box.w <= 0 || box.h <= 0) return;
        static const float startAngles[4] = {-Pi / 2, 0, Pi / 2, Pi};  // bottom, right, top, left (y up)
        float start = startAngles[std::clamp(origin, 0, 3)];
        float sweep = amount * 2 * Pi * (clockwise ? -1.0f : 1.0f);
        float cx = box.x + box.w / 2, cy = box.y + box.h / 2, hw = box.w / 2, hh = box.h / 2;
        // The rectangle's edge is straight between corners, so the start, the corners passed
        // and the end make an exact fan.
        std::vector<float> angles{start};
        float cornerAngle = std::atan2(hh, hw);
        float corners[4] = {cornerAngle, Pi - cornerAngle, Pi + cornerAngle, 2 * Pi - cornerAngle};
        std::vector<float> passed;
        for (float k : corners)
            for (int turn = -2; turn <= 2; ++turn) {
                float a = k + turn * 2 * Pi;
                float t = (a - start) / sweep;
                if (t > 0 && t < 1) passed.push_back(t);
            }
        std::sort(passed.begin(), passed.end());
        for (float t : passed) angles.push_back(start + sweep * t);
        angles.push_back(start + sweep);
        SDL_Color vc{c.R8(), c.G8(), c.B8(), c.A8()};
        auto vertex = [&](float px, float py) {
            SDL_Vertex v;
            v.position = {px, py};
            v.color = vc;
            v.tex_coord = {uv.x + (px - box.x) / box.w * uv.w, uv.y + (py - box.y) / box.h * uv.h};
            return v;
        };
        std::vector<SDL_Vertex> verts{vertex(cx, cy)};
        for (float a : angles) {
            float ca = std::cos(a), sa = std::sin(a);
            float t = std::min(std::abs(ca) > 1e-6f ? hw / std::abs(ca) : 1e9f,
                               std::abs(sa) > 1e-6f ? hh / std::abs(sa) : 1e9f);
            verts.push_back(vertex(cx + ca * t, cy - sa * t));
        }
        std::vector<int> idx;
        for (size_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
        if (!measuring) {
            Flush();
            ++cost.calls;
            SDL_RenderGeometry(r, tex, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
        }
        Paint(box, amount);
    }

    void DrawImage(const Item& it) {
        const Image& img = *static_cast<const Image*>(it.c);
        Color col = img.color;
        const Sprite* sp = img.sprite.get();
        SDL_FRect box = it.dst;
        if (sp && img.preserveAspect) box = FitAspect(box, sp->PixelSize().x, sp->PixelSize().y);
        std::string shape = sp && sp->GetKind() == Sprite::Kind::Shape ? sp->Source() : "";
        bool plain = !sp || shape == "rect";
        bool sliced = shape == "rounded" || shape == "bar";

        const TextureCache::Entry* tex = nullptr;
        if (sp && !plain) {
            if (sp->GetKind() == Sprite::Kind::Emoji)
                tex = &Emoji(sp->Source(), std::max(box.w, box.h));
            else if (sp->GetKind() == Sprite::Kind::File)
                tex = &File(sp->Source());
            else
                tex = &ShapeTexture(*sp, box, 1.0f);
            if (!tex->texture) return;
            // Emoji glyphs are a little wider than tall; they never stretch.
            if (sp->GetKind() == Sprite::Kind::Emoji) box = FitAspect(box, float(tex->width), float(tex->height));
        }

        if (img.filled && img.fillMethod == Image::FillMethod::Radial360) {
            // The vertex colour multiplies the texture, so it tints a textured wedge too.
            SDL_Texture* t = tex ? tex->texture : nullptr;
            if (t) {
                SDL_SetTextureColorMod(t, 255, 255, 255);
                SDL_SetTextureAlphaMod(t, 255);
            }
            return DrawRadial(box, t, {0, 0, 1, 1}, col, img.fillAmount(), img.fillOrigin, img.fillClockwise);
        }

        float amount = img.filled ? img.fillAmount() : 1.0f;
        if (amount <= 0) return;
        SDL_FRect part = box;
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (img.filled && img.fillMethod == Image::FillMethod::Horizontal) {
            part.w = box.w * amount;
            if (img.fillOrigin == 1) {
                part.x = box.x + box.w - part.w;
                u0 = 1 - amount;
            } else {
                u1 = amount;
            }
        } else if (img.filled && img.fillMethod == Image::FillMethod::Vertical) {
            part.h = box.h * amount;
            if (img.fillOrigin == 1) {
                v1 = amount;
            } else {
                part.y = box.y + box.h - part.h;
                v0 = 1 - amount;
            }
        }
        if (plain) return FillRect(part, col);
        if (sliced) {
            // A filled bar shrinks as a pill rather than being cut, so its ends stay round.
            float corner = shape == "bar" ? std::min(part.w, part.h) / 2 : sp->CornerRadius();
            int radiusPx = shape == "bar" ? BarTextureRadius : std::max(1, int(std::lround(sp->CornerRadius() * rs)));
            return DrawSliced(part, corner, radiusPx, col);
        }
        Tint(tex->texture, col);
        SDL_Rect src{int(std::lround(u0 * tex->width)), int(std::lround(v0 * tex->height)),
                     std::max(1, int(std::lround((u1 - u0) * tex->width))),
                     std::max(1, int(std::lround((v1 - v0) * tex->height)))};
        if (!measuring) Copy(tex->texture, &src, part);
        Paint(part);
    }

    void DrawRun(const TextRun& run, float x, float y, float s, Color base, const Text* outlineOf) {
        if (run.kind == TextRun::Kind::Emoji) {
            float side = run.width * s;
            const auto& e = Emoji(run.text, side);
            if (!e.texture) return;
            SDL_FRect box = FitAspect({Snap(x), Snap(y), side, run.height * s}, float(e.width), float(e.height));
            SDL_SetTextureColorMod(e.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(e.texture, Color::Byte(base.a));
            if (!measuring) Copy(e.texture, nullptr, box);
            Paint(box);
            return;
        }
        Color col = run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * base.a} : base;
        if (outlineOf && outlineOf->outlineWidth > 0) {
            int opx = std::max(1, int(std::lround(outlineOf->outlineWidth * rs)));
            const auto& o = Glyphs(run, opx);
            if (o.texture) {
                float ow = opx / rs * s;
                Color oc = outlineOf->outlineColor;
                oc.a *= col.a;
                Tint(o.texture, oc);
                SDL_FRect d{Snap(x) - ow, Snap(y) - ow, o.width / rs * s, o.height / rs * s};
                if (!measuring) Copy(o.texture, nullptr, d);
                Paint(d);
            }
        }
        const auto& g = Glyphs(run, 0);
        if (!g.texture) return;
        Tint(g.texture, col);
        SDL_FRect d{Snap(x), Snap(y), g.width / rs * s, g.height / rs * s};
        if (!measuring) Copy(g.texture, nullptr, d);
        Paint(d);
    }

    void DrawText(const Item& it) {
        const Text& t = *static_cast<const Text*>(it.c);
        Vector2 laid = t.gameObject().RectSize();
        auto layout = TextLayout::Lay(TextRequest::From(t, laid.x, laid.y));
        float s = it.scale > 0 ? it.scale : 1.0f;
        Placement p = Place(*layout, it.dst.w / s, it.dst.h / s, t.alignment);
        float y = it.dst.y + p.top * s;
        for (size_t i = 0; i < layout->lines.size(); ++i) {
            const TextLine& line = layout->lines[i];
            float x = it.dst.x + p.left[i] * s;
            for (auto& run : line.runs)
                DrawRun(run, x + run.x * s, y + run.y * s, s, t.color, t.outline ? &t : nullptr);
            y += line.height * s;
        }
    }

    void DrawSprite(const Item& it) {
        const SpriteRenderer& sr = *static_cast<const SpriteRenderer*>(it.c);
        const Sprite& sp = *sr.sprite;
        SDL_FRect box = it.dst;
        auto flip = SDL_RendererFlip((it.flipX ? SDL_FLIP_HORIZONTAL : 0) | (it.flipY ? SDL_FLIP_VERTICAL : 0));
        const TextureCache::Entry* tex = nullptr;
        if (sp.GetKind() == Sprite::Kind::Emoji) {
            tex = &Emoji(sp.Source(), std::max(box.w, box.h));
            if (tex->texture) box = FitAspect(box, float(tex->width), float(tex->height));
        } else if (sp.GetKind() == Sprite::Kind::File) {
            tex = &File(sp.Source());
        } else if ((sp.Source() == "rounded" || sp.Source() == "bar") && it.angle == 0) {
            float corner = sp.Source() == "bar" ? std::min(box.w, box.h) / 2 : sp.CornerRadius() * it.scale;
            int radiusPx = sp.Source() == "bar" ? BarTextureRadius : std::max(1, int(std::lround(corner * rs)));
            return DrawSliced(box, corner, radiusPx, sr.color);
        } else {
            tex = &ShapeTexture(sp, box, it.scale);
        }
        if (!tex || !tex->texture) return;
        Tint(tex->texture, sr.color);
        if (!measuring) CopyTurned(tex->texture, box, it.angle, flip);
        Paint(box, 1.0f, it.angle);
    }

    void DrawTextMesh(const Item& it) {
        const TextMesh& tm = *static_cast<const TextMesh*>(it.c);
        TextRequest rq;
        rq.text = tm.text;
        rq.fontSize = std::max(1, int(std::lround(it.scale)));
        rq.bold = tm.bold;
        rq.wrap = false;
        auto layout = TextLayout::Lay(rq);
        float s = it.scale / rq.fontSize;
        float w = layout->width * s, h = layout->height * tm.lineSpacing * s;
        int a = static_cast<int>(tm.anchor);
        int row = a / 3, col = a % 3;
        float left = it.dst.x - (col == 0 ? 0 : col == 1 ? w / 2 : w);
        float y = it.dst.y - (row == 0 ? 0 : row == 1 ? h / 2 : h);
        for (auto& line : layout->lines) {
            float lw = line.width * s;
            float x = left + (tm.alignment == TextMesh::Alignment::Left     ? 0
                              : tm.alignment == TextMesh::Alignment::Center ? (w - lw) / 2
                                                                            : w - lw);
            for (auto& run : line.runs) DrawRun(run, x + run.x * s, y + run.y * s, s, tm.color, nullptr);
            y += line.height * tm.lineSpacing * s;
        }
    }

    // Particles sit at absolute positions: canvas pixels (y up) on UI objects, else world units
    // through the camera.
    void DrawParticles(const Item& it) {
        const ParticleSystem& ps = *static_cast<const ParticleSystem*>(it.c);
        bool canvas = ps.gameObject().IsUI();
        const Sprite* sp = ps.sprite.get();
        for (const Particle& p : ps.Particles()) {
            Vector2 c = canvas ? p.position : Camera::WorldToScreen(Vector3{p.position});
            float side = canvas ? p.size : p.size * it.scale;
            if (side <= 0 || p.color.a <= 0) continue;
            SDL_FRect box{c.x - side / 2, ScreenH - c.y - side / 2, side, side};
            const TextureCache::Entry* tex = nullptr;
            if (!sp || (sp->GetKind() == Sprite::Kind::Shape && sp->Source() == "rect"))
                tex = &Solid();
            else if (sp->GetKind() == Sprite::Kind::Emoji)
                tex = &Emoji(sp->Source(), side);
            else if (sp->GetKind() == Sprite::Kind::File)
                tex = &File(sp->Source());
            else
                tex = &ShapeTexture(*sp, box, 1.0f);
            if (!tex->texture) continue;
            if (sp && sp->GetKind() == Sprite::Kind::Emoji) box = FitAspect(box, float(tex->width), float(tex->height));
            Tint(tex->texture, p.color);
            if (!measuring) CopyTurned(tex->texture, box, -p.rotation, SDL_FLIP_NONE);
            Paint(box, 1.0f, -p.rotation);
        }
    }

    void DrawItem(const Item& it) {
        clipping = it.clipped;
        clipNow = it.clip;
        if (it.clipped && (it.clip.w <= 0 || it.clip.h <= 0)) return;
        if (patching && !measuring) {
            SDL_Rect cut = patchClip;
            if (it.clipped && !SDL_IntersectRect(&it.clip, &patchClip, &cut)) return;
            SetClip(&cut);
        } else if (it.clipped) {
            if (!measuring) SetClip(&it.clip);
        } else if (!measuring) {
            SetClip(nullptr);
        }
        if (it.kind == Item::Kind::Image)
            DrawImage(it);
        else if (it.kind == Item::Kind::Particles)
            DrawParticles(it);
        else if (it.kind == Item::Kind::Text)
            DrawText(it);
        else if (it.kind == Item::Kind::Sprite)
            DrawSprite(it);
        else
            DrawTextMesh(it);
        if (!measuring) ++cost.drawn;
    }

    void Clear() {
        SetClip(nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, clear.R8(), clear.G8(), clear.B8(), 255);
        ++cost.calls;
        SDL_RenderClear(r);
    }

    // Draws seq[from, to), over a clear when asked.
    void PaintRange(size_t from, size_t to, bool clearFirst) {
        if (clearFirst) {
            Clear();
            cost.fills += 1;
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        for (size_t i = from; i < to; ++i) DrawItem(*seq[i]);
        SetClip(nullptr);
        Flush();
    }

    void DrawWhole() { PaintRange(0, seq.size(), true); }

    // ---- the kept layer ------------------------------------------------------------------

    // Where a graphic of `it` may paint, found by running its drawing without drawing.
    Box Measure(const Item& it) {
        measuring = true;
        measured = {};
        DrawItem(it);
        measuring = false;
        clipping = false;
        return measured;
    }

    // Design pixels two boxes must stay apart for no output pixel to be shared: SDL rounds a
    // float box out to whole output pixels, and turns a box into a slightly larger one.
    float Pad() const {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(r, &sx, &sy);
        float s = std::max(std::min(sx, sy), MinRasterScale);
        return 2.0f + 2.0f / s;
    }

    int Age(uint64_t digest) const {
        auto found = ageOf.find(digest);
        return found == ageOf.end() ? 0 : found->second;
    }

    template <class F>
    void ForCells(const Box& b, float pad, F&& f) {
        if (!b.any) return;
        int c0 = std::clamp(int((b.x0 - pad) / ChangeCell), 0, ChangeCols - 1);
        int c1 = std::clamp(int((b.x1 + pad) / ChangeCell), 0, ChangeCols - 1);
        int r0 = std::clamp(int((b.y0 - pad) / ChangeCell), 0, ChangeRows - 1);
        int r1 = std::clamp(int((b.y1 + pad) / ChangeCell), 0, ChangeRows - 1);
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x) f(changedAt[size_t(y * ChangeCols + x)]);
    }
    bool ChangedLately(const Box& b, float pad) {
        bool lately = false;
        ForCells(b, pad, [&](int64_t at) { lately |= frameNo - at < LayerGrowFrames; });
        return lately;
    }

    // Finds each drawn graphic's box (measured once per look), how long it has looked the same,
    // and marks where something appeared, changed or left.
    void Observe(size_t start, float pad) {
        ++frameNo;
        // The first frame seen is where the renderer starts, not a change.
        bool first = changedAt.empty();
        if (first) changedAt.assign(size_t(ChangeCols * ChangeRows), frameNo - LayerGrowFrames);
        if (clear != lastClear) ageOf.clear();
        std::unordered_map<uint64_t, Box> nowBox;
        std::unordered_map<uint64_t, int> nowAge;
        nowBox.reserve(seq.size());
        nowAge.reserve(seq.size());
        boxes.assign(seq.size(), nullptr);
        for (size_t i = start; i < seq.size(); ++i) {
            auto [at, fresh] = nowBox.try_emplace(sums[i]);
            if (fresh) {
                auto known = boxOf.find(sums[i]);
                at->second = known != boxOf.end() ? known->second : Measure(*seq[i]);
                int age = Age(sums[i]) + 1;
                nowAge[sums[i]] = age;
                if (age == 1 && !first) ForCells(at->second, pad, [&](int64_t& when) { when = frameNo; });
            }
            boxes[i] = &at->second;
        }
        for (auto& [digest, box] : boxOf)
            if (!nowBox.count(digest)) ForCells(box, pad, [&](int64_t& when) { when = frameNo; });
        boxOf.swap(nowBox);
        ageOf.swap(nowAge);
        lastClear = clear;
    }

    // Takes this frame's graphics from the layer where its kept ones come in order, none of them
    // over a graphic drawn live before it.
    bool MatchLayer(size_t start, float pad) {
        fromLayer.assign(seq.size(), 0);
        size_t k = 0;
        for (size_t i = start; i < seq.size() && k < layerKept.size(); ++i)
            if (sums[i] == layerKept[k]) {
                fromLayer[i] = 1;
                ++k;
            }
        if (k != layerKept.size()) return false;
        std::vector<const Box*> live;
        for (size_t i = start; i < seq.size(); ++i) {
            if (!fromLayer[i]) {
                if (boxes[i]->any) live.push_back(boxes[i]);
                continue;
            }
            for (const Box* l : live)
                if (l->Meets(*boxes[i], pad)) return false;
        }
        return true;
    }

    // The graphics worth keeping: each that looked the same last frame and lies over none that
    // is drawn live before it. Above the first live one only where nothing changed for a while:
    // a piece resting a moment in a cascade falls again, and would throw the layer away. Where
    // the layer can be repainted in part, also once it has itself stood still that long: a bar of
    // the HUD beside a counting score stays, and a piece that moves on costs a small repaint.
    std::vector<uint8_t> SelectKept(size_t start, float pad, float& painted) {
        std::vector<uint8_t> keep(seq.size(), 0);
        std::vector<const Box*> live;
        painted = covered ? 0.0f : 1.0f;
        for (size_t i = start; i < seq.size(); ++i) {
            const Box& b = *boxes[i];
            bool ok = Age(sums[i]) >= 2 &&
                      (live.empty() || (gpu && Age(sums[i]) >= LayerGrowFrames) || !ChangedLately(b, pad));
            for (size_t l = 0; ok && l < live.size(); ++l) ok = !live[l]->Meets(b, pad);
            if (ok) {
                keep[i] = 1;
                painted += AreaOf(*seq[i]);
            } else if (b.any) {
                live.push_back(&b);
            }
        }
        return keep;
    }

    // How design pixels reach the output: SDL's logical size where one is set (with bars
    // beside the design when the aspects differ), else the scale alone.
    struct Transform {
        int lw = 0, lh = 0, ow = 0, oh = 0;
        float sx = 1, sy = 1;
        bool operator==(const Transform&) const = default;
    };
    Transform CurrentTransform() const {
        Transform t;
        SDL_RenderGetLogicalSize(r, &t.lw, &t.lh);
        SDL_RenderGetScale(r, &t.sx, &t.sy);
        SDL_GetRendererOutputSize(r, &t.ow, &t.oh);
        return t;
    }
    Transform layerTransform;

    // Paints the clear and the kept graphics into the layer, placed in it exactly as the window
    // places them (bars included); false when the target cannot draw into a texture.
    bool BuildLayer(const std::vector<uint8_t>& keep, const Transform& t) {
        if (t.ow <= 0 || t.oh <= 0) return false;
        if (!layer || t.ow != layerW || t.oh != layerH) {
            DropLayer();
            layer = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.ow, t.oh);
            if (!layer) return false;
            SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(layer, SDL_ScaleModeNearest);
            layerW = t.ow;
            layerH = t.oh;
        }
        Flush();
        clipKnown = false;  // each target keeps its own clip
        if (SDL_SetRenderTarget(r, layer) != 0) {
            DropLayer();
            return false;
        }
        // The texture has the output's size, so the same logical size gives the same viewport.
        if (t.lw > 0 && t.lh > 0)
            SDL_RenderSetLogicalSize(r, t.lw, t.lh);
        else
            SDL_RenderSetScale(r, t.sx, t.sy);
        Clear();
        cost.fills += 1;
        layerKept.clear();
        layerKeptBoxes.clear();
        for (size_t i = 0; i < seq.size(); ++i)
            if (keep[i]) {
                DrawItem(*seq[i]);
                layerKept.push_back(sums[i]);
                layerKeptBoxes.push_back(*boxes[i]);
            }
        SetClip(nullptr);
        Flush();
        cost.layerPainted = true;
        SDL_SetRenderTarget(r, nullptr);
        clipKnown = false;
        layerTransform = t;
        layerClear = clear;
        return true;
    }

    // Brings the kept layer from what it holds to `keep` by repainting it only where the two
    // differ: the graphics both hold must come in the same order, and what differs must be a
    // small part of the screen. Each changed place is cleared and every graphic of `keep` that
    // reaches it drawn again, in order, cut to it. Only on a GPU target; false: build it whole.
    bool PatchLayer(const std::vector<uint8_t>& keep, const Transform& t, float pad) {
        if (!gpu || !layer || t != layerTransform || clear != layerClear) return false;
        std::vector<LayerEntry> before, now;
        for (size_t k = 0; k < layerKept.size(); ++k) before.push_back({layerKept[k], layerKeptBoxes[k]});
        for (size_t i = 0; i < seq.size(); ++i)
            if (keep[i]) now.push_back({sums[i], *boxes[i]});
        auto planned = PlanLayerPatch(
            before, now, pad, {Renderer::DesignWidth, Renderer::DesignHeight, LayerPatchMaxFills, LayerPatchMaxPlaces});
        if (!planned) return false;
        const std::vector<SDL_Rect>& places = *planned;
        Flush();
        clipKnown = false;
        if (SDL_SetRenderTarget(r, layer) != 0) return false;
        if (t.lw > 0 && t.lh > 0)
            SDL_RenderSetLogicalSize(r, t.lw, t.lh);
        else
            SDL_RenderSetScale(r, t.sx, t.sy);
        for (const SDL_Rect& place : places) {
            Box at;
            at.Add(float(place.x), float(place.y), float(place.x + place.w), float(place.y + place.h));
            SetClip(&place);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, clear.R8(), clear.G8(), clear.B8(), 255);
            // Wider than the place: the clip, rounded out to whole output pixels, cuts it.
            SDL_Rect wider{place.x - 2, place.y - 2, place.w + 4, place.h + 4};
            ++cost.calls;
            SDL_RenderFillRect(r, &wider);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            cost.fills += float(place.w) * float(place.h) / ScreenArea;
            patching = true;
            patchClip = place;
            for (size_t i = 0; i < seq.size(); ++i)
                if (keep[i] && boxes[i]->Meets(at, pad)) DrawItem(*seq[i]);
            patching = false;
        }
        SetClip(nullptr);
        Flush();
        SDL_SetRenderTarget(r, nullptr);
        clipKnown = false;
        layerKept.clear();
        layerKeptBoxes.clear();
        for (const LayerEntry& e : now) {
            layerKept.push_back(e.digest);
            layerKeptBoxes.push_back(e.box);
        }
        cost.layerPatched = true;
        return true;
    }

    // The layer over the whole output, pixel for pixel: it paints the bars too, so nothing of
    // an earlier frame is left in the back buffer.
    void CopyLayer(const Transform& t) {
        SetClip(nullptr);
        Flush();
        SDL_FRect dst{0, 0, layerW / t.sx, layerH / t.sy};
        if (t.lw > 0 && t.lh > 0) {
            SDL_RenderSetLogicalSize(r, layerW, layerH);
            dst = {0, 0, float(layerW), float(layerH)};
        }
        ++cost.calls;
        SDL_RenderCopyF(r, layer, nullptr, &dst);
        if (t.lw > 0 && t.lh > 0) SDL_RenderSetLogicalSize(r, t.lw, t.lh);
        cost.fills += 1;  // the whole design area, whatever the texture's pixel size
        cost.fromLayer += int(layerKept.size());
    }

    void DrawLayered() {
        size_t start = covered ? coverFrom : 0;
        Transform t = CurrentTransform();
        float pad = Pad();
        Observe(start, pad);
        bool holds =
            layer && !layerKept.empty() && clear == layerClear && t == layerTransform && MatchLayer(start, pad);
        if (!holds) fromLayer.assign(seq.size(), 0);
        // A layer that no longer holds is kept a moment: it may be repainted where it changed.
        if (!holds && (!gpu || layerBroken)) DropLayer();
        if (!layerBroken) {
            float painted = 0;
            std::vector<uint8_t> keep = SelectKept(start, pad, painted);
            bool build = !holds && painted >= LayerMinFills;
            if (holds) {
                // Graphics that have stayed still beside the live ones for a while join the layer.
                float gain = 0;
                for (size_t i = start; i < seq.size(); ++i)
                    if (keep[i] && !fromLayer[i] && Age(sums[i]) >= LayerGrowFrames) gain += AreaOf(*seq[i]);
                build = gain >= LayerGrowMinFills;
            }
            if (build && PatchLayer(keep, t, pad)) {
                fromLayer = keep;
                holds = true;
            } else if (build) {
                if (!holds) DropLayer();
                if (BuildLayer(keep, t)) {
                    fromLayer = keep;
                    holds = true;
                } else {
                    layerBroken = true;
                    holds = false;
                }
            }
        }
        if (!holds && layer) DropLayer();
        cost.hidden = int(start);
        if (holds) {
            // The opaque layer paints every pixel of the back buffer, as a clear would.
            CopyLayer(t);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            for (size_t i = start; i < seq.size(); ++i)
                if (!fromLayer[i]) DrawItem(*seq[i]);
            SetClip(nullptr);
            Flush();
        } else {
            PaintRange(start, seq.size(), true);
        }
    }

    void Draw(Renderer::DrawMode mode) {
        cost = {};
        cost.underOpaque = underOpaque;
        clipKnown = false;  // whoever drew before may have left any clip
        if (mode == Renderer::DrawMode::Layered)
            DrawLayered();
        else
            DrawWhole();
    }
};

Renderer::Renderer(SDL_Renderer* target) : impl_(std::make_unique<Impl>(target)) { FontCache::Ensure(); }
Renderer::~Renderer() = default;

uint64_t Renderer::Prepare(Engine& engine) { return impl_->Prepare(engine); }
void Renderer::Draw(DrawMode mode) { impl_->Draw(mode); }
const Renderer::FrameCost& Renderer::LastFrameCost() const { return impl_->cost; }
bool Renderer::Batching() const { return impl_->batching; }
void Renderer::SetBatching(bool on) { impl_->batching = on; }
void Renderer::SetCulling(bool on) { impl_->culling = on; }
void Renderer::SetRasterScale(float scale) {
    float s = std::clamp(std::isfinite(scale) ? scale : 1.0f, MinRasterScale, MaxRasterScale);
    // Quarter steps: a window dragged by a pixel should not re-rasterise every text.
    s = std::max(MinRasterScale, std::round(s * 4) / 4);
    if (s != impl_->rs) {
        impl_->cache.Clear();
        impl_->Forget();
    }
    impl_->rs = s;
}
size_t Renderer::CachedTextures() const { return impl_->cache.Size(); }

bool Renderer::SoftwareScreenshot(Engine& engine, const std::string& path) {
    // One software target for the whole process: its textures outlive single screenshots, so
    // a script taking many pays for the text once.
    struct Target {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* sdl = nullptr;
        std::unique_ptr<Renderer> renderer;
    };
    static Target* target = nullptr;
    if (!target) {
        if (!FontCache::Ensure()) return false;
        auto* t = new Target;
        t->surface = SDL_CreateRGBSurfaceWithFormat(0, DesignWidth, DesignHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        t->sdl = t->surface ? SDL_CreateSoftwareRenderer(t->surface) : nullptr;
        if (!t->sdl) {
            Log::Error(std::string("Screenshot: no software renderer: ") + SDL_GetError());
            if (t->surface) SDL_FreeSurface(t->surface);
            delete t;
            return false;
        }
        t->renderer = std::make_unique<Renderer>(t->sdl);
        target = t;
    }
    target->renderer->Prepare(engine);
    target->renderer->Draw();
    SDL_RenderFlush(target->sdl);
    if (!ImageLibrary::SavePng(target->surface, path)) {
        Log::Error("Screenshot: cannot write " + path + ": " + ImageLibrary::LastError());
        return false;
    }
    return true;
}

Vector2 Renderer::MeasureText(const Text& text, float width) {
    TextRequest rq = TextRequest::From(text, width, 0);
    rq.bestFit = false;
    auto l = TextLayout::Lay(rq);
    return {l->width, l->height};
}

std::shared_ptr<const LaidOutText> Renderer::LayoutOf(const Text& text) {
    Vector2 laid = text.gameObject().RectSize();
    return TextLayout::Lay(TextRequest::From(text, laid.x, laid.y));
}

std::vector<Renderer::DrawnGraphic> Renderer::DrawnUi(Engine& engine) {
    Impl impl(nullptr);
    impl.Prepare(engine);
    auto toRect = [](const SDL_FRect& f) { return Rect{f.x, f.y, f.w, f.h}; };
    std::vector<DrawnGraphic> out;
    for (auto& b : impl.batches)
        for (auto& it : b.items) {
            if (it.kind != Item::Kind::Image && it.kind != Item::Kind::Text) continue;
            DrawnGraphic g;
            g.graphic = static_cast<const Graphic*>(it.c);
            g.box = toRect(it.dst);
            g.ink = g.box;
            g.clipped = it.clipped;
            g.clip = {float(it.clip.x), float(it.clip.y), float(it.clip.w), float(it.clip.h)};
            if (it.kind == Item::Kind::Text) {
                const Text& t = *static_cast<const Text*>(it.c);
                g.isText = true;
                Vector2 laid = t.gameObject().RectSize();
                auto layout = TextLayout::Lay(TextRequest::From(t, laid.x, laid.y));
                float s = it.scale > 0 ? it.scale : 1.0f;
                Placement p = Place(*layout, it.dst.w / s, it.dst.h / s, t.alignment);
                float x0 = 1e9f, x1 = -1e9f;
                int biggest = 0;
                for (size_t i = 0; i < layout->lines.size(); ++i) {
                    const TextLine& line = layout->lines[i];
                    if (line.width <= 0) continue;
                    x0 = std::min(x0, p.left[i]);
                    x1 = std::max(x1, p.left[i] + line.width);
                    for (auto& run : line.runs)
                        if (!run.text.empty() && run.text.find_first_not_of(" ") != std::string::npos)
                            biggest = std::max(biggest, run.size);
                }
                if (x1 < x0) x0 = x1 = 0;
                g.ink = {it.dst.x + x0 * s, it.dst.y + p.top * s, (x1 - x0) * s, layout->height * s};
                g.drawnFontSize = biggest * s;
                g.laidOut = {layout->width, layout->height};
                g.rectSize = laid;
            }
            out.push_back(g);
        }
    return out;
}

bool Renderer::LocateText(const Text& text, std::string_view fragment, Rect& out) {
    std::string visible = text.VisibleText();
    size_t at = fragment.empty() ? std::string::npos : visible.find(fragment);
    if (at == std::string::npos) return false;
    size_t end = at + fragment.size();
    auto layout = LayoutOf(text);
    Rect world = text.gameObject().WorldRect();
    Vector2 laid = text.gameObject().RectSize();
    float s = laid.y > 0 ? world.height / laid.y : 1.0f;
    SDL_FRect box = ToScreen(world);
    Placement p = Place(*layout, box.w / s, box.h / s, text.alignment);
    float y = p.top;
    for (size_t i = 0; i < layout->lines.size(); ++i) {
        const TextLine& line = layout->lines[i];
        bool found = false;
        float x0 = 1e9f, x1 = -1e9f;
        for (auto& run : line.runs) {
            if (run.visibleEnd <= at || run.visibleBegin >= end) continue;
            found = true;
            float a = run.x, b = run.x + run.width;
            if (run.kind == TextRun::Kind::Glyphs && !FontCache::RightToLeft(run.face)) {
                // Measure the part of the run before and up to the fragment's ends.
                TTF_Font* f = FontCache::Get(run.face, run.size, run.bold, run.italic);
                auto measure = [&](size_t bytes) {
                    int w = 0, h = 0;
                    std::string prefix = run.text.substr(0, std::min(bytes, run.text.size()));
                    if (f && !prefix.empty()) TTF_SizeUTF8(f, prefix.c_str(), &w, &h);
                    return float(w);
                };
                if (at > run.visibleBegin) a = run.x + measure(at - run.visibleBegin);
                if (end < run.visibleEnd) b = run.x + measure(end - run.visibleBegin);
            }
            x0 = std::min(x0, a);
            x1 = std::max(x1, b);
        }
        if (found) {
            float left = box.x + (p.left[i] + x0) * s, top = box.y + y * s;
            float w = (x1 - x0) * s, h = line.height * s;
            out = {left, ScreenH - (top + h), w, h};
            return true;
        }
        y += line.height;
    }
    return false;
}

}  // namespace platform
