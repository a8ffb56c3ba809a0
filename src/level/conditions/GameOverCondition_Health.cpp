/*
 * Turns attack reports into lost health and, by attack size, into bleeding or poison. The size
 * arrives through SetCountAttack, message then matches the type and applies the harm, and isOver
 * reads the resulting health from PersonState. The static helpers hold no state of their own: the
 * counters belong to the caller, so the damage condition can use the same rules with its own pair.
 */
#include "level/conditions/GameOverCondition_Health.h"

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "level/PiecePrototype.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "survivor/PersonState.h"

void GameOverCondition_Health::Deserialize(const platform::Fields& f) {
    f.Get("BleedOrPoisonInfo", BleedOrPoisonInfo);
    f.Get("enemies", enemies);
}

void GameOverCondition_Health::Awake() { AttackReferenceType(); }

int GameOverCondition_Health::AttackReferenceType() const {
    if (!resolved_ && enemies) {
        referenceType_ = ReferenceTypeOf(enemies, gameObject());
        // Set even when the template yields no type, so NoAttackType then stays as the answer and
        // the piece is not made again.
        resolved_ = true;
    }
    return referenceType_;
}

bool GameOverCondition_Health::isOver() { return PersonState::GetHealth() <= 0; }

int GameOverCondition_Health::ReferenceTypeOf(const platform::TemplateRef& enemy, platform::GameObject& owner) {
    const Blocks* piece = PiecePrototype::Make(enemy, owner);
    return piece ? piece->_type : NoAttackType;
}

bool GameOverCondition_Health::AttackInflicts(int units, int& wolfCounter3, int& wolfCounter4) {
    // With a limit of 2, the counter goes 0 to 1, 1 to 2, then back to 0 with true, so the third
    // attack inflicts.
    if (units == 1) {
        if (wolfCounter3 < OneUnitAttacksBetween) {
            ++wolfCounter3;
            return false;
        }
        wolfCounter3 = 0;
        return true;
    }
    // Two-unit attacks have a counter of their own, so one-unit attacks in between do not bring
    // them closer: the first only counts, the second inflicts.
    if (units == 2) {
        if (wolfCounter4 < TwoUnitAttacksBetween) {
            ++wolfCounter4;
            return false;
        }
        wolfCounter4 = 0;
        return true;
    }
    // Three units or more inflict without touching a counter; a size of 0 lands here too and gives
    // false.
    return units >= AlwaysInflictingUnits;
}

bool GameOverCondition_Health::Inflict(int referenceType) {
    if (referenceType == GameSystem::BleedEnemyType) {
        PersonState::AddBleeding();
        return true;
    }
    if (referenceType == GameSystem::PoisonEnemyType) {
        PersonState::AddPoison();
        return true;
    }
    return false;
}

void GameOverCondition_Health::message(std::string type) {
    if (AttackReferenceType() == NoAttackType || type != std::to_string(referenceType_)) return;
    // The order of the tests matters: the gentle level must not move the counters, and the panel
    // appears only when Inflict really applied something.
    if (platform::SceneManager::ActiveSceneName() != GentleLevel &&
        AttackInflicts(countAttack, wolfCounter3, wolfCounter4) && Inflict(referenceType_)) {
        if (auto* panel = BleedOrPoisonInfo.get())
            panel->SendMessage("Appear", platform::MessageArg{}, platform::SendMessageOptions::DontRequireReceiver);
    }
    // Health drops in the gentle level as well: two units cost 6, and a report of size 0 costs
    // nothing.
    if (GameSystem::IsEnemyType(referenceType_)) PersonState::DecHealth(countAttack * HealthPerUnit);
    countAttack = 0;
}
