// BoardGrid: the level's board as slots of pieces, indexed [row y, column x]; a destroyed piece
// reads as an empty slot. Beside the slots it keeps the board's model, the pieces as cell codes,
// up to date at every Set, so the match pass and the move check read codes and never the pieces
// themselves. A piece keeps its type and use type from the moment it is set; one going away
// clears its own slot. It never makes, moves or removes a piece: the controller does.
#pragma once
#include <vector>

#include "level/board/CellBoard.h"

class Blocks;

class BoardGrid {
public:
    BoardGrid() = default;
    BoardGrid(int rows, int cols, const std::vector<int>& shape = {})
        : rows_(rows), cols_(cols), slots_(size_t(rows) * size_t(cols), nullptr), codes_(cols, rows, shape) {}
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < cols_ && y < rows_; }
    // The live piece of cell (x, y); nullptr when empty, destroyed or outside the grid.
    Blocks* At(int x, int y) const;
    void Set(int x, int y, Blocks* b);
    // Empties the cell when it still holds b (a piece going away without the controller).
    void Forget(int x, int y, const Blocks* b);
    // Some piece on the board glides towards its cell.
    bool AnyGliding() const;
    // The pieces as cell codes; mobility "now" as it was when each piece was set, until
    // RefreshMobility reads it again.
    CellBoard& Codes() const { return codes_; }
    void RefreshMobility() const;

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<Blocks*> slots_;
    mutable CellBoard codes_;
};
