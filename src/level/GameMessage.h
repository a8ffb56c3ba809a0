// GameMessage: the relay of board events to the other components of its own object, where the
// level's piece goals sit. It forwards removals and goal credits as named messages and needs no
// receiver; it keeps nothing and never answers the controller.
#pragma once
#include "level/GameSystemMessage.h"

class GameMessage : public GameSystemMessage {
public:
    void MoveBlock() override {}
    void UpdateScore(int /*score*/) override {}
    // "RemoveBlockType" with the type number.
    void RemoveBlock(int type) override;
    // "RemoveThreeOrMoreType" with the type number: one goal credit.
    void RemoveThreeOrMore(int type) override;
};
