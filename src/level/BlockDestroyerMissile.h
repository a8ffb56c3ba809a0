// BlockDestroyerMissile: one homing shot of a type bomb. It glides toward its target piece each
// rendered frame and removes it on arrival; a target that was removed meanwhile is left alone
// and the missile simply vanishes. It never removes any other piece.
#pragma once
#include "platform/Component.h"

class Blocks;
class GameSystem;

class BlockDestroyerMissile : public platform::Component {
public:
    static constexpr float Share = 0.1f;  // of the remaining way, per rendered frame
    static constexpr float ArriveStep = 0.005f;

    platform::Ref<GameSystem> _system;
    platform::Ref<Blocks> _target;

    void Init(GameSystem* sys, Blocks* block);
    void Update() override;
};
