/*
 * A count of open panels keeps the end-window flag set until the last one closes.
 */
#include "level/LevelPanels.h"

#include "level/GameSystem.h"

int LevelPanels::open_ = 0;

void LevelPanels::Opened() {
    ++open_;
    GameSystem::SetEndWindowOpen(true);
}

void LevelPanels::Closed() {
    if (open_ > 0) --open_;
    GameSystem::SetEndWindowOpen(open_ > 0);
}

void LevelPanels::Reset() { open_ = 0; }
