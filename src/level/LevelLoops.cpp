/*
 * Three coroutines drive the controller at fixed periods, and StartLoops starts them together and
 * keeps their handles. Each one waits first and only then fetches the controller from its Ref, so
 * a controller destroyed during the wait ends the loop.
 */
#include "level/LevelLoops.h"

#include "level/GameSystem.h"

using namespace platform;

Routine LevelLoops::FillCheck(Ref<GameSystem> self) {
    for (;;) {
        co_await WaitForSeconds(GameSystem::FillCheckPeriod);
        GameSystem* sys = self.get();
        if (!sys) co_return;
        if (sys->CheckFieldStable()) {
            // The loop ends with this flag, so gaps that open later do not clear it here.
            sys->_isFieldFull = true;
            co_return;
        }
    }
}

Routine LevelLoops::Input(Ref<GameSystem> self) {
    for (;;) {
        co_await WaitForSeconds(GameSystem::InputPeriod);
        GameSystem* sys = self.get();
        if (!sys) co_return;
        sys->UpdateInput();
    }
}

Routine LevelLoops::Process(Ref<GameSystem> self) {
    for (;;) {
        co_await WaitForSeconds(GameSystem::GameProcessPeriod);
        GameSystem* sys = self.get();
        if (!sys) co_return;
        sys->GameProcessTick();
    }
}

void GameSystem::StartLoops() {
    fillLoop_ = StartCoroutine(LevelLoops::FillCheck(this));
    inputLoop_ = StartCoroutine(LevelLoops::Input(this));
    processLoop_ = StartCoroutine(LevelLoops::Process(this));
}
