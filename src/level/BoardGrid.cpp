/*
 * Keeps the piece slots and their cell codes in step by routing each slot change through Set.
 */
#include "level/BoardGrid.h"

#include "level/Blocks.h"

Blocks* BoardGrid::At(int x, int y) const {
    if (!Inside(x, y)) return nullptr;
    Blocks* b = slots_[size_t(y) * size_t(cols_) + size_t(x)];
    return (b && !b->IsDestroying()) ? b : nullptr;
}

void BoardGrid::Set(int x, int y, Blocks* b) {
    if (!Inside(x, y)) return;
    slots_[size_t(y) * size_t(cols_) + size_t(x)] = b;
    if (b)
        codes_.Put(x, y, b->type(), b->UseType() == Blocks::USETYPE::MATCH3, b->_canMove, !b->Immovable());
    else
        codes_.Clear(x, y);
}

// Compares the raw slot, because At would already hide a piece being destroyed; a newer piece in
// the cell is left alone.
void BoardGrid::Forget(int x, int y, const Blocks* b) {
    if (Inside(x, y) && slots_[size_t(y) * size_t(cols_) + size_t(x)] == b) Set(x, y, nullptr);
}

bool BoardGrid::AnyGliding() const {
    for (const Blocks* b : slots_)
        if (b && b->_isAnimation && !b->IsDestroying()) return true;
    return false;
}

// _canMove can change without a Set, so the codes need this before mobility is read.
void BoardGrid::RefreshMobility() const {
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < cols_; ++x)
            if (Blocks* b = At(x, y)) codes_.SetMovable(x, y, b->_canMove);
}
