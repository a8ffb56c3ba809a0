/*
 * Translates between board pieces and inventory kinds with two constant tables, each guarded by a
 * range check with a fallback. The two directions are not inverses: several pieces give Wood, and
 * piece 8 gives Fish although the reverse table holds no 8.
 */
#include "survivor/ResourceAdapter.h"

#include <iterator>

using Kind = PersonResources::AvailibleResources;

namespace {

constexpr int RadioPiece = 38;
// Sizes the table below as well as the range check. Raised without a new entry, it would leave a
// last slot that silently holds the kind of value 0.
constexpr int LastPlainPiece = 21;

// Indexed by piece type 0..21; type 0 has no kind of its own.
constexpr Kind PieceKinds[LastPlainPiece + 1] = {
    Kind::Wood,      Kind::Water,        Kind::Wood,   Kind::Fruits,    Kind::Wood,         Kind::Wood,
    Kind::Branches,  Kind::Wood,         Kind::Fish,   Kind::Resin,     Kind::HealLeaf,     Kind::Wood,
    Kind::Meat,      Kind::PieceOfMetal, Kind::Nuts,   Kind::HealGrass, Kind::ScrapOfCloth, Kind::Rope,
    Kind::Wood,      Kind::Wood,         Kind::Skin,   Kind::Clay};

// The piece type of each kind from Branches to Rope.
constexpr int KindPieces[] = {6, 2, 1, 14, 3, 10, 15, 9, 13, 16, 17};
constexpr int DefaultPiece = 1;

}  // namespace

Kind ResourceAdapter::FieldTypeToPersonResource(int type) {
    // Tested before the range check, which would turn 38 into wood.
    if (type == RadioPiece) return Kind::Radio;
    if (type < 0 || type > LastPlainPiece) return Kind::Wood;
    return PieceKinds[type];
}

int ResourceAdapter::PersonResourceToFieldType(Kind type) {
    int i = static_cast<int>(type);
    // The limit follows the table's length, so its entries must keep the enum's order, starting at
    // value 0.
    if (i < 0 || i >= static_cast<int>(std::size(KindPieces))) return DefaultPiece;
    return KindPieces[i];
}
