// MatchPass: one pass of the match rule over a resting board: the goal tally of the groups found,
// the player's swap settled (it stands when any group is on the board and counts as a move, else
// it goes back), every group removed with its special piece left behind, the enemy strike, the
// match sound and the score. Only the controller runs it, between falls.
#pragma once
#include "level/GameSystem.h"

class MatchPass {
public:
    static void Run(GameSystem& sys);
    // The lines and crossings standing on the grid, as pieces.
    static GameSystem::MatchResult Groups(const BoardGrid& grid);

private:
    static GameSystem::MatchResult ToPieces(const CellBoard::Scan& scan, const BoardGrid& grid);
};
