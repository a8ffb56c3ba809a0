// Sprite: a picture the renderer can draw. There are no art files: sprites are emoji glyphs of
// the colour emoji font ("emoji:🪵"), procedural shapes ("shape:rounded", "shape:circle",
// "shape:rect", "shape:bar", "shape:ring", "shape:gradient") or PNG files ("file:path" under
// assets/). A sprite has a size in pixels and, at 100 pixels per unit, in world units.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/Vector.h"

namespace platform {

class Sprite {
public:
    enum class Kind { Emoji, Shape, File };
    static constexpr float PixelsPerUnit = 100.0f;

    // Cached by id; an unknown form yields nullptr and one error line.
    static std::shared_ptr<const Sprite> Get(std::string_view id);

    const std::string& Id() const { return id_; }
    Kind GetKind() const { return kind_; }
    // The emoji text (Emoji), shape name (Shape) or file path (File).
    const std::string& Source() const { return source_; }
    Vector2 PixelSize() const { return pixelSize_; }
    Vector2 WorldSize() const { return pixelSize_ / PixelsPerUnit; }
    // Corner radius in pixels of a rounded shape (drawn nine-sliced, so it keeps its corners).
    float CornerRadius() const { return corner_; }

    Sprite(std::string id, Kind kind, std::string source, Vector2 pixelSize, float corner)
        : id_(std::move(id)), kind_(kind), source_(std::move(source)), pixelSize_(pixelSize), corner_(corner) {}

private:
    std::string id_;
    Kind kind_;
    std::string source_;
    Vector2 pixelSize_;
    float corner_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace platform
