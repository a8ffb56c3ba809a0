// FlyingPiece: starts the copy of a credited goal piece that flies from the board to its backpack
// or goal cell. The copy lives on the screen canvas and flies by itself; the goal conditions only
// launch it. It never touches the board or the goal counts.
#pragma once
#include "platform/Fields.h"
#include "platform/Vector.h"

class Blocks;

class FlyingPiece {
public:
    FlyingPiece() = delete;

    // The copy's template, as the goal conditions load it when they start.
    static constexpr const char* TemplatePath = "Prefab/Block Fake";
    // The canvas child holding the level's windows: copies fly beneath it, never over a window.
    static constexpr const char* WindowsLayer = "Panels";

    // A copy of `prefab` under the first canvas of the scene, showing the piece's picture, tagged
    // with its type and standing at the screen point of `spawnWorld`. Nothing without a template
    // or a canvas.
    static void Launch(const platform::TemplateRef& prefab, const Blocks& piece, platform::Vector2 spawnWorld);
};
