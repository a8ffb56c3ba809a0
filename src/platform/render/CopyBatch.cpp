/*
 * Collects consecutive copies as four vertices and six indices each, and sends them when the
 * texture changes or Flush is called.
 */
#include "platform/render/CopyBatch.h"

namespace platform {

bool CopyBatch::Add(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    // Flush must run before texture_ is replaced, since it draws with the old one; with nothing
    // waiting it returns false, so a first Add reports no draw call.
    bool sent = texture != texture_ && Flush();
    texture_ = texture;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (src) {
        u0 = float(src->x) / float(w);
        v0 = float(src->y) / float(h);
        u1 = float(src->x + src->w) / float(w);
        v1 = float(src->y + src->h) / float(h);
    }
    SDL_Color c{r, g, b, a};
    float x1 = dst.x + dst.w, y1 = dst.y + dst.h;
    int base = int(vertices_.size());
    vertices_.push_back({{dst.x, dst.y}, c, {u0, v0}});
    vertices_.push_back({{x1, dst.y}, c, {u1, v0}});
    vertices_.push_back({{dst.x, y1}, c, {u0, v1}});
    vertices_.push_back({{x1, y1}, c, {u1, v1}});
    // The corners run top left, top right, bottom left, bottom right; a second copy has base 4 and
    // adds 4 5 6, 6 5 7.
    for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + k);
    return sent;
}

bool CopyBatch::Flush() {
    if (vertices_.empty()) return false;
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
    return true;
}

}  // namespace platform
