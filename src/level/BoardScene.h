// BoardScene: what the level controller's set-up does with the scene around the board: pieces the
// scene stands on the board (a guided first board keeps them, any other board clears them), the
// pieces the level file places from the start, and the backdrop drawn under every board cell.
#pragma once
#include <vector>

#include "level/LevelDefinition.h"

class GameSystem;

class BoardScene {
public:
    // Active pieces standing in the scene grow to the board's scale; unless `guided` they go.
    static void TakeScenePieces(GameSystem& sys, bool guided);
    // Makes each listed piece in its cell, where the cell is still empty.
    static void Place(GameSystem& sys, const std::vector<LevelDefinitionPlaced>& list);
    // One backdrop sprite per board cell (blank cells stay open), when the level names one.
    static void DrawCells(GameSystem& sys);
};
