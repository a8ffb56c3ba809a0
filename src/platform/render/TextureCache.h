// TextureCache: the textures one SDL renderer has made (text runs, emoji, shapes, files), kept
// by key with a least-recently-used cap on count and bytes, so a static screen re-uses every
// texture and a long session does not grow. It owns its textures; it never outlives its renderer.
#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

class TextureCache {
public:
    static constexpr size_t MaxEntries = 2048;
    static constexpr size_t MaxBytes = 96u << 20;

    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr: the maker failed (remembered, not retried)
        int width = 0;
        int height = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture under `key`, made from the surface `make` returns on a miss (the cache frees
    // the surface). A texture returned stays valid until the next Get.
    const Entry& Get(const std::string& key, const std::function<SDL_Surface*()>& make);
    size_t Size() const { return map_.size(); }
    size_t Bytes() const { return bytes_; }
    void Clear();

private:
    struct Slot {
        Entry entry;
        size_t bytes = 0;
        std::list<std::string>::iterator order;
    };
    SDL_Renderer* renderer_;
    std::list<std::string> order_;  // most recent first
    std::unordered_map<std::string, Slot> map_;
    size_t bytes_ = 0;
    void EvictOverBudget();
};

}  // namespace platform
