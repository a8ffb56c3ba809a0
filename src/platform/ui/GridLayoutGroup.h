// GridLayoutGroup: lays its active children out in equal cells (the storage grid, the recipe
// list), row by row from the start corner. The column count is fixed by the constraint or,
// when flexible, as many cells as fit the width. It sizes every child to the cell size.
#pragma once
#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize() const override;
    void Deserialize(const Fields& f) override;

protected:
    void SetLayout() override;

private:
    // Columns and rows for n cells in this object's current width.
    void GridShape(int n, int& columns, int& rows) const;
};

}  // namespace platform
