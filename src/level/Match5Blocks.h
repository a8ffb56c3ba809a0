// Match5Blocks: the type bomb a line of exactly five leaves behind. Swapped with a neighbour it
// fires at once and sends a homing missile to every piece of the neighbour's type; removed by
// anything else it targets the most common resource on the board. A tap does nothing.
#pragma once
#include "level/Blocks.h"

class GameSystem;

class Match5Blocks : public Blocks {
public:
    static constexpr int NoTarget = -1;

    platform::TemplateRef _effect;  // the missile template (carries a BlockDestroyerMissile)
    int _destroyType = NoTarget;    // the type the bomb fires at; chosen when it fires

    void Deserialize(const platform::Fields& f) override;
    CREATETYPE CreateType() const override { return CREATETYPE::MATCH5; }
    void init(PieceBoard* board) override;
    void destroyEvent() override;
    void swapEvent(Blocks* target) override;

    // The most frequent resource type on the board (lowest number on a tie); never an enemy,
    // never a special. NoTarget when the board holds no resource piece.
    static int MostFrequentResource(GameSystem& sys);
};
