/*
 * Takes one move off for each "move" message; isOver holds from 0 downwards.
 */
#include "level/conditions/GameOverCondition_Move.h"

#include "platform/Fields.h"

void GameOverCondition_Move::Deserialize(const platform::Fields& f) { f.Get("_move", _move); }

void GameOverCondition_Move::message(std::string type) {
    if (type == "move") --_move;
}
