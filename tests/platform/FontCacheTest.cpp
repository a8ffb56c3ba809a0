/*
 * Checks that a font shared by many requests still behaves like one opened for a single request.
 * Ask chooses the plain or the outlined lookup, and Draw turns a request into measurements and
 * pixels that can be compared as a whole. One test compares such results, the other the returned
 * pointers. The cache belongs to the process, so both tests close all fonts before relying on what
 * is open.
 */
#include "platform/render/FontCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Request {
    FontFace face;
    int size;
    bool bold;
    bool italic;
    int outline;
};

// Everything a caller reads from a font, and the pixels it draws.
struct Drawn {
    int height = 0, ascent = 0, lineSkip = 0, width = 0;
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    bool operator==(const Drawn&) const = default;
};

constexpr const char* Sample = "Veltrana Остров 42!";

TTF_Font* Ask(const Request& r) {
    return r.outline > 0 ? FontCache::GetOutlined(r.face, r.size, r.bold, r.italic, r.outline)
                         : FontCache::Get(r.face, r.size, r.bold, r.italic);
}

Drawn Draw(const Request& r) {
    Drawn d;
    TTF_Font* f = Ask(r);
    // An empty Drawn stands for failure; the ASSERT on pixels in the test catches it.
    if (!f) return d;
    d.height = TTF_FontHeight(f);
    d.ascent = TTF_FontAscent(f);
    d.lineSkip = TTF_FontLineSkip(f);
    int h = 0;
    TTF_SizeUTF8(f, Sample, &d.width, &h);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, Sample, SDL_Color{255, 255, 255, 255});
    if (!s) return d;
    d.w = s->w;
    d.h = s->h;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Copies only the visible part of a row, four bytes a pixel. The pitch can be wider, and
        // padding bytes with chance contents would make equal pictures differ.
        auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        d.pixels.insert(d.pixels.end(), row, row + s->w * 4);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return d;
}

}  // namespace

// The sizes, styles and outlines of one file share a font: each request must come out as a font
// opened for it alone would draw it, whatever was asked before.
TEST(FontCache, EveryRequestDrawsAsAFreshFontWhateverWasAskedBefore) {
    const std::vector<Request> requests = {
        {FontFace::Latin, 20, false, false, 0}, {FontFace::Latin, 55, true, false, 0},
        {FontFace::Latin, 55, true, false, 3},  {FontFace::Latin, 12, true, false, 1},
        {FontFace::Latin, 20, false, true, 0},  {FontFace::Latin, 110, true, false, 0},
        {FontFace::Latin, 2, false, false, 0},  // clamped to the smallest size
    };
    ASSERT_TRUE(FontCache::Ensure());
    std::vector<Drawn> fresh;
    for (const Request& r : requests) {
        // Closing everything first makes this drawing the reference: no earlier request can have
        // left a size, style or outline behind.
        FontCache::CloseAll();
        fresh.push_back(Draw(r));
        ASSERT_FALSE(fresh.back().pixels.empty()) << "size " << r.size;
    }
    FontCache::CloseAll();
    // Forward, then backward: every request follows a different one.
    for (size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(Draw(requests[i]), fresh[i]) << "request " << i;
    for (size_t i = requests.size(); i-- > 0;) EXPECT_EQ(Draw(requests[i]), fresh[i]) << "request " << i << " again";
}

TEST(FontCache, SizesAndOutlinesOfOneFileShareOneFont) {
    ASSERT_TRUE(FontCache::Ensure());
    FontCache::CloseAll();
    TTF_Font* small = FontCache::Get(FontFace::Latin, 14, false, false);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(FontCache::Get(FontFace::Latin, 40, false, false), small);
    EXPECT_EQ(FontCache::GetOutlined(FontFace::Latin, 40, false, false, 2), small);
    // The outline is a setting of the shared font, so a later Get must put it back to 0. A caller
    // therefore has to finish with the pointer before asking for another variant.
    EXPECT_EQ(TTF_GetFontOutline(small), 2);
    EXPECT_EQ(FontCache::Get(FontFace::Latin, 14, false, false), small);
    EXPECT_EQ(TTF_GetFontOutline(small), 0);
}
