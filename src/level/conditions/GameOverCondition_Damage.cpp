/*
 * Turns the first attack report of the reference type into a lasting loss, borrowing the health
 * condition's rules for bleeding, poison and health per unit. SetCountAttack must come before
 * message, because the size tells an attack from a plain removal.
 */
#include "level/conditions/GameOverCondition_Damage.h"

#include "level/conditions/GameOverCondition_Health.h"
#include "level/GameSystem.h"
#include "platform/SceneManager.h"
#include "survivor/PersonState.h"

void GameOverCondition_Damage::Deserialize(const platform::Fields& f) { f.Get("enemies", enemies); }

void GameOverCondition_Damage::Awake() { AttackReferenceType(); }

int GameOverCondition_Damage::AttackReferenceType() const {
    // Until a template is set, every call tries again; after that the piece is not made a second
    // time.
    if (!resolved_ && enemies) {
        referenceType_ = GameOverCondition_Health::ReferenceTypeOf(enemies, gameObject());
        resolved_ = true;
    }
    return referenceType_;
}

void GameOverCondition_Damage::message(std::string type) {
    if (AttackReferenceType() == NoAttackType || type != std::to_string(referenceType_)) return;
    if (countAttack <= 0) return;  // a removal report, not an attack
    // The scene test comes first, so attacks in the gentle level leave both counters where they
    // were.
    if (platform::SceneManager::ActiveSceneName() != GameOverCondition_Health::GentleLevel &&
        GameOverCondition_Health::AttackInflicts(countAttack, wolfCounter3, wolfCounter4))
        GameOverCondition_Health::Inflict(referenceType_);
    if (GameSystem::IsEnemyType(referenceType_)) {
        PersonState::DecHealth(countAttack * GameOverCondition_Health::HealthPerUnit);
        damaged = true;
    }
    // The size is used up here, so a following report without a new size counts as a removal.
    countAttack = 0;
}
