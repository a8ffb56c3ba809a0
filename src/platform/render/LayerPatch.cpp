/*
 * Compares two lists of graphics by digest and turns the differences into rectangles to repaint.
 * Graphics are first matched by count, then those left over on either side give boxes, which are
 * padded, clamped and joined. The limits are checked last, on the joined rectangles.
 */
#include "platform/render/LayerPatch.h"

#include <cmath>
#include <unordered_map>

namespace platform {

std::optional<std::vector<SDL_Rect>> PlanLayerPatch(const std::vector<LayerEntry>& before,
                                                    const std::vector<LayerEntry>& after, float pad,
                                                    const LayerPatchLimits& limits) {
    // How many of each graphic both hold; the first that many of each, in order, are shared.
    std::unordered_map<uint64_t, int> inBefore, inBoth;
    for (const LayerEntry& e : before) ++inBefore[e.digest];
    for (const LayerEntry& e : after)
        if (auto f = inBefore.find(e.digest); f != inBefore.end() && f->second > 0) {
            // Duplicates match one for one: A A B against A B B shares one A and one B, and leaves
            // an A and a B as changed.
            --f->second;
            ++inBoth[e.digest];
        }
    std::vector<Box> changed;
    auto split = [&](const std::vector<LayerEntry>& list) {
        std::vector<uint64_t> shared;
        std::unordered_map<uint64_t, int> left = inBoth;
        for (const LayerEntry& e : list) {
            auto f = left.find(e.digest);
            if (f != left.end() && f->second > 0) {
                --f->second;
                shared.push_back(e.digest);
            } else if (e.box.any) {
                changed.push_back(e.box);
            }
        }
        return shared;
    };
    // If shared graphics changed order, overlaps between them could look different outside every
    // changed box, so a patch would miss them.
    if (split(before) != split(after)) return std::nullopt;
    std::vector<SDL_Rect> places;
    int reach = int(std::ceil(pad));
    for (const Box& b : changed) {
        int x0 = std::max(-reach, int(std::floor(b.x0 - pad))), y0 = std::max(-reach, int(std::floor(b.y0 - pad)));
        int x1 = std::min(limits.width + reach, int(std::ceil(b.x1 + pad)));
        int y1 = std::min(limits.height + reach, int(std::ceil(b.y1 + pad)));
        if (x1 > x0 && y1 > y0) places.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    for (bool joined = true; joined;) {
        // A join leaves both loops and starts again, since the larger rectangle may now meet one
        // already passed; each join removes a place, so this ends.
        joined = false;
        for (size_t a = 0; a < places.size() && !joined; ++a)
            for (size_t b = a + 1; b < places.size() && !joined; ++b)
                if (SDL_HasIntersection(&places[a], &places[b])) {
                    SDL_UnionRect(&places[a], &places[b], &places[a]);
                    places.erase(places.begin() + long(b));
                    joined = true;
                }
    }
    // Joined places no longer overlap, so no pixel is counted twice. An empty list means nothing
    // needs repainting.
    float area = 0, screen = float(limits.width) * float(limits.height);
    for (const SDL_Rect& p : places) area += float(p.w) * float(p.h) / screen;
    if (area > limits.maxScreens || places.size() > limits.maxPlaces) return std::nullopt;
    return places;
}

}  // namespace platform
