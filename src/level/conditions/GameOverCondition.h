// GameOverCondition: the abstract loss condition of a level. The controller polls every listed
// condition each game-process tick and opens the matching loss or out-of-moves window.
// A condition never opens windows itself; enemy attacks reach it only as "message" texts.
#pragma once
#include <string>

#include "platform/Component.h"

class GameSystem;

class GameOverCondition : public platform::Component {
public:
    enum class OverType { MOVE = 0, TIME = 1, HEALTH = 2, DAMAGE = 3 };

    // The piece type a condition answers to when it takes no enemy attacks.
    static constexpr int NoAttackType = -1;

    // Every condition receives the named message "message" on its own object.
    GameOverCondition() { Expose("message", &GameOverCondition::message); }

    platform::Ref<GameSystem> _system;

    virtual bool isOver() = 0;
    // Receives the named message "message": "move" after a standing swap, or a removed piece's
    // type number in decimal (an attack report when the attack size was set just before).
    virtual void message(std::string type) = 0;
    virtual OverType overType() = 0;

    // Conditions that take enemy attacks (health, damage) answer their reference enemy type and
    // accept the attack size the controller sets around an attack report; the size is 0 at
    // every other report.
    virtual int AttackReferenceType() const { return NoAttackType; }
    virtual void SetCountAttack(int /*units*/) {}
};
