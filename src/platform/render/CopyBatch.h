// CopyBatch: copies of one texture that follow one another, sent to SDL as one list of
// triangles, the vertex colours carrying each copy's tint (the texture's colour and alpha mod
// when it was added). A GPU renderer draws the list in one call where it would make one per
// copy; each triangle pair keeps the diagonal a copy's own strip has, so the pixels are the same.
#pragma once
#include <SDL2/SDL.h>

#include <vector>

namespace platform {

class CopyBatch {
public:
    explicit CopyBatch(SDL_Renderer* renderer) : renderer_(renderer) {}
    // `src` of the texture (nullptr: all of it) over `dst`. Returns true when it first sent what
    // waited for another texture (a draw call).
    bool Add(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst);
    // Sends what waits; true when a draw call was made. Every other call on the renderer must
    // come after this.
    bool Flush();
    bool Empty() const { return vertices_.empty(); }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
