#include "platform/render/ShapeRaster.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <string>

#include "platform/render/FontCache.h"

using namespace platform;

namespace {

std::string Utf8(uint32_t cp) {
    std::string s;
    s += char(0xF0 | (cp >> 18));
    s += char(0x80 | ((cp >> 12) & 0x3F));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
    return s;
}

}  // namespace

// The colour font's glyphs are large bitmaps; the caller keeps the texture, so the font must not
// keep its own copy of each emoji it drew.
TEST(ShapeRaster, DrawnEmojiLeaveNoCopiesBehind) {
    if (!FontCache::Emoji()) GTEST_SKIP() << "no colour emoji font on this machine";
    constexpr int Faces = 40;  // U+1F600 onwards: smileys, each its own glyph
    SDL_Surface* first = ShapeRaster::Emoji(Utf8(0x1F600), 64);
    ASSERT_NE(first, nullptr);
    SDL_FreeSurface(first);
    size_t before = mallinfo2().uordblks;
    for (int i = 1; i <= Faces; ++i) {
        SDL_Surface* s = ShapeRaster::Emoji(Utf8(0x1F600 + i), 64);
        ASSERT_NE(s, nullptr) << i;
        SDL_FreeSurface(s);
    }
    size_t after = mallinfo2().uordblks;
    size_t grown = after > before ? after - before : 0;
    // One kept bitmap is about 70 KB; forty would be near 3 MB.
    EXPECT_LT(grown, size_t(512 * 1024));
}
