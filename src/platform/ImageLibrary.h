// ImageLibrary: the game's door to SDL2_image, which decodes pictures and writes screenshots.
// The library is opened on first use rather than linked, so a start that shows no picture file
// does not pay for its codecs (tiff, webp, jpeg, ...) before the window's first frame. Safe to
// call from any thread. Without the library every call fails with one log line and the game
// goes on without pictures.
#pragma once
#include <cstddef>
#include <string>

struct SDL_Surface;

namespace platform {

class ImageLibrary {
public:
    // The Debian runtime library (package libsdl2-image-2.0-0).
    static constexpr const char* SharedObject = "libSDL2_image-2.0.so.0";

    // Opens the library once; false when it is missing or lacks a function we call.
    static bool Available();
    // A decoded picture the caller frees with SDL_FreeSurface, or nullptr and LastError().
    static SDL_Surface* Load(const std::string& path);
    static SDL_Surface* LoadFromMemory(const void* data, size_t bytes);
    static bool SavePng(SDL_Surface* surface, const std::string& path);
    // Why the last call on this thread failed.
    static std::string LastError();

    // A picture decoded and converted off the frame, handed over to be drawn from `path` without
    // reading or converting the file again on the frame. The store owns the surface until
    // TakeHanded gives it away; at most MaxHanded wait (the oldest is dropped). Thread-safe.
    static constexpr std::size_t MaxHanded = 4;
    static void Hand(const std::string& path, SDL_Surface* surface);
    // The surface handed over for `path` (the caller frees it), or nullptr.
    static SDL_Surface* TakeHanded(const std::string& path);
};

}  // namespace platform
