// ShapeRaster: the pixels of the procedural sprites (rounded panels, circles, rings, bars,
// gradients) and the emoji glyphs, as white (or colour, for emoji) surfaces the renderer tints.
// Edges are anti-aliased by coverage. It makes surfaces only; caching is the caller's.
#pragma once
#include <string>

struct SDL_Surface;

namespace platform {

class ShapeRaster {
public:
    // A square of side 2r + 2 whose corners are quarter circles of radius r: drawn nine-sliced,
    // the middle two pixels stretch.
    static SDL_Surface* RoundedCorners(int radius);
    static SDL_Surface* Circle(int diameter);
    // A ring whose stroke is `thickness` of `diameter` pixels.
    static SDL_Surface* Ring(int diameter, float thickness);
    // Top to bottom: white to a darker grey, for shaded panels and skies.
    static SDL_Surface* Gradient(int height);
    static SDL_Surface* Solid();
    // The emoji sequence from the colour emoji font, shrunk by area averaging to fit `side`
    // pixels (the font only has one bitmap size). nullptr when the font cannot draw it.
    static SDL_Surface* Emoji(const std::string& utf8, int side);
    // The bucket an emoji or circle of `pixels` is rasterised at; few sizes keep the cache small.
    static int Bucket(float pixels);
};

}  // namespace platform
