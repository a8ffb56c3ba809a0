// Match4Blocks: the line piece a line of exactly four leaves behind. It clears its row, or its
// column when the player's last swap was vertical, when tapped or removed by anything else.
// It never takes part in a line itself.
#pragma once
#include "level/Blocks.h"

class Match4Blocks : public Blocks {
public:
    platform::TemplateRef _particle;  // the sweep effect along the cleared line
    std::string _dirArrow;            // child object drawing the arrow, turned for a column piece
    bool _direct = false;             // clears its column instead of its row

    void Deserialize(const platform::Fields& f) override;
    CREATETYPE CreateType() const override { return CREATETYPE::MATCH4; }
    // Takes the direction from the controller's last swap, once.
    void init(PieceBoard* board) override;
    void destroyEvent() override;
    void Click() override;
};
