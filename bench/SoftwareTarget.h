// A design-sized surface with SDL's software renderer over it: what the benchmarks draw a frame
// into when they time the renderer without a window.
#pragma once
#include <SDL2/SDL.h>

#include "platform/Renderer.h"

struct SoftwareTarget {
    explicit SoftwareTarget(Uint32 format = SDL_PIXELFORMAT_RGB888)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, platform::Renderer::DesignWidth, platform::Renderer::DesignHeight,
                                                 32, format)),
          sdl(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareTarget() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Surface* surface;
    SDL_Renderer* sdl;
};
