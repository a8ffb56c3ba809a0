// GameOverCondition_Damage: the level is lost at the first enemy attack of its reference type.
// The attack still wounds and, outside "Bush", may make the survivor bleed or poison them, like
// the health condition but without its information panel. A piece removed without an attack
// (a boost, a special, a missile) does not count as a hit.
#pragma once
#include <string>

#include "level/conditions/GameOverCondition.h"
#include "platform/Fields.h"

class GameOverCondition_Damage : public GameOverCondition {
public:
    int countAttack = 0;
    platform::TemplateRef enemies;
    int wolfCounter4 = 0;
    int wolfCounter3 = 0;
    bool damaged = false;  // the survivor has been hit; stays set

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    bool isOver() override { return damaged; }
    void message(std::string type) override;
    OverType overType() override { return OverType::DAMAGE; }
    int AttackReferenceType() const override;
    void SetCountAttack(int units) override { countAttack = units; }

private:
    // Resolved from the enemy template at the first need: the fields may arrive after waking.
    mutable int referenceType_ = NoAttackType;
    mutable bool resolved_ = false;
};
