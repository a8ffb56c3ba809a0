#include "platform/render/ShapeRaster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/FontCache.h"

namespace platform {
namespace {

constexpr int MaxSide = 1024;
constexpr float GradientBottomShade = 0.62f;
constexpr int Buckets[] = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512};

SDL_Surface* NewSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
}

// Fills a white surface whose alpha is the coverage `f(x, y)` returns for pixel centres.
template <class F>
SDL_Surface* Coverage(int w, int h, F f) {
    SDL_Surface* s = NewSurface(w, h);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            float a = std::clamp(f(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            row[x] = (uint32_t(std::lround(a * 255)) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

// Area-averaged shrink with premultiplied alpha, so edges do not gain dark fringes.
SDL_Surface* Shrink(SDL_Surface* src, int w, int h) {
    SDL_Surface* in = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!in) return nullptr;
    SDL_Surface* out = NewSurface(w, h);
    if (!out) {
        SDL_FreeSurface(in);
        return nullptr;
    }
    SDL_LockSurface(in);
    SDL_LockSurface(out);
    float sx = float(in->w) / w, sy = float(in->h) / h;
    // Every row of the output reads the same columns, and a source alpha is one of 256 weights.
    std::vector<int> columnStart(w), columnEnd(w);
    for (int x = 0; x < w; ++x) {
        columnStart[x] = int(x * sx);
        columnEnd[x] = std::max(columnStart[x] + 1, std::min(in->w, int(std::ceil((x + 1) * sx))));
    }
    double weight[256];
    for (int i = 0; i < 256; ++i) weight[i] = i / 255.0;
    for (int y = 0; y < h; ++y) {
        int y0 = int(y * sy), y1 = std::max(y0 + 1, std::min(in->h, int(std::ceil((y + 1) * sy))));
        auto* orow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            int x0 = columnStart[x], x1 = columnEnd[x];
            double a = 0, r = 0, g = 0, b = 0;
            for (int yy = y0; yy < y1; ++yy) {
                auto* irow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in->pixels) + yy * in->pitch);
                for (int xx = x0; xx < x1; ++xx) {
                    uint32_t p = irow[xx];
                    // A clear pixel adds nothing but its count.
                    if ((p >> 24) == 0) continue;
                    double pa = weight[p >> 24];
                    a += pa;
                    r += ((p >> 16) & 0xFF) * pa;
                    g += ((p >> 8) & 0xFF) * pa;
                    b += (p & 0xFF) * pa;
                }
            }
            int n = (y1 - y0) * (x1 - x0);
            uint32_t pixel = 0;
            if (a > 0) {
                auto ch = [&](double v) { return uint32_t(std::clamp(std::lround(v / a), 0L, 255L)); };
                pixel = (uint32_t(std::lround(a / n * 255)) << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
            }
            orow[x] = pixel;
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(in);
    SDL_FreeSurface(in);
    return out;
}

}  // namespace

SDL_Surface* ShapeRaster::RoundedCorners(int radius) {
    int r = std::clamp(radius, 1, MaxSide / 2);
    int side = 2 * r + 2;
    float half = side / 2.0f;
    return Coverage(side, side, [&](float x, float y) {
        // Signed distance to a rounded square of corner radius r, in pixels.
        float qx = std::max(std::abs(x - half) - (half - r), 0.0f);
        float qy = std::max(std::abs(y - half) - (half - r), 0.0f);
        float d = std::sqrt(qx * qx + qy * qy) - r;
        return 0.5f - d;
    });
}

SDL_Surface* ShapeRaster::Circle(int diameter) {
    int d = std::clamp(diameter, 2, MaxSide);
    float c = d / 2.0f;
    return Coverage(d, d, [&](float x, float y) { return c - std::hypot(x - c, y - c) + 0.5f; });
}

SDL_Surface* ShapeRaster::Ring(int diameter, float thickness) {
    int d = std::clamp(diameter, 2, MaxSide);
    float c = d / 2.0f;
    float t = std::clamp(thickness, 1.0f, c);
    return Coverage(d, d, [&](float x, float y) {
        float dist = std::hypot(x - c, y - c);
        float outer = c - dist;
        float inner = dist - (c - t);
        return std::min(outer, inner) + 0.5f;
    });
}

SDL_Surface* ShapeRaster::Gradient(int height) {
    int h = std::clamp(height, 2, MaxSide);
    SDL_Surface* s = NewSurface(1, h);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        float t = float(y) / float(h - 1);
        auto v = uint32_t(std::lround((1.0f - t * (1.0f - GradientBottomShade)) * 255));
        *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch) = 0xFF000000u | (v << 16) | (v << 8) | v;
    }
    SDL_UnlockSurface(s);
    return s;
}

SDL_Surface* ShapeRaster::Solid() {
    SDL_Surface* s = NewSurface(4, 4);
    if (s) SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    return s;
}

SDL_Surface* ShapeRaster::Emoji(const std::string& utf8, int side) {
    TTF_Font* font = FontCache::Emoji();
    if (!font || utf8.empty()) return nullptr;
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    // SDL_ttf keeps every glyph it drew, here a colour bitmap of some 70 KB that the caller's
    // texture already holds: up to 256 of them would stay. Setting the hinting again is the
    // one way it offers to let them go.
    TTF_SetFontHinting(font, TTF_GetFontHinting(font));
    if (!glyph) return nullptr;
    // A sequence the font lacks comes back as several glyphs side by side; keep its proportions.
    int s = std::clamp(side, 1, MaxSide);
    float scale = std::min(float(s) / glyph->w, float(s) / glyph->h);
    if (scale >= 1.0f) return glyph;
    int w = std::max(1, int(std::lround(glyph->w * scale))), h = std::max(1, int(std::lround(glyph->h * scale)));
    SDL_Surface* out = Shrink(glyph, w, h);
    SDL_FreeSurface(glyph);
    return out;
}

int ShapeRaster::Bucket(float pixels) {
    for (int b : Buckets)
        if (b >= pixels) return b;
    return Buckets[std::size(Buckets) - 1];
}

}  // namespace platform
