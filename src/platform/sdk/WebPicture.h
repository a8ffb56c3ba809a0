// WebPicture: turns the bytes of a picture fetched from the web into a sprite the renderer can
// draw. Server data is not trusted: a picture over the size cap, or one that does not decode as
// an image, gives no sprite (one log line) instead of reaching the renderer.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace platform {

class WebPicture {
public:
    static constexpr std::size_t MaxBytes = 2 * 1024 * 1024;
    // Larger than any offer picture; a bigger one is a broken or hostile file.
    static constexpr int MaxSide = 4096;

    // nullptr for an empty, oversized or undecodable picture. `key` names the sprite (its address).
    static SpriteRef FromBytes(std::string_view bytes, const std::string& key);
};

}  // namespace platform
