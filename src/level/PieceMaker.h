// PieceMaker: makes the board's pieces from their templates, standing in their cell at the board's
// scale, and draws which template of a list comes next (before the first full board, one that
// lines up with no neighbour when there is one). It places nothing in the grid: the caller does.
#pragma once
#include <vector>

#include "platform/Fields.h"

class Blocks;
class GameSystem;

class PieceMaker {
public:
    // A piece of the template in cell (x, y), `k` times the cell's size; null when the template
    // makes no piece (logged).
    static Blocks* Make(GameSystem& sys, const platform::TemplateRef& templ, int x, int y, float k);
    // A piece of a template drawn from the list; `firstFill` applies the neighbour rule.
    static Blocks* Draw(GameSystem& sys, const std::vector<platform::TemplateRef>& list, int x, int y, bool firstFill);
};
