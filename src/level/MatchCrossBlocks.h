// MatchCrossBlocks: the cross piece two crossing lines leave behind. Tapped or removed, it clears
// its whole column and then its whole row. It never takes part in a line itself.
#pragma once
#include "level/Blocks.h"

class MatchCrossBlocks : public Blocks {
public:
    platform::TemplateRef _particle;  // the sweep effect, shown along both lines

    void Deserialize(const platform::Fields& f) override;
    CREATETYPE CreateType() const override { return CREATETYPE::MATCHCROSS; }
    void init(PieceBoard* board) override;
    void destroyEvent() override;
    void Click() override;
};
