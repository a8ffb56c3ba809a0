/*
 * Textures are looked up by key and built from the caller's surface on a miss. The map holds each
 * texture and the list holds the same keys in order of use; a slot's iterator ties the two, so a
 * hit moves its key to the front without a search. A miss adds its bytes to the total and then
 * evicts from the back of the list.
 */
#include "platform/render/TextureCache.h"

#include <SDL2/SDL.h>

namespace platform {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [key, slot] : map_)
        if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
    map_.clear();
    order_.clear();
    bytes_ = 0;
}

const TextureCache::Entry& TextureCache::Get(const std::string& key, const std::function<SDL_Surface*()>& make) {
    if (auto it = map_.find(key); it != map_.end()) {
        // Splicing relinks the node, so the iterator kept in the slot stays valid.
        order_.splice(order_.begin(), order_, it->second.order);
        return it->second.entry;
    }
    Slot slot;
    if (SDL_Surface* surface = make()) {
        slot.entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        slot.entry.width = surface->w;
        slot.entry.height = surface->h;
        // Counted as four bytes a pixel: 256 by 64 gives 65536.
        slot.bytes = size_t(surface->w) * size_t(surface->h) * 4;
        SDL_FreeSurface(surface);
        if (slot.entry.texture) {
            SDL_SetTextureBlendMode(slot.entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(slot.entry.texture, SDL_ScaleModeLinear);
        }
    }
    order_.push_front(key);
    slot.order = order_.begin();
    bytes_ += slot.bytes;
    auto [it, inserted] = map_.emplace(key, slot);
    EvictOverBudget();
    return it->second.entry;
}

void TextureCache::EvictOverBudget() {
    // The newest entry (the one being returned) is never evicted.
    while ((map_.size() > MaxEntries || bytes_ > MaxBytes) && order_.size() > 1) {
        auto it = map_.find(order_.back());
        if (it != map_.end()) {
            if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
            bytes_ -= it->second.bytes;
            map_.erase(it);
        }
        order_.pop_back();
    }
}

}  // namespace platform
