// CreamBlock: a blocker the level design stands on the board. It cannot be swapped before the
// level's first accepted swap, forms no line, and goes when a piece beside it is matched.
// A special, a missile or a boost passing by leaves it standing.
#pragma once
#include "level/Blocks.h"

class CreamBlock : public Blocks {
public:
    CREATETYPE CreateType() const override { return CREATETYPE::NONE; }
    void init(PieceBoard* board) override;
    bool Immovable() const override { return true; }
    void nearBlockDestroyed() override;
};
