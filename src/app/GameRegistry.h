// Registers every game component under the type name that scene data uses.
#pragma once

void RegisterGameComponents();
// Only the areas' static state and hooks (platform::ProcessState), lowest area first, the order of
// their resets; RegisterGameComponents does it as well.
void RegisterGameState();
