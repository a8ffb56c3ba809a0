#include "level/board/CellBoard.h"

#include <algorithm>

namespace {

// Every way one step of a piece C completes three of its kind: the two cells that must hold C's
// kind, relative to C, then the step C takes (dy grows downwards). A step is a move only when the
// cell it goes to holds a piece to swap with.
constexpr int MovePatterns[16][6] = {
    {-1, 1, 1, 1, 0, 1},     {-1, -1, 1, -1, 0, -1},  {-1, 1, -1, -1, -1, 0}, {1, 1, 1, -1, 1, 0},
    {-2, 1, -1, 1, 0, 1},    {-2, -1, -1, -1, 0, -1}, {2, 1, 1, 1, 0, 1},     {1, -1, 2, -1, 0, -1},
    {-1, -1, -1, -2, -1, 0}, {1, -1, 1, -2, 1, 0},    {-1, 2, -1, 1, -1, 0},  {1, 2, 1, 1, 1, 0},
    {-2, 0, -3, 0, -1, 0},   {2, 0, 3, 0, 1, 0},      {0, -3, 0, -2, 0, -1},  {0, 2, 0, 3, 0, 1}};

constexpr int LineLength = 3;
constexpr size_t ExpectedLines = 8;
constexpr size_t LinePieceLength = 4;
constexpr size_t BombLength = 5;

const CellBoard::Group* GroupHolding(int cell, const std::vector<CellBoard::Group>& list,
                                     const CellBoard::Group* skip) {
    for (auto& g : list) {
        if (&g == skip) continue;
        if (std::find(g.begin(), g.end(), cell) != g.end()) return &g;
    }
    return nullptr;
}

}  // namespace

CellBoard::CellBoard(int width, int height, const std::vector<int>& shape)
    : w_(std::max(width, 0)), h_(std::max(height, 0)) {
    size_t n = size_t(w_) * size_t(h_);
    board_.assign(n, 1);
    for (size_t i = 0; i < n && i < shape.size(); ++i) board_[i] = shape[i] != 0 ? 1 : 0;
    type_.assign(n, NoPiece);
    flags_.assign(n, 0);
    key_.assign(n, NoKey);
}

void CellBoard::Put(int x, int y, int type, bool matches, bool movable, bool movableByNature) {
    if (!Inside(x, y)) return;
    size_t i = size_t(Index(x, y));
    type_[i] = int16_t(std::clamp(type, 0, 32767));
    flags_[i] = uint8_t((matches ? MatchFlag : 0) | (movable ? MovableFlag : 0) | (movableByNature ? NatureFlag : 0));
    key_[i] = matches ? type_[i] : NoKey;
}

void CellBoard::SetMovable(int x, int y, bool movable) {
    if (!Inside(x, y)) return;
    uint8_t& f = flags_[size_t(Index(x, y))];
    f = uint8_t(movable ? (f | MovableFlag) : (f & ~MovableFlag));
}

void CellBoard::Clear(int x, int y) {
    if (!Inside(x, y)) return;
    type_[size_t(Index(x, y))] = NoPiece;
    flags_[size_t(Index(x, y))] = 0;
    key_[size_t(Index(x, y))] = NoKey;
}

void CellBoard::ClearAll() {
    std::fill(type_.begin(), type_.end(), NoPiece);
    std::fill(flags_.begin(), flags_.end(), 0);
    std::fill(key_.begin(), key_.end(), NoKey);
}

bool CellBoard::Full() const {
    for (size_t i = 0; i < type_.size(); ++i)
        if (board_[i] && type_[i] == NoPiece) return false;
    return true;
}

void CellBoard::Exchange(int a, int b) {
    std::swap(type_[size_t(a)], type_[size_t(b)]);
    std::swap(flags_[size_t(a)], flags_[size_t(b)]);
    std::swap(key_[size_t(a)], key_[size_t(b)]);
}

// ---------------------------------------------------------------------------------------------
// Scan

