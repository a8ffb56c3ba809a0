// CellBoard: the match-3 board as cell codes, with no engine object in it: which cells belong to
// the board, and for each the piece's type, whether it matches in lines and whether it can move.
// It holds the board's rules that need nothing but the codes: the scan for lines and crossings,
// gravity and slides, the move check, the first legal move and the reshuffle walk. The level
// controller copies its pieces in, asks, and carries the answers out to the pieces.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CellBoard {
public:
    using Group = std::vector<int>;  // cell indices (y * width + x), in scan order
    struct Scan {
        std::vector<Group> lines;      // straight runs of three or more sharing no piece
        std::vector<Group> crossings;  // runs that share a piece, merged, each piece once
    };
    struct Move {
        int from, to;  // cell indices
    };

    CellBoard() = default;
    // shape: width * height entries, row-major, 0 for a blank cell (not part of the board).
    CellBoard(int width, int height, const std::vector<int>& shape);

    int width() const { return w_; }
    int height() const { return h_; }
    int Index(int x, int y) const { return y * w_ + x; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    bool IsBoardCell(int x, int y) const { return Inside(x, y) && board_[size_t(Index(x, y))]; }
    bool HasPiece(int x, int y) const { return Inside(x, y) && type_[size_t(Index(x, y))] != NoPiece; }
    int TypeAt(int x, int y) const { return Inside(x, y) ? type_[size_t(Index(x, y))] : NoPiece; }
    bool Movable(int x, int y) const { return HasPiece(x, y) && (flags_[size_t(Index(x, y))] & movableBit_); }

    // A piece of `type` in a board cell; `matches` when it lines up with its kind; `movable` as
    // it is now (frozen by a tutorial or not), `movableByNature` unless it never moves (a rock).
    void Put(int x, int y, int type, bool matches, bool movable, bool movableByNature);
    void Put(int x, int y, int type, bool matches, bool movable) { Put(x, y, type, matches, movable, movable); }
    void SetMovable(int x, int y, bool movable);
    // Which mobility the moves, gravity and the reshuffle read: as pieces are now (the default),
    // or by their nature (a board frozen for a tutorial's animation still has moves).
    void UseMobilityByNature(bool byNature) { movableBit_ = byNature ? NatureFlag : MovableFlag; }
    void Clear(int x, int y);
    void ClearAll();

    // Every board cell holds a piece (blank cells do not count).
    bool Full() const;
    // The lines and crossings standing on the board now.
    Scan FindMatches() const;
    bool AnyLine() const;
    // Some swap of two movable side neighbours leaves a line (a line standing counts too). It
    // stops at the first such swap and tries each swap once.
    bool HasMove() const;
    // The first swap, columns outer and rows inner, directions left, right, up, down, of two
    // movable pieces that leaves a line through one of them; false when there is none.
    bool FirstLegalMove(int& fromX, int& fromY, int& toX, int& toY) const;
    // Cells whose piece a one-cell move into a neighbouring piece turns into a line, once per
    // pattern that fits (the hint candidates), columns outer and rows inner.
    std::vector<std::pair<int, int>> MoveCandidates() const;
    // One step of gravity: straight falls, then at most one slide down-left and one down-right
    // per step, in the order the pieces are visited; applied to the codes and returned.
    // `passBlank`: pieces fall through blank cells.
    std::vector<Move> Gravity(bool passBlank);
    // The reshuffle walk: columns outer, rows inner, each cell paired with the previous one of
    // the walk (the first with itself); `coin` is asked only when both hold pieces, and a pair
    // it accepts is exchanged when both can move.
    std::vector<Move> Reshuffle(const std::function<bool()>& coin);
    // Exchanges two cells' contents (pieces or empty).
    void Exchange(int a, int b);
    // The first board cell at or below row s of column x that is empty, through blank cells when
    // `passBlank`; -1 when a piece or a blank cell comes first, or x is off the board.
    int FindFallTarget(int x, int s, bool passBlank) const;

    // The special piece a matched group leaves behind: a straight line of four a line piece, of
    // five a bomb, any crossing a cross piece; other groups leave none.
    enum class Special { None, Line, Bomb, Cross };
    static Special SpecialOf(const Group& group, bool crossing);
    // The cell it appears in: the last cell of the group that a piece of the player's swap
    // (`moved1`, `moved2`, -1 for none) stands in, else the group's first cell.
    static int SpecialCell(const Group& group, int moved1, int moved2);

    // The hinted cell: candidates drawn at random (`below(n)` draws 0..n-1), each dropped when it
    // holds no piece or an enemy (`isEnemy` of its type), until one stands; -1 when none does.
    int PickHint(std::vector<std::pair<int, int>> candidates, const std::function<bool(int)>& isEnemy,
                 const std::function<int(int)>& below) const;
    // The second cell a torch burns with the enemy at (x, y): the enemy below it, else the enemy
    // above, else whatever piece is below; -1 when there is none.
    int TorchSecond(int x, int y, const std::function<bool(int)>& isEnemy) const;

    static constexpr int16_t NoPiece = -1;

private:
    static constexpr uint8_t MatchFlag = 1;
    static constexpr uint8_t MovableFlag = 2;
    static constexpr uint8_t NatureFlag = 4;
    int w_ = 0, h_ = 0;
    uint8_t movableBit_ = MovableFlag;
    std::vector<uint8_t> board_;  // 1 for a board cell
    std::vector<int16_t> type_;
    std::vector<uint8_t> flags_;
    // Per cell the type of a piece that lines up with its kind, NoKey for any other cell: one
    // compare tells whether two cells line up. The move search exchanges two keys in place and
    // puts them back before it returns.
    static constexpr int16_t NoKey = -1;
    mutable std::vector<int16_t> key_;

    // A line of three or more through cell (x, y) as the codes stand.
    bool LineAt(int x, int y) const;
    bool SwapMakesLine(int a, int b) const;
    // The first swap of two movable side neighbours that leaves a line, each swap tried once
    // (with its right and its lower neighbour), columns outer and rows inner.
    bool FindSwap(int& from, int& to) const;
    bool NothingFallsInto(int x, int s, bool passBlank) const;
    int SlideTarget(int x, int y, int dx, bool passBlank) const;
};
