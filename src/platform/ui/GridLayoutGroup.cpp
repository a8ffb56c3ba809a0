/*
 * Works out a grid's column and row counts and gives each laid-out child one equal cell. GridShape
 * feeds both PreferredSize, which turns the counts into a size, and SetLayout, which turns them
 * into positions, so measuring and placing agree. Positions run right and down from the group's
 * top left corner until Place converts them. A flexible grid's counts depend on its current width,
 * so its preferred height does too.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"

namespace platform {

void GridLayoutGroup::Deserialize(const Fields& f) {
    LayoutGroup::Deserialize(f);
    f.Get("cellSize", cellSize);
    f.Get("spacing", spacing);
    std::string s;
    f.Get("startCorner", s);
    if (s == "UpperRight") startCorner = Corner::UpperRight;
    else if (s == "LowerLeft") startCorner = Corner::LowerLeft;
    else if (s == "LowerRight") startCorner = Corner::LowerRight;
    else if (!s.empty() && s != "UpperLeft") f.Error("startCorner", "unknown corner; UpperLeft is used");
    // The string is reused, so clearing it keeps a corner name from being read as an axis.
    s.clear();
    f.Get("startAxis", s);
    if (s == "Vertical") startAxis = Axis::Vertical;
    else if (!s.empty() && s != "Horizontal") f.Error("startAxis", "unknown axis; Horizontal is used");
    s.clear();
    f.Get("constraint", s);
    if (s == "FixedColumnCount") constraint = Constraint::FixedColumnCount;
    else if (s == "FixedRowCount") constraint = Constraint::FixedRowCount;
    else if (!s.empty() && s != "Flexible") f.Error("constraint", "unknown constraint; Flexible is used");
    f.Get("constraintCount", constraintCount);
    // GridShape divides by this count, so zero must not get through.
    if (constraintCount < 1) {
        f.Error("constraintCount", "must be at least 1");
        constraintCount = 1;
    }
}

// Raising n to 1 keeps both results at least 1, which SetLayout's division and modulo need.
// Division rounds up: 7 cells in 3 fixed columns give (7 + 2) / 3 = 3 rows.
void GridLayoutGroup::GridShape(int n, int& columns, int& rows) const {
    n = std::max(n, 1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(constraintCount, n);
        rows = (n + constraintCount - 1) / constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(constraintCount, n);
        columns = (n + constraintCount - 1) / constraintCount;
    } else {
        float width = gameObject().RectSize().x - padding.left - padding.right;
        // The last column has no gap after it, so one spacing is added to the width: 320 wide,
        // cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 stops rounding from losing an
        // exact fit.
        int fit = cellSize.x + spacing.x > 0 ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))) : 1;
        columns = std::clamp(fit, 1, n);
        rows = (n + columns - 1) / columns;
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int columns = 1, rows = 1;
    GridShape(n, columns, rows);
    // GridShape answers 1 by 1 for no children; an empty grid needs only its padding.
    if (n == 0) columns = rows = 0;
    auto extent = [](int count, float cell, float gap) { return count > 0 ? count * cell + (count - 1) * gap : 0.0f; };
    return {padding.left + padding.right + extent(columns, cellSize.x, spacing.x),
            padding.top + padding.bottom + extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    GridShape(n, columns, rows);
    Vector2 size = gameObject().RectSize();
    float usedW = columns * cellSize.x + (columns - 1) * spacing.x;
    float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    float startX = padding.left + (size.x - padding.left - padding.right - usedW) * AlignX();
    float startY = padding.top + (size.y - padding.top - padding.bottom - usedH) * AlignY();
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int col, row;
        if (startAxis == Axis::Horizontal) {
            col = i % columns;
            row = i / columns;
        } else {
            row = i % rows;
            col = i / rows;
        }
        // Mirroring happens inside the used block: with 3 columns, column 0 becomes 2.
        if (fromRight) col = columns - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        Place(children[i], startX + col * (cellSize.x + spacing.x), startY + row * (cellSize.y + spacing.y), cellSize.x,
              cellSize.y);
    }
}

}  // namespace platform
