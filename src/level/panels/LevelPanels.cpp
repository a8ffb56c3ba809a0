/*
 * Keeps a count, not a flag; a close at zero is ignored.
 */
#include "level/panels/LevelPanels.h"


int LevelPanels::open_ = 0;

void LevelPanels::Opened() { ++open_; }

void LevelPanels::Closed() {
    if (open_ > 0) --open_;
}

void LevelPanels::Reset() { open_ = 0; }
