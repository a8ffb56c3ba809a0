// GameSystemMessage: the abstract listener of board events. The controller gathers every
// listener of the level scene when it is created and raises the events on each, in that order.
// A listener must not change the board from inside an event: events arrive mid-pass.
#pragma once
#include "platform/Component.h"

class GameSystemMessage : public platform::Component {
public:
    // Never raised by the controller; kept for listeners that want a swap notice later.
    virtual void MoveBlock() = 0;
    // The controller's new score, once at the end of a match pass that removed matched pieces.
    virtual void UpdateScore(int score) = 0;
    // A piece of this type number left its cell (match, special, missile or boost).
    virtual void RemoveBlock(int type) = 0;
    // One goal credit of a matched group: raised n - 2 times for a group of n pieces, with the
    // type of the group's last piece, before the group is removed.
    virtual void RemoveThreeOrMore(int type) = 0;
};
