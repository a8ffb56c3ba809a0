// PieceBoard: what a piece asks of the board that holds it: where a cell stands, taking a piece
// placed in the scene, and letting go of one that goes away. The level controller is the board;
// a piece knows only this, so the pieces and the controller never include each other.
#pragma once
#include "platform/Component.h"
#include "platform/Vector.h"

class Blocks;

class PieceBoard : public platform::Component {
public:
    // The cell's point relative to the board's object (row 0 at the top).
    virtual platform::Vector2 blockPos(int x, int y) const = 0;
    // A piece the scene placed in cell (x, y) joins the board.
    virtual void TakeScenePiece(Blocks& piece, int x, int y) = 0;
    // A piece going away by any path: its cell, when it still holds it, becomes empty.
    virtual void LetGo(const Blocks& piece, int x, int y) = 0;
};