CellBoard::Scan CellBoard::FindMatches() const {
    Scan result;
    auto& lines = result.lines;
    auto& crossings = result.crossings;
    // A run grows while pieces that match in lines share the first piece's type; anything else
    // closes it, and a piece starts the next one. A run is its first cell, length and stride.
    int first = -1, length = 0, stride = 1;
    auto close = [&] {
        if (length >= LineLength) {
            // A settled board holds none; a cascade rarely more than a few: one allocation.
            if (lines.empty()) lines.reserve(ExpectedLines);
            Group& g = lines.emplace_back(size_t(length));
            for (int k = 0; k < length; ++k) g[size_t(k)] = first + k * stride;
        }
        length = 0;
    };
    auto visit = [&](int cell) {
        int16_t t = type_[size_t(cell)];
        if (t == NoPiece) {
            close();
            return;
        }
        if ((flags_[size_t(cell)] & MatchFlag) && (length == 0 || type_[size_t(first)] == t)) {
            if (length == 0) first = cell;
            ++length;
            return;
        }
        close();
        first = cell;
        length = 1;
    };
    stride = 1;
    for (int y = 0; y < h_; ++y) {
        length = 0;
        for (int x = 0; x < w_; ++x) visit(y * w_ + x);
        close();
    }
    stride = w_;
    for (int x = 0; x < w_; ++x) {
        length = 0;
        for (int y = 0; y < h_; ++y) visit(y * w_ + x);
        close();
    }
    if (lines.size() < 2) return result;

    // Lines that share a piece merge into crossings, later lines first. A piece lies on at most
    // one line of each direction: lineAt holds, per cell, the row line and the column line.
    const size_t cells = type_.size();
    thread_local std::vector<int> lineAt;
    lineAt.assign(cells * 2, -1);
    for (size_t i = 0; i < lines.size(); ++i) {
        bool row = lines[i].size() < 2 || lines[i][1] - lines[i][0] == 1;
        for (int c : lines[i]) lineAt[size_t(c) * 2 + (row ? 0 : 1)] = int(i);
    }
    thread_local std::vector<char> consumed;
    consumed.assign(lines.size(), 0);
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        if (consumed[size_t(i)]) continue;
        Group& f = lines[size_t(i)];
        for (size_t k = 0; k < f.size(); ++k) {
            int p = f[k];
            int a = lineAt[size_t(p) * 2], b = lineAt[size_t(p) * 2 + 1];
            int oi = a != i && a >= 0 ? a : (b != i && b >= 0 ? b : -1);
            if (oi >= 0 && !consumed[size_t(oi)]) {
                consumed[size_t(i)] = consumed[size_t(oi)] = 1;
                f.erase(f.begin() + long(k));
                f.insert(f.end(), lines[size_t(oi)].begin(), lines[size_t(oi)].end());
                crossings.push_back(std::move(f));
                break;
            }
            if (const Group* c = GroupHolding(p, crossings, nullptr)) {
                consumed[size_t(i)] = 1;
                f.erase(f.begin() + long(k));
                Group& target = crossings[size_t(c - crossings.data())];
                target.insert(target.end(), f.begin(), f.end());
                break;
            }
        }
    }
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (consumed[size_t(i)]) lines.erase(lines.begin() + i);

    // Crossings that share a piece merge again, until none do.
    int ci = int(crossings.size()) - 1;
    while (ci >= 0) {
        std::vector<size_t> collected;
        for (int p : crossings[size_t(ci)])
            for (size_t j = 0; j < crossings.size(); ++j)
                if (j != size_t(ci) && std::find(crossings[j].begin(), crossings[j].end(), p) != crossings[j].end() &&
                    std::find(collected.begin(), collected.end(), j) == collected.end())
                    collected.push_back(j);
        if (collected.empty()) {
            --ci;
            continue;
        }
        Group merged = crossings[size_t(ci)];
        for (size_t j : collected) merged.insert(merged.end(), crossings[j].begin(), crossings[j].end());
        crossings[size_t(ci)] = std::move(merged);
        std::sort(collected.rbegin(), collected.rend());
        for (size_t j : collected) crossings.erase(crossings.begin() + long(j));
        ci = int(crossings.size()) - 1;
    }
    for (auto& g : crossings) {
        Group distinct;
        distinct.reserve(g.size());
        for (int p : g)
            if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
        g.swap(distinct);
    }
    return result;
}

