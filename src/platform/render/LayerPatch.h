// What the renderer knows of where a graphic paints, and how a kept layer of graphics is brought
// from what it holds to a new list by repainting only where the two differ.
#pragma once
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The design pixels (y down) a graphic may touch; empty when it paints nothing.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    void Add(float a0, float b0, float a1, float b1) {
        if (!any) {
            *this = {a0, b0, a1, b1, true};
            return;
        }
        x0 = std::min(x0, a0);
        y0 = std::min(y0, b0);
        x1 = std::max(x1, a1);
        y1 = std::max(y1, b1);
    }
    // True when the two may share a pixel once each grows by `pad` on every side.
    bool Meets(const Box& o, float pad) const {
        return any && o.any && x0 - pad < o.x1 + pad && o.x0 - pad < x1 + pad && y0 - pad < o.y1 + pad &&
               o.y0 - pad < y1 + pad;
    }
};

// One graphic of a kept layer: its digest (two graphics with one digest paint the same pixels)
// and its box.
struct LayerEntry {
    uint64_t digest = 0;
    Box box;
};

struct LayerPatchLimits {
    int width = 0, height = 0;  // the screen, design pixels
    float maxScreens = 0;       // the places may add up to this share of the screen at most
    size_t maxPlaces = 0;
};

// The places (design pixels, y down, whole pixels) to repaint so that a layer painted with
// `before` in order becomes one painted with `after`: around every graphic only one of them
// holds, grown by `pad` (past the screen's edges by as much, so that a clip rounded to output
// pixels still reaches the last column), overlapping ones joined. Nothing when the graphics both
// hold come in another order, or the places are too large or too many: paint it whole then.
std::optional<std::vector<SDL_Rect>> PlanLayerPatch(const std::vector<LayerEntry>& before,
                                                    const std::vector<LayerEntry>& after, float pad,
                                                    const LayerPatchLimits& limits);

}  // namespace platform
