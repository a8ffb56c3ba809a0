/*
 * Opens SDL2_image on first use, wraps its load and save calls, and keeps a small store of
 * surfaces passed between threads. Load, LoadFromMemory and SavePng first go through Missing,
 * which triggers the one opening attempt and sets an SDL error if it failed. Hand and TakeHanded
 * need no image library: they move ownership of a surface into and out of a store guarded by a
 * mutex.
 */
#include "platform/ImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <deque>
#include <mutex>
#include <utility>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace platform {
namespace {

struct Functions {
    decltype(&IMG_Init) init = nullptr;
    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_Load_RW) loadRw = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;
    bool ok = false;
};

Functions Open() {
    Functions f;
    SharedLibrary library("Images", ImageLibrary::SharedObject,
                          "pictures are not shown and screenshots are not written");
    if (!library.Opened()) return f;
    f.ok = library.Resolve("IMG_Init", f.init) && library.Resolve("IMG_Load", f.load) &&
           library.Resolve("IMG_Load_RW", f.loadRw) && library.Resolve("IMG_SavePNG", f.savePng);
    if (!f.ok) return f;
    f.init(IMG_INIT_PNG);
    Log::Info(std::string("Images: ") + ImageLibrary::SharedObject + " opened on first use");
    return f;
}

const Functions& Library() {
    // The static is initialised once even when threads race here, and a failed opening is kept, so
    // it is not retried.
    static const Functions functions = Open();
    return functions;
}

bool Missing() {
    if (Library().ok) return false;
    // Sets the SDL error itself, so that LastError has a reason to give although no library call
    // was made.
    SDL_SetError("%s is not available", ImageLibrary::SharedObject);
    return true;
}

}  // namespace

bool ImageLibrary::Available() { return Library().ok; }

SDL_Surface* ImageLibrary::Load(const std::string& path) {
    if (Missing()) return nullptr;
    return Library().load(path.c_str());
}

SDL_Surface* ImageLibrary::LoadFromMemory(const void* data, size_t bytes) {
    if (Missing()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(bytes));
    // The 1 makes SDL_image close the stream, also when decoding fails, so it needs no cleanup
    // here.
    return stream ? Library().loadRw(stream, 1) : nullptr;
}

bool ImageLibrary::SavePng(SDL_Surface* surface, const std::string& path) {
    if (Missing()) return false;
    return Library().savePng(surface, path.c_str()) == 0;
}

std::string ImageLibrary::LastError() { return SDL_GetError(); }

namespace {

struct Handed {
    std::mutex lock;
    std::deque<std::pair<std::string, SDL_Surface*>> surfaces;  // oldest first
};

Handed& HandedStore() {
    static auto* store = new Handed;  // never destroyed: a worker may hand over during exit
    return *store;
}

}  // namespace

void ImageLibrary::Hand(const std::string& path, SDL_Surface* surface) {
    if (!surface) return;
    Handed& store = HandedStore();
    std::lock_guard<std::mutex> guard(store.lock);
    // Keeps at most one surface per path: an older one is freed and the new one joins at the back
    // as the newest.
    for (auto it = store.surfaces.begin(); it != store.surfaces.end(); ++it) {
        if (it->first != path) continue;
        SDL_FreeSurface(it->second);
        store.surfaces.erase(it);
        break;
    }
    store.surfaces.emplace_back(path, surface);
    // With MaxHanded at 4, a fifth path frees the front entry. The surface belongs to the store
    // from here on, so the caller must not touch it after Hand.
    while (store.surfaces.size() > MaxHanded) {
        SDL_FreeSurface(store.surfaces.front().second);
        store.surfaces.pop_front();
    }
}

SDL_Surface* ImageLibrary::TakeHanded(const std::string& path) {
    Handed& store = HandedStore();
    std::lock_guard<std::mutex> guard(store.lock);
    for (auto it = store.surfaces.begin(); it != store.surfaces.end(); ++it) {
        if (it->first != path) continue;
        SDL_Surface* surface = it->second;
        store.surfaces.erase(it);
        return surface;
    }
    return nullptr;
}

}  // namespace platform
