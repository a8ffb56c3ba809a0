/*
 * Turns a level's raw numbers into its opening layout. Assign normalises the sizes, shape and
 * column flags, and the queries read those stored arrays, so they can index without checking
 * lengths again. Cell lookups go through ShapeAt, which answers 0 off the board. FirstFillPick
 * stands apart: it is static and works from its arguments and callbacks alone.
 */
#include "level/board/LevelSetup.h"

#include <algorithm>

LevelSetup::LevelSetup(int width, int height, const std::vector<int>& shape, const std::vector<bool>& entry) {
    Assign(width, height, shape, entry);
}

void LevelSetup::Assign(int width, int height, const std::vector<int>& shape, const std::vector<bool>& entry) {
    w_ = std::max(width, 0);
    h_ = std::max(height, 0);
    size_t cells = size_t(w_) * size_t(h_);
    if (shape.size() == cells)
        shape_.assign(shape.begin(), shape.end());
    else
        shape_.assign(cells, 1);
    // Cut to the width, then padded with true: for three columns, {false} becomes {false, true,
    // true}.
    entry_.assign(entry.begin(), entry.begin() + std::ptrdiff_t(std::min(entry.size(), size_t(w_))));
    entry_.resize(size_t(w_), true);
}

int LevelSetup::ShapeAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return shape_[size_t(y) * size_t(w_) + size_t(x)];
}

std::vector<std::pair<int, int>> LevelSetup::EntryCells() const {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < w_; ++x) {
        if (!entry_[size_t(x)]) continue;
        // Rows count from the top, so the first hit is the column's top board cell.
        for (int y = 0; y < h_; ++y)
            if (IsBoardCell(x, y)) {
                cells.push_back({x, y});
                break;
            }
    }
    return cells;
}

std::pair<float, float> LevelSetup::CellPosition(int x, int y, const Layout& l) const {
    // The frame is laid out in frame pixels, a cell being `cellW` of them; the
    // scale between pixels and units comes from the frame when there is one.
    float sx = (l.cellW * float(w_) + l.gapX * float(w_ + 1)) / l.pixelsPerUnit;
    float sy = (l.cellH * float(h_) + l.gapY * float(h_ + 1)) / l.pixelsPerUnit;
    float w = sx * l.pixelsPerUnit, h = sy * l.pixelsPerUnit;
    if (l.frameW > 0 && l.frameH > 0) {
        sx = l.frameW;
        sy = l.frameH;
        w = l.frameW * l.pixelsPerUnit;
        h = l.frameH * l.pixelsPerUnit;
    }
    // Either branch leaves px and py equal to pixelsPerUnit. With the default layout and eight
    // columns, column 0 lands at 0.5 - 4 = -3.5 and column 7 at 7.5 - 4 = 3.5.
    float px = w / sx, py = h / sy;
    float X = (l.cellW / px) * (float(x) + 0.5f) + (l.gapX / px) * float(x + 1) - (100 / px) * (sx / 2);
    // Negated because rows count downwards while y grows upwards.
    float Y = -((l.cellH / px) * (float(y) + 0.5f) + (l.gapY / px) * float(y + 1) - (100 / py) * (sy / 2));
    return {X, Y};
}

int LevelSetup::FirstFillPick(int drawn, int count, const Neighbours& neighbours, const std::function<int(int)>& typeOf,
                              const std::function<int(int)>& below) {
    auto clashes = [&](int type) {
        return type != NoNeighbour && std::find(neighbours.begin(), neighbours.end(), type) != neighbours.end();
    };
    if (!clashes(typeOf(drawn))) return drawn;
    // Bounded redraw: a shuffled order of every template, each tried once.
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) order[size_t(i)] = i;
    // Fisher-Yates from the back: below(i) picks among the first i entries, so its result must
    // stay within 0..i-1.
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[size_t(below(int(i)))]);
    for (int candidate : order)
        if (!clashes(typeOf(candidate))) return candidate;
    return drawn;
}
