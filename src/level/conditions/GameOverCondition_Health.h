// GameOverCondition_Health: the level is lost when the survivor's health is gone; it is also where
// matched enemies of its reference type hurt the survivor: 3 health per attack unit and, outside
// "Bush", bleeding or poison by the attack's size. It never shows a window but the bleeding or
// poison information panel.
#pragma once
#include <string>

#include "level/conditions/GameOverCondition.h"
#include "platform/Fields.h"

class GameOverCondition_Health : public GameOverCondition {
public:
    static constexpr int HealthPerUnit = 3;
    // A one-unit attack inflicts on every third, a two-unit attack on every second, a bigger one always.
    static constexpr int OneUnitAttacksBetween = 2;
    static constexpr int TwoUnitAttacksBetween = 1;
    static constexpr int AlwaysInflictingUnits = 3;
    // Enemies wound here but never make the survivor bleed or poison them.
    static constexpr const char* GentleLevel = "Bush";

    platform::Ref<platform::GameObject> BleedOrPoisonInfo;
    int countAttack = 0;  // units of the attack being reported; 0 at every other report
    platform::TemplateRef enemies;
    int wolfCounter4 = 0;
    int wolfCounter3 = 0;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    bool isOver() override;
    // An attack report: the decimal type of the removed piece. Other types are ignored.
    void message(std::string type) override;
    OverType overType() override { return OverType::HEALTH; }
    int AttackReferenceType() const override;
    void SetCountAttack(int units) override { countAttack = units; }

    // Whether an attack of `units` inflicts its condition, moving the two counters as it goes.
    static bool AttackInflicts(int units, int& wolfCounter3, int& wolfCounter4);
    // Bleeding for the bleeding enemy, poison for the poisoning one; nothing for the others.
    // True when something was inflicted.
    static bool Inflict(int referenceType);
    // The type number of an enemy template's piece; NoAttackType when it has none.
    static int ReferenceTypeOf(const platform::TemplateRef& enemy, platform::GameObject& owner);

private:
    // Resolved from the enemy template at the first need: the fields may arrive after waking.
    mutable int referenceType_ = NoAttackType;
    mutable bool resolved_ = false;
};
