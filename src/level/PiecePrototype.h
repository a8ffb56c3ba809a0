// PiecePrototype: a piece template read without putting a piece on the board. Goal and enemy
// conditions need a template's type number and picture; they get a copy built under a hidden
// holder, so the copy never wakes, never registers in a cell and is never found by the board.
#pragma once
#include <vector>

#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/ui/Sprite.h"

class Blocks;

class PiecePrototype {
public:
    PiecePrototype() = delete;

    static constexpr const char* HolderName = "PiecePrototypes";

    // The piece component of a copy of `templ` kept inactive under `owner`; nullptr (one log
    // line from the loader) when the template is missing or holds no piece.
    static Blocks* Make(const platform::TemplateRef& templ, platform::GameObject& owner);
    static std::vector<platform::Ref<Blocks>> MakeAll(const std::vector<platform::TemplateRef>& templs,
                                                      platform::GameObject& owner);
    // The picture a piece shows on the board: its renderer's sprite, else its plain sprite id.
    static platform::SpriteRef SpriteOf(const Blocks* piece);
};