bool CellBoard::AnyLine() const {
    const int16_t* k = key_.data();
    for (int y = 0; y < h_; ++y) {
        const int16_t* row = k + y * w_;
        for (int x = 2; x < w_; ++x)
            if (row[x] != NoKey && row[x] == row[x - 1] && row[x] == row[x - 2]) return true;
    }
    for (int y = 2; y < h_; ++y) {
        const int16_t* row = k + y * w_;
        for (int x = 0; x < w_; ++x)
            if (row[x] != NoKey && row[x] == row[x - w_] && row[x] == row[x - 2 * w_]) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Moves

bool CellBoard::HasMove() const {
    int from, to;
    if (FindSwap(from, to)) return true;
    // A line already standing survives any swap that does not touch it, so it counts as a move.
    return AnyLine();
}

std::vector<std::pair<int, int>> CellBoard::MoveCandidates() const {
    std::vector<std::pair<int, int>> out;
    for (int x = 0; x < w_; ++x)
        for (int y = 0; y < h_; ++y) {
            if (!Movable(x, y)) continue;
            int t = type_[size_t(Index(x, y))];
            for (auto& p : MovePatterns)
                if (HasPiece(x + p[0], y + p[1]) && HasPiece(x + p[2], y + p[3]) && Movable(x + p[4], y + p[5]) &&
                    TypeAt(x + p[0], y + p[1]) == t && TypeAt(x + p[2], y + p[3]) == t)
                    out.push_back({x, y});
        }
    return out;
}

bool CellBoard::LineAt(int x, int y) const {
    const int c = Index(x, y);
    const int16_t* k = key_.data();
    const int16_t t = k[c];
    if (t == NoKey) return false;
    int n = 1;
    for (int i = c - 1, left = x; left > 0 && n < LineLength && k[i] == t; --i, --left) ++n;
    for (int i = c + 1, right = x + 1; right < w_ && n < LineLength && k[i] == t; ++i, ++right) ++n;
    if (n >= LineLength) return true;
    n = 1;
    for (int i = c - w_, up = y; up > 0 && n < LineLength && k[i] == t; i -= w_, --up) ++n;
    for (int i = c + w_, down = y + 1; down < h_ && n < LineLength && k[i] == t; i += w_, ++down) ++n;
    return n >= LineLength;
}

bool CellBoard::SwapMakesLine(int a, int b) const {
    // Two pieces that line up alike change nothing; otherwise the swap is made on the line keys,
    // each swapped cell asked for a line through it, and undone.
    if (key_[size_t(a)] == key_[size_t(b)]) return false;
    std::swap(key_[size_t(a)], key_[size_t(b)]);
    bool line = LineAt(a % w_, a / w_) || LineAt(b % w_, b / w_);
    std::swap(key_[size_t(a)], key_[size_t(b)]);
    return line;
}

bool CellBoard::FindSwap(int& from, int& to) const {
    // A swap with the left or upper neighbour was tried when that neighbour was visited, earlier
    // in this order, so each cell tries only its right and its lower neighbour.
    for (int x = 0; x < w_; ++x)
        for (int y = 0; y < h_; ++y) {
            int c = Index(x, y);
            if (type_[size_t(c)] == NoPiece || !(flags_[size_t(c)] & movableBit_)) continue;
            if (x + 1 < w_ && Movable(x + 1, y) && SwapMakesLine(c, c + 1)) {
                from = c;
                to = c + 1;
                return true;
            }
            if (y + 1 < h_ && Movable(x, y + 1) && SwapMakesLine(c, c + w_)) {
                from = c;
                to = c + w_;
                return true;
            }
        }
    return false;
}

bool CellBoard::FirstLegalMove(int& fromX, int& fromY, int& toX, int& toY) const {
    int from, to;
    if (!FindSwap(from, to)) return false;
    fromX = from % w_;
    fromY = from / w_;
    toX = to % w_;
    toY = to / w_;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Gravity and the reshuffle

int CellBoard::FindFallTarget(int x, int s, bool passBlank) const {
    if (x < 0 || x >= w_) return -1;
    for (int a = s; a < h_; ++a) {
        // A row above the board is no board cell.
        if (a >= 0 && board_[size_t(Index(x, a))]) return HasPiece(x, a) ? -1 : a;
        if (!passBlank) return -1;
    }
    return -1;
}

bool CellBoard::NothingFallsInto(int x, int s, bool passBlank) const {
    // Nothing above the cell can fall into it: the first piece above is immovable, or there is
    // none, or a blank stops the way.
    for (int a = s; a >= 0; --a) {
        if (board_[size_t(Index(x, a))]) {
            if (HasPiece(x, a)) return !Movable(x, a);
            continue;
        }
        if (!passBlank) return true;
    }
    return true;
}

int CellBoard::SlideTarget(int x, int y, int dx, bool passBlank) const {
    int nx = x + dx;
    if (y < 0 || nx < 0 || nx >= w_ || !HasPiece(x, y)) return -1;
    if (Movable(x, y) && NothingFallsInto(nx, y, passBlank) && IsBoardCell(nx, y + 1) && !HasPiece(nx, y + 1))
        return FindFallTarget(nx, y + 1, passBlank);
    return -1;
}

std::vector<CellBoard::Move> CellBoard::Gravity(bool passBlank) {
    std::vector<Move> moves;
    bool leftFree = true, rightFree = true;
    auto move = [&](int tx, int ty, int x, int y) {
        // An immovable piece is refused, as the board's swap refuses it.
        if (!Movable(x, y)) return;
        moves.push_back({Index(x, y), Index(tx, ty)});
        Exchange(Index(x, y), Index(tx, ty));
    };
    for (int x = 0; x < w_; ++x)
        for (int y = h_ - 2; y >= 0; --y) {
            if (!board_[size_t(Index(x, y))] || !HasPiece(x, y)) continue;
            if (!HasPiece(x, y + 1)) {
                int f = FindFallTarget(x, y + 1, passBlank);
                if (f != -1) {
                    move(x, f, x, y);
                    continue;
                }
            }
            if (leftFree && SlideTarget(x, y - 1, -1, passBlank) == -1) {
                int r = SlideTarget(x, y, -1, passBlank);
                if (r != -1) {
                    move(x - 1, r, x, y);
                    leftFree = false;
                    continue;
                }
            }
            if (rightFree && SlideTarget(x, y - 1, 1, passBlank) == -1) {
                int r = SlideTarget(x, y, 1, passBlank);
                if (r != -1) {
                    move(x + 1, r, x, y);
                    rightFree = false;
                }
            }
        }
    return moves;
}

std::vector<CellBoard::Move> CellBoard::Reshuffle(const std::function<bool()>& coin) {
    std::vector<Move> swaps;
    int prev = 0;
    for (int x = 0; x < w_; ++x)
        for (int y = 0; y < h_; ++y) {
            int cur = Index(x, y);
            if (type_[size_t(prev)] != NoPiece && type_[size_t(cur)] != NoPiece && coin() &&
                (flags_[size_t(prev)] & movableBit_) && (flags_[size_t(cur)] & movableBit_)) {
                swaps.push_back({prev, cur});
                Exchange(prev, cur);
            }
            prev = cur;
        }
    return swaps;
}

// ---------------------------------------------------------------------------------------------
// Specials

CellBoard::Special CellBoard::SpecialOf(const Group& group, bool crossing) {
    if (crossing) return Special::Cross;
    if (group.size() == LinePieceLength) return Special::Line;
    if (group.size() == BombLength) return Special::Bomb;
    return Special::None;
}

int CellBoard::SpecialCell(const Group& group, int moved1, int moved2) {
    if (group.empty()) return -1;
    int target = group.front();
    for (int cell : group)
        if (cell >= 0 && (cell == moved1 || cell == moved2)) target = cell;
    return target;
}

// ---------------------------------------------------------------------------------------------
// Hints and boosts

int CellBoard::PickHint(std::vector<std::pair<int, int>> candidates, const std::function<bool(int)>& isEnemy,
                        const std::function<int(int)>& below) const {
    while (!candidates.empty()) {
        auto [x, y] = candidates[size_t(below(int(candidates.size())))];
        if (HasPiece(x, y) && !isEnemy(TypeAt(x, y))) return Index(x, y);
        // A cell the move patterns found twice is dropped one entry at a time, first entry first.
        candidates.erase(std::find(candidates.begin(), candidates.end(), std::pair<int, int>{x, y}));
    }
    return -1;
}

int CellBoard::TorchSecond(int x, int y, const std::function<bool(int)>& isEnemy) const {
    bool enemyBelow = HasPiece(x, y + 1) && isEnemy(TypeAt(x, y + 1));
    bool enemyAbove = HasPiece(x, y - 1) && isEnemy(TypeAt(x, y - 1));
    if (enemyBelow || (!enemyAbove && HasPiece(x, y + 1))) return Index(x, y + 1);
    if (enemyAbove) return Index(x, y - 1);
    return -1;
}
