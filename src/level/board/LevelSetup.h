// LevelSetup: the board a level opens on, as the set-up derives it from the
// level's numbers: which cells belong to the board, the columns pieces enter by
// and the cell each enters at, where every cell stands on the frame, and the
// first fill's rule that keeps a new piece from standing beside its own kind.
// It holds no engine object; the level controller copies the level in and asks.
#pragma once
#include <array>
#include <functional>
#include <utility>
#include <vector>

class LevelSetup {
public:
    // How the cells lie on the frame: cell size and gaps in frame pixels, the
    // frame's drawn size in world units (0 when the board has no frame) and the
    // pixels of one world unit.
    struct Layout {
        float cellW = 100, cellH = 100;
        float gapX = 0, gapY = 0;
        float frameW = 0, frameH = 0;
        float pixelsPerUnit = 100;
    };
    // The four side neighbours' piece types of a cell; NoNeighbour where there is
    // no piece.
    using Neighbours = std::array<int, 4>;
    static constexpr int NoNeighbour = -1;

    LevelSetup() = default;
    // shape: width * height entries, row-major, 0 for a blank cell; any other
    // length makes every cell a board cell. entry: one flag per column; a missing
    // column takes pieces, extra flags are dropped. Negative sizes read as an
    // empty board.
    LevelSetup(int width, int height, const std::vector<int>& shape, const std::vector<bool>& entry);
    // The same, reusing this set-up's storage (the controller re-reads its fields
    // every tick).
    void Assign(int width, int height, const std::vector<int>& shape, const std::vector<bool>& entry);

    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<int>& shape() const { return shape_; }
    const std::vector<bool>& entry() const { return entry_; }
    // The shape code of a cell: 0 for a blank cell and anywhere outside the
    // board.
    int ShapeAt(int x, int y) const;
    bool IsBoardCell(int x, int y) const { return ShapeAt(x, y) != 0; }
    // The cell each entry column takes its new pieces in, its top board cell, as
    // (x, y) from the left; a column with no board cell takes none.
    std::vector<std::pair<int, int>> EntryCells() const;
    // The centre of cell (x, y) relative to the board's origin, row 0 at the top,
    // the board centred on the frame (or, without one, as if a frame fitted cells
    // and gaps exactly).
    std::pair<float, float> CellPosition(int x, int y, const Layout& layout) const;

    // The first fill's pick among `count` templates: the random draw `drawn`
    // stands unless its type (`typeOf`, asked only for the templates tried) is
    // one of the cell's neighbours'; then the others are tried in a random order
    // (`below(n)` draws 0..n-1) and the first that stands beside none of its kind
    // wins. When every template would, the first draw stays.
    static int FirstFillPick(int drawn, int count, const Neighbours& neighbours, const std::function<int(int)>& typeOf,
                             const std::function<int(int)>& below);

private:
    int w_ = 0, h_ = 0;
    std::vector<int> shape_;
    std::vector<bool> entry_;
};
